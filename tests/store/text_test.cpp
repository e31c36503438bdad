// What the files' texts become on their way in and out: lines read as UTF-8 or, where they
// are not, as Windows-1252; lines written without control characters.

#include <gtest/gtest.h>

#include "store/ini_store.h"
#include "store/text_file.h"

namespace {

TEST(DecodeLines, TakesEachLineAsItIs) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"Name=K\xC3\xA4se\n", "Name=K\xC3\xA4se\n"},
      {"a=\xE4\nb=\xC3\xA4", "a=\xC3\xA4\nb=\xC3\xA4"},
      {"\xEF\xBB\xBF[1]\r\nx=\x80\r\n", "[1]\r\nx=\xE2\x82\xAC\r\n"},
      {"x=\xC3", "x=\xC3\x83"},  // a sequence cut off at the end of the file
  };
  for (const Case& c : cases) EXPECT_EQ(store::decode_lines(c.bytes), c.text);
}

TEST(IniLines, AreWrittenWithoutControlCharacters) {
  EXPECT_EQ(store::IniDocument::clean_line("Parameter1=1\t2\x1B\r\n3\x7F\xC2\x85"), "Parameter1=123");
  EXPECT_EQ(store::IniDocument::clean_line("Name=Gr\xC3\xB6\xC3\x9F" "e"), "Name=Gr\xC3\xB6\xC3\x9F" "e");
  // A line that is not UTF-8 is written as a read takes it: as Windows-1252.
  EXPECT_EQ(store::IniDocument::clean_line("Parameter1=22,5\xC2"), "Parameter1=22,5\xC3\x82");
}

}  // namespace
