// The line-based store: exact bytes of its writes, its reads of foreign files, and files it
// must not destroy.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "store/ini_store.h"
#include "store/text_file.h"
#include "tests/store/scratch_folder.h"

namespace {

using store::ini_drop_until;
using store::ini_read;
using store::ini_replace_line;
using store::ini_section_exists;
using store::ini_write;
using store_test::read_file;
using store_test::write_file;

// Whether the name stands for a thing of this type (S_IFDIR, S_IFLNK, ...), links not followed.
bool is(const std::string& name, mode_t type) {
  // lstat, not stat, so a link is reported as S_IFLNK and not as what it points to; a missing name
  // gives false.
  struct stat st {};
  return lstat(name.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

class IniStore : public store_test::StoreTest {
 protected:
  const std::string file = "store.ini";
  // The options window's four writes, one call each.
  void save_settings(const char* p, const char* r, const char* e, const char* c) {
    // The order shows in the bytes: a new key goes just below its section line, so "parameter="
    // written first ends up below "ergebnis=".
    ASSERT_TRUE(ini_write(file, "[KOMMA]", std::string("parameter=") + p));
    ASSERT_TRUE(ini_write(file, "[KOMMA]", std::string("ergebnis=") + r));
    ASSERT_TRUE(ini_write(file, "[SOUND]", std::string("effekt=") + e));
    ASSERT_TRUE(ini_write(file, "[COLOR]", std::string("color=") + c));
  }
};

// A file created by these writes ends without a line end after its last key, while the second save
// rewrites the file and ends every line, the last one included, in "\n".
TEST_F(IniStore, FirstAndSecondSaveOfTheSettingsGiveTheseBytes) {
  save_settings("2", "3", "1", "1");
  EXPECT_EQ(read_file(file), "[KOMMA]\nergebnis=3\nparameter=2\n\n[SOUND]\neffekt=1\n\n[COLOR]\ncolor=1");
  save_settings("4", "5", "0", "0");
  EXPECT_EQ(read_file(file), "[KOMMA]\nergebnis=5\nparameter=4\n\n[SOUND]\neffekt=0\n\n[COLOR]\ncolor=0\n");
}

// ini_update runs the lambda on one document and saves once when it returns true; that single save
// must give the bytes of four separate ini_write calls.
TEST_F(IniStore, ARunOfWritesSavedOnceGivesTheBytesOfSeparateCalls) {
  save_settings("2", "3", "1", "1");
  const std::string separate = read_file(file);
  // Both ways start without the file, since a first save's bytes differ from a rewrite's.
  std::remove(file.c_str());
  ASSERT_TRUE(store::ini_update(file, [](store::IniDocument& d) {
    d.write("[KOMMA]", "parameter=2");
    d.write("[KOMMA]", "ergebnis=3");
    d.write("[SOUND]", "effekt=1");
    d.write("[COLOR]", "color=1");
    return true;
  }));
  EXPECT_EQ(read_file(file), separate);
}

TEST_F(IniStore, AMissingFileReadsEmptyAndAWriteCreatesIt) {
  // A missing file reads as an empty value and no section, and neither read creates it.
  EXPECT_EQ(ini_read(file, "[KOMMA]", "parameter="), "");
  EXPECT_FALSE(ini_section_exists(file, "[KOMMA]"));
  EXPECT_FALSE(store_test::file_exists(file));
  ASSERT_TRUE(ini_write(file, "[KOMMA]", "parameter=7"));
  EXPECT_EQ(read_file(file), "[KOMMA]\nparameter=7");
}

// The raw bytes of the file, the section line, the key with its '=' and the value expected; name
// becomes the test's name.
struct ReadCase {
  const char* name;
  std::string content;
  const char* section;
  const char* key;
  std::string value;
};

// Joins the fixture with gtest's parameter interface, so each ReadCase runs as a test of its own.
class IniReads : public IniStore, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(IniReads, ReadsTheValue) {
  // write_file takes the content as given, so CRs and NUL bytes reach the file unchanged.
  write_file(file, GetParam().content);
  EXPECT_EQ(ini_read(file, GetParam().section, GetParam().key), GetParam().value);
}

// An empty line ends a section for reads, and section and key are matched byte for byte, case and
// blanks included. In windows_1252 the literal is split after "\xDF" because a hex escape would go
// on to take the 'e'. In binary the length 10 is passed because the literal starts with a NUL, at
// which a plain char pointer would end the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReads,
    ::testing::Values(
        ReadCase{"crlf", "[KOMMA]\r\nparameter=4\r\nergebnis=5\r\n", "[KOMMA]", "ergebnis=", "5"},
        ReadCase{"no_line_end", "[KOMMA]\nparameter=4", "[KOMMA]", "parameter=", "4"},
        ReadCase{"second_equals", "[A]\nk=a=b\n", "[A]", "k=", "a=b"},
        ReadCase{"empty_value", "[A]\nk=\n", "[A]", "k=", ""},
        ReadCase{"key_after_empty_line", "[A]\n\nk=1\n", "[A]", "k=", ""},
        // A key is searched in its own section only, also without empty lines between them.
        ReadCase{"key_of_later_section", "[A]\nx=1\n[B]\nk=2\n", "[A]", "k=", ""},
        ReadCase{"section_case", "[komma]\nparameter=4\n", "[KOMMA]", "parameter=", ""},
        ReadCase{"blank_before_equals", "[A]\nk =1\n", "[A]", "k=", ""},
        ReadCase{"first_of_two_sections", "[A]\nk=1\n\n[A]\nk=2\n", "[A]", "k=", "1"},
        ReadCase{"long_line_whole", "[A]\nk=" + std::string(100, 'x') + "\n", "[A]", "k=", std::string(100, 'x')},
        ReadCase{"windows_1252", "[A]\nName=Stra\xDF" "e \xC4\n", "[A]", "Name=", "Straße Ä"},
        ReadCase{"utf8", "[A]\nName=Straße Ä\n", "[A]", "Name=", "Straße Ä"},
        ReadCase{"binary", std::string("\x00\xFF[A]\x01\nk=\x02", 10), "[A]", "k=", ""},
        ReadCase{"empty_file", "", "[A]", "k=", ""}),
    [](const ::testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

// The file's bytes before the write, the section, the whole line written and the bytes expected
// afterwards.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* line;
  std::string after;
};

class IniWrites : public IniStore, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(IniWrites, GivesTheseBytes) {
  write_file(file, GetParam().before);
  ASSERT_TRUE(ini_write(file, GetParam().section, GetParam().line));
  EXPECT_EQ(read_file(file), GetParam().after);
}

// A key is replaced where it stands, and a new one goes directly under its section line. An empty
// line ends the section, so a key after it is neither replaced nor taken:
// key_after_empty_line_again ends with two k lines. A rewrite turns CRLF into LF, drops a leading
// empty line, removes CR and LF from the written line and gives non-UTF-8 bytes back as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrites,
    ::testing::Values(
        WriteCase{"replaces_in_place", "[A]\na=1\nk=1\nb=1\n", "[A]", "k=2", "[A]\na=1\nk=2\nb=1\n"},
        WriteCase{"new_key_below_section", "[A]\na=1\n", "[A]", "k=2", "[A]\nk=2\na=1\n"},
        WriteCase{"key_after_empty_line_again", "[A]\n\nk=1\n", "[A]", "k=2", "[A]\nk=2\n\nk=1\n"},
        WriteCase{"new_section_after_empty_line", "[A]\na=1\n", "[B]", "k=2", "[A]\na=1\n\n[B]\nk=2"},
        WriteCase{"crlf_becomes_lf", "[A]\r\na=1\r\n", "[A]", "a=2", "[A]\na=2\n"},
        WriteCase{"first_empty_line_dropped", "\n[A]\na=1\n", "[A]", "a=2", "[A]\na=2\n"},
        WriteCase{"line_breaks_kept_out", "[A]\n", "[A]", "k=x\r\ny", "[A]\nk=xy\n"},
        WriteCase{"key_not_taken_from_next_section", "[A]\nx=1\n[B]\nk=1\n", "[A]", "k=2",
                  "[A]\nk=2\nx=1\n[B]\nk=1\n"},
        WriteCase{"windows_1252_written_as_utf8", "[A]\nName=\xC4\n", "[A]", "a=1", "[A]\na=1\nName=Ä\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& i) { return std::string(i.param.name); });

// A run of operations on one document against the same operations made one by one, each
// on a fresh read of the file. The run finds its sections through an index from its second
// look on, so each case looks twice before it renames, drops or moves lines, and looks
// again after: a stale or lost index entry reads differently from the fresh file.
struct Op {
  // kind picks which IniDocument call apply makes; a and b are its string arguments (section and
  // line or key, or old and new line), and lines is used by set_keys only.
  enum Kind { write, rename, drop, read, exists, keys, set_keys } kind;
  std::string a, b;
  std::vector<std::string> lines = {};
};

Op write_op(std::string section, std::string line) { return {Op::write, std::move(section), std::move(line)}; }
Op rename(std::string old_line, std::string new_line) { return {Op::rename, std::move(old_line), std::move(new_line)}; }
// Ops with a single argument leave b empty.
Op drop(std::string section) { return {Op::drop, std::move(section), {}}; }
Op read_op(std::string section, std::string key) { return {Op::read, std::move(section), std::move(key)}; }
Op exists(std::string section) { return {Op::exists, std::move(section), {}}; }
Op keys(std::string section) { return {Op::keys, std::move(section), {}}; }
Op set_keys(std::string section, std::vector<std::string> lines) {
  return {Op::set_keys, std::move(section), {}, std::move(lines)};
}

// What an operation shows: a value read, whether a section is there, a section's key lines.
std::string apply(store::IniDocument& d, const Op& op) {
  // Each result becomes a string so that a run and the same calls one by one compare as two
  // vectors; write and set_keys give an empty string.
  switch (op.kind) {
    case Op::write: d.write(op.a, op.b); return {};
    case Op::rename: return d.replace_line(op.a, op.b) ? "renamed" : "no line";
    case Op::drop: return d.drop_until(op.a) ? "dropped" : "no section";
    case Op::read: return d.read(op.a, op.b);
    case Op::exists: return d.section_exists(op.a) ? "there" : "missing";
    case Op::keys: {
      const auto lines = d.key_lines(op.a);
      if (!lines) return "missing";
      std::string shown;
      // Each key line is followed by '|': {"x=1", "y=2"} shows as "x=1|y=2|", and an empty section
      // as "", unlike an absent one.
      for (const std::string& line : *lines) shown += line + '|';
      return shown;
    }
    case Op::set_keys: d.set_key_lines(op.a, op.lines); return {};
  }
  // Every enumerator returns inside the switch; this only keeps every path returning a value.
  return {};
}

struct RunCase {
  const char* name;
  std::string before;
  std::vector<Op> ops;
};

// Lets gtest name a failing case by its name instead of printing its bytes and ops.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class IniRuns : public IniStore, public ::testing::WithParamInterface<RunCase> {};

// First each op runs in an ini_update of its own on a fresh read of the file, then all of them in
// one; both must show the same results and leave the same bytes.
TEST_P(IniRuns, ShowAndSaveWhatTheCallsOneByOneDo) {
  write_file(file, GetParam().before);
  std::vector<std::string> one_by_one;
  for (const Op& op : GetParam().ops) {
    // Saved as the store's own calls save: every change but a drop without its section.
    store::ini_update(file, [&](store::IniDocument& d) {
      one_by_one.push_back(apply(d, op));
      // The return tells ini_update whether to save: reads, exists and keys never save, and a drop
      // saves only when its section was found, as ini_drop_until leaves the file alone otherwise.
      return op.kind == Op::write || op.kind == Op::rename || op.kind == Op::set_keys ||
             (op.kind == Op::drop && one_by_one.back() == "dropped");
    });
  }
  const std::string saved = read_file(file);

  // The file goes back to its first bytes, so the single run starts where the one-by-one calls
  // did.
  write_file(file, GetParam().before);
  std::vector<std::string> in_one_run;
  ASSERT_TRUE(store::ini_update(file, [&](store::IniDocument& d) {
    for (const Op& op : GetParam().ops) in_one_run.push_back(apply(d, op));
    return true;
  }));
  EXPECT_EQ(in_one_run, one_by_one);
  EXPECT_EQ(read_file(file), saved);
}

// In drop_moves_the_later_sections_up, drop("[2]") removes everything above [2], so exists("[1]")
// then shows "missing" while [3] still reads "3"; the second drop leaves only [3] and its key. In
// renames_down_a_history, after the drop the renames move [2], [3] and [4] to [1], [2] and [3], so
// each x reads one more than its section's number and [4] is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRuns,
    ::testing::Values(
        // A renamed section line hands its name on to the next line of the same text.
        RunCase{"rename_hands_the_name_to_a_later_equal_section",
                "[1]\na=1\n\n[2]\nb=2\n\n[2]\nc=3\n",
                {read_op("[2]", "b="), read_op("[2]", "b="), rename("[2]", "[3]"), read_op("[2]", "c="),
                 read_op("[3]", "b="), rename("[2]", "[4]"), exists("[2]"), read_op("[4]", "c=")}},
        RunCase{"rename_to_an_earlier_name_keeps_the_first",
                "[1]\na=1\n\n[2]\nb=2\n",
                {read_op("[1]", "a="), exists("[2]"), rename("[2]", "[1]"), read_op("[1]", "a="), exists("[2]"),
                 rename("[1]", "[0]"), read_op("[1]", "b="), read_op("[0]", "a=")}},
        RunCase{"rename_away_and_back",
                "[1]\na=1\n\n[2]\nb=2\n",
                {exists("[1]"), exists("[2]"), rename("[1]", "[x]"), rename("[x]", "[1]"), read_op("[1]", "a="),
                 exists("[x]"), rename("[2]", "[1]"), rename("[1]", "[2]"), read_op("[2]", "a="),
                 read_op("[1]", "b=")}},
        // The history's renames one after another, as its trim leaves them.
        RunCase{"renames_down_a_history",
                "[1]\nx=1\n\n[2]\nx=2\n\n[3]\nx=3\n\n[4]\nx=4\n",
                {exists("[1]"), exists("[4]"), drop("[2]"), exists("[2]"), exists("[3]"), rename("[2]", "[1]"),
                 rename("[3]", "[2]"), rename("[4]", "[3]"), read_op("[1]", "x="), read_op("[2]", "x="),
                 read_op("[3]", "x="), exists("[4]")}},
        RunCase{"drop_moves_the_later_sections_up",
                "[1]\na=1\n\n[2]\nb=2\n\n[3]\nc=3\n",
                {exists("[2]"), read_op("[3]", "c="), drop("[2]"), read_op("[3]", "c="), read_op("[2]", "b="),
                 exists("[1]"), read_op("[3]", "c="), drop("[3]"), read_op("[3]", "c="), exists("[2]")}},
        RunCase{"a_new_key_line_moves_the_later_sections_down",
                "[1]\na=1\n\n[2]\nb=2\n",
                {exists("[1]"), read_op("[2]", "b="), write_op("[1]", "k=1"), read_op("[2]", "b="),
                 read_op("[2]", "b="), write_op("[2]", "b=3"), read_op("[2]", "b="), read_op("[1]", "k=")}},
        RunCase{"a_key_line_that_reads_as_a_section",
                "[1]\na=1\n\n[2]\nb=2\n",
                {exists("[1]"), exists("[2]"), write_op("[1]", "[2]"), read_op("[2]", "a="), exists("[2]"),
                 write_op("[1]", "[1]"), read_op("[1]", "a="), read_op("[2]", "a=")}},
        RunCase{"appended_sections",
                "[1]\na=1\n",
                {exists("[1]"), exists("[9]"), write_op("[9]", "k=1"), read_op("[9]", "k="), write_op("[8]", "m=1"),
                 read_op("[8]", "m="), read_op("[9]", "k="), write_op("[9]", "k=2"), read_op("[9]", "k=")}},
        RunCase{"key_lines_put_in_place",
                "[1]\na=1\n\n[2]\nb=2\n",
                {exists("[1]"), exists("[2]"), set_keys("[1]", {"x=1", "y=2", "z=3"}), read_op("[2]", "b="),
                 read_op("[2]", "b="), keys("[1]"), set_keys("[1]", {}), read_op("[2]", "b="), keys("[2]"),
                 keys("[1]")}},
        // A line end of several CRs is one line end: a section line is there from the first read.
        RunCase{"a_section_line_that_ends_in_several_crs",
                "[A]\nk=1\n[B]\r\r\r\nb=1\n",
                {write_op("[A]", "k=2"), write_op("[A]", "k=3"), write_op("[A]", "k=4"), read_op("[B]", "b="),
                 exists("[B]")}},
        // A read after a change sees a line as a read of the saved file does, without a CR.
        RunCase{"a_read_after_a_change_on_a_line_of_doubled_crs",
                "[A]\nk=1\r\r\n\n[B]\nb=1\n",
                {write_op("[B]", "b=2"), read_op("[A]", "k="), keys("[A]")}},
        // The history's append, then the titles of the entries before the new one.
        RunCase{"a_title_read_after_an_append",
                "[1]\nOButton=1\nName=A\r\r\r\r\nGruppe=1\n",
                {exists("[2]"), write_op("[2]", "Gruppe=1"), write_op("[2]", "Name=B"), write_op("[2]", "OButton=1"),
                 read_op("[1]", "Name="), read_op("[1]", "Gruppe=")}}),
    [](const ::testing::TestParamInfo<RunCase>& i) { return std::string(i.param.name); });

// Of the two "[2]" lines only the first becomes "[1]"; the second and the key between them stay as
// they were.
TEST_F(IniStore, ReplaceLineRenamesTheFirstEqualLineOnly) {
  write_file(file, "[2]\na=1\n\n[2]\n");
  ASSERT_TRUE(ini_replace_line(file, "[2]", "[1]"));
  EXPECT_EQ(read_file(file), "[1]\na=1\n\n[2]\n");
}

TEST_F(IniStore, DropWithoutTheSectionLeavesTheFileAlone) {
  write_file(file, "[1]\r\na=1");
  // With no section to drop, nothing is rewritten, so even the CRLF, which a rewrite would turn
  // into LF, stays.
  EXPECT_FALSE(ini_drop_until(file, "[9]"));
  EXPECT_EQ(read_file(file), "[1]\r\na=1");
}

// A replace rewrites the file whether or not a line matched: a missing file becomes empty.
TEST_F(IniStore, ReplaceWithoutAMatchStillRewritesTheFile) {
  // A replace that matches nothing still reports true and writes, so a missing file is created
  // empty.
  EXPECT_TRUE(ini_replace_line(file, "[9]", "[8]"));
  EXPECT_EQ(read_file(file), "");
  write_file(file, "\n[1]\r\na=1");
  // The rewrite cleans as a write does: the leading empty line goes, CRLF becomes LF and the last
  // line gains its "\n".
  EXPECT_TRUE(ini_replace_line(file, "[9]", "[8]"));
  EXPECT_EQ(read_file(file), "[1]\na=1\n");
}

TEST_F(IniStore, DropUntilRemovesTheLinesAboveTheSection) {
  write_file(file, "[1]\na=1\n\n[2]\nb=2\n");
  // The whole [1] section, its separating empty line included, goes, and the file then starts with
  // "[2]".
  ASSERT_TRUE(ini_drop_until(file, "[2]"));
  EXPECT_EQ(read_file(file), "[2]\nb=2\n");
}

// Files that a write must leave exactly as they are.
TEST_F(IniStore, AReadOnlyFileKeepsItsBytes) {
  write_file(file, "[A]\nk=1\n");
  // 0444 takes away write permission, so the write must fail and report false.
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  EXPECT_FALSE(ini_write(file, "[A]", "k=2"));
  EXPECT_EQ(read_file(file), "[A]\nk=1\n");
  chmod(file.c_str(), 0644);
}

TEST_F(IniStore, AFileTooLargeToBeOursIsNeitherReadNorReplaced) {
  // The head "[A]\nk=1\n" is 8 bytes, so the file is largest_text_file + 8 bytes: over the limit,
  // it reads as empty and is not written.
  const std::string big = "[A]\nk=1\n" + std::string(store::largest_text_file, 'x');
  write_file(file, big);
  EXPECT_EQ(ini_read(file, "[A]", "k="), "");
  EXPECT_FALSE(ini_write(file, "[A]", "k=2"));
  EXPECT_EQ(read_file(file).size(), big.size());
}

TEST_F(IniStore, ADirectoryInThePlaceOfTheFileStays) {
  // A directory under the file's name reads as empty and the write fails, leaving the directory in
  // place.
  ASSERT_EQ(mkdir(file.c_str(), 0755), 0);
  EXPECT_EQ(ini_read(file, "[A]", "k="), "");
  EXPECT_FALSE(ini_write(file, "[A]", "k=2"));
  EXPECT_TRUE(is(file, S_IFDIR));
}

TEST_F(IniStore, AWriteThroughALinkKeepsTheLink) {
  write_file("target.ini", "[A]\nk=1\n");
  ASSERT_EQ(symlink("target.ini", file.c_str()), 0);
  // The write goes to the link's target: the link stays a link and target.ini holds the new value.
  ASSERT_TRUE(ini_write(file, "[A]", "k=2"));
  EXPECT_TRUE(is(file, S_IFLNK));
  EXPECT_EQ(read_file("target.ini"), "[A]\nk=2\n");
}

}  // namespace
