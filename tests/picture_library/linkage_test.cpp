// The program binds libDll_qv.so when it is loaded, by name: read from the built program and
// the built library, as the loader and the linker see them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

std::string output_of(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << command;
  return out;
}

bool has_line_with(const std::string& text, const std::string& a, const std::string& b) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
  }
  return false;
}

TEST(Linkage, TheProgramNeedsLibDllQvSo) {
  const std::string dynamic = output_of(std::string(QV_READELF) + " -d '" QV_PROGRAM_FILE "'");
  EXPECT_TRUE(has_line_with(dynamic, "(NEEDED)", "[libDll_qv.so]")) << dynamic;
}

TEST(Linkage, TheLibraryIsLibDllQvSo) {
  EXPECT_EQ(std::filesystem::path(QV_LIBRARY_FILE).filename(), "libDll_qv.so");
  const std::string dynamic = output_of(std::string(QV_READELF) + " -d '" QV_LIBRARY_FILE "'");
  EXPECT_TRUE(has_line_with(dynamic, "(SONAME)", "[libDll_qv.so]")) << dynamic;
}

// The loader finds the library built beside the program when it loads the program, before
// any call: the program does not start without it.
TEST(Linkage, TheLoaderMapsTheBuiltLibraryWithTheProgram) {
  const std::string loaded = output_of(std::string(QV_LDD) + " '" QV_PROGRAM_FILE "'");
  const std::string library = std::filesystem::canonical(QV_LIBRARY_FILE).string();
  EXPECT_TRUE(has_line_with(loaded, "libDll_qv.so => ", library + " (")) << loaded;
}

const char* const members[] = {
    "dll_qv::dll_qv()",
    "dll_qv::~dll_qv()",
    "dll_qv::setze_formel(std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >) const",
};

TEST(Linkage, TheLibraryExportsTheMembersAndNoneOfItsInnards) {
  const std::string exported = output_of(std::string(QV_NM) + " -D -C --defined-only '" QV_LIBRARY_FILE "'");
  for (const char* member : members) {
    EXPECT_TRUE(has_line_with(exported, " T ", member)) << member;
  }
  for (const char* inner : {"qv_detail", "qv_picture_index", "picture_table", "picture_number", "QImage"}) {
    EXPECT_EQ(exported.find(inner), std::string::npos) << inner << " is exported";
  }
}

TEST(Linkage, TheProgramImportsTheMembersByName) {
  const std::string imported = output_of(std::string(QV_NM) + " -D -C --undefined-only '" QV_PROGRAM_FILE "'");
  for (const char* member : members) {
    EXPECT_TRUE(has_line_with(imported, " U ", member)) << member;
  }
}

}  // namespace
