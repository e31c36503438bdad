// The settings readers: defaults for what is missing, the leading number of what is there;
// the cache of the main window, which reads the file only when it has changed.

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <functional>

#include "app/options_window.h"
#include "app/settings.h"
#include "catalogue/catalogue.h"
#include "tests/app/app_test_support.h"
#include "workbench/number_text.h"

namespace {

using app_test::write_file;

struct SettingsCase {
  const char* name;
  std::string file;  // "<none>" for no settings file
  int parameter;
  int result;
  int sound;
  int design;
};

class Settings : public app_test::ShellTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(Settings, AreRead) {
  if (GetParam().file != "<none>") write_file(std::string(txt("qv.ini")), GetParam().file);
  int parameter = -99;
  int result = -99;
  app::read_decimal_settings(parameter, result);
  EXPECT_EQ(parameter, GetParam().parameter);
  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(app::read_sound_setting(), GetParam().sound);
  EXPECT_EQ(app::read_colour_setting(), GetParam().design);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Settings,
    ::testing::Values(
        SettingsCase{"no_file", "<none>", 2, 2, 1, 1},
        SettingsCase{"empty_file", "", 2, 2, 1, 1},
        SettingsCase{"empty_values", "[KOMMA]\nparameter=\nergebnis=\n\n[SOUND]\neffekt=\n\n[COLOR]\ncolor=\n", 2, 2, 1, 1},
        SettingsCase{"values", "[KOMMA]\nparameter=4\nergebnis=15\n\n[SOUND]\neffekt=0\n\n[COLOR]\ncolor=0\n", 4, 15, 0, 0},
        SettingsCase{"leading_blanks_and_trailing_text", "[KOMMA]\nparameter=  3x\nergebnis=+7 \n", 3, 7, 1, 1},
        SettingsCase{"no_number", "[KOMMA]\nparameter=abc\n\n[SOUND]\neffekt=an\n\n[COLOR]\ncolor=gelb\n", 0, 2, 0, 0},
        SettingsCase{"out_of_range", "[KOMMA]\nparameter=-5\nergebnis=99999999999\n\n[SOUND]\neffekt=5\n\n[COLOR]\ncolor=2\n",
                     -5, 2147483647, 5, 2},
        SettingsCase{"crlf", "[KOMMA]\r\nparameter=1\r\nergebnis=0\r\n\r\n[COLOR]\r\ncolor=0\r\n", 1, 0, 1, 0},
        SettingsCase{"keys_missing", "[KOMMA]\n\n[SOUND]\n", 2, 2, 1, 1},
        SettingsCase{"binary", std::string("\x7F" "ELF\x00\x01[KOMMA]\x00parameter=9", 25), 2, 2, 1, 1}),
    [](const ::testing::TestParamInfo<SettingsCase>& i) { return std::string(i.param.name); });

class SettingsFile : public app_test::ShellTest {};

TEST_F(SettingsFile, WithAThousandSectionsStillReads) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "[S" + std::to_string(i) + "]\nx=1\n\n";
  text += "[COLOR]\ncolor=0\n";
  write_file(std::string(txt("qv.ini")), text);
  EXPECT_EQ(app::read_colour_setting(), 0);
  EXPECT_EQ(app::read_sound_setting(), 1);
}

timespec after(const timespec& t, long long ms) {
  const long long ns = static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec + ms * 1'000'000LL;
  return {static_cast<time_t>(ns / 1'000'000'000LL), static_cast<long>(ns % 1'000'000'000LL)};
}

// A file changed within a step of the file system's clock may change again without a trace
// in its times: the cache reads it at every look until the change is older than 100 ms, then
// only once more after the next change.
TEST_F(SettingsFile, ChangedJustNowIsReadAtEveryLookUntilTheChangeHasAged) {
  const std::string file(txt("qv.ini"));
  write_file(file, "[KOMMA]\nparameter=4\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  const auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; };
  const timespec changed = ns(st.st_mtim) > ns(st.st_ctim) ? st.st_mtim : st.st_ctim;
  timespec clock{};
  app::SettingsCache cache(file);
  cache.set_clock([&clock] { return clock; });
  struct Look {
    long long ms_after_the_change;
    int reads;
  };
  const Look looks[] = {{50, 1}, {60, 2}, {99, 3}, {150, 4}, {150, 4}, {3'600'000, 4}};
  for (const Look& look : looks) {
    clock = after(changed, look.ms_after_the_change);
    EXPECT_EQ(cache.current().parameter_decimals, 4) << look.ms_after_the_change;
    EXPECT_EQ(cache.reads(), look.reads) << look.ms_after_the_change << " ms after the change";
  }
  write_file(file, "[KOMMA]\nparameter=15\n");
  EXPECT_EQ(cache.current().parameter_decimals, 15);
  EXPECT_EQ(cache.reads(), 5);
}

// Changes the cache must see although the name's own stamp, or the file's size and time of
// writing, stay as they were: only the stamp of the file behind the name, with its time of
// change, tells them.
struct UnseenChange {
  const char* name;
  std::function<void()> make;    // qv.ini with parameter=4
  std::function<void()> change;  // to parameter=`now`
  int now;
};

void PrintTo(const UnseenChange& c, std::ostream* os) { *os << c.name; }

const std::string settings_name(txt("qv.ini"));

const UnseenChange unseen_changes[] = {
    {"the_file_behind_a_link_of_the_users_own",
     [] {
       write_file("real.ini", "[KOMMA]\nparameter=4\n");
       ASSERT_EQ(::symlink("real.ini", settings_name.c_str()), 0);
     },
     [] { write_file("real.ini", "[KOMMA]\nparameter=15\n"); }, 15},
    {"rewritten_with_its_old_times", [] { write_file(settings_name, "[KOMMA]\nparameter=4\n"); },
     [] { store_test::rewrite_with_old_times(settings_name, "[KOMMA]\nparameter=7\n"); }, 7},
};

class SettingsChange : public app_test::ShellTest, public ::testing::WithParamInterface<UnseenChange> {};

TEST_P(SettingsChange, IsSeenByTheNextLook) {
  ASSERT_NO_FATAL_FAILURE(GetParam().make());
  app::SettingsCache cache(settings_name);
  // Long after any change, so that only the file's stamp can make the cache read again.
  cache.set_clock([] { return timespec{::time(nullptr) + 3600, 0}; });
  EXPECT_EQ(cache.current().parameter_decimals, 4);
  ASSERT_NO_FATAL_FAILURE(GetParam().change());
  EXPECT_EQ(cache.current().parameter_decimals, GetParam().now);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsChange, ::testing::ValuesIn(unseen_changes),
                         [](const ::testing::TestParamInfo<UnseenChange>& i) { return std::string(i.param.name); });

// The options window shows each decimal setting as the main window computes with it: a
// value the box could not show as it stands (a control character would be dropped, so that
// "\x01" "2" looked like 2) shows the number it reads as.
struct ShownCase {
  const char* name;
  std::string value;
  std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class DecimalsShown : public app_test::MainWindowTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(DecimalsShown, AreThoseTheMainWindowUses) {
  write_file(std::string(txt("qv.ini")), "[KOMMA]\nparameter=" + GetParam().value + "\nergebnis=" + GetParam().value + "\n");
  int parameter = -99;
  int result = -99;
  form->read_decimal_settings(parameter, result);
  form->menu_options();
  const app::Form2_QVoptionen& options = *form->options_form;
  EXPECT_EQ(options.textb_nachkomma_parameter->text(), GetParam().shown);
  EXPECT_EQ(options.textb_nachkomma_ergebnis->text(), GetParam().shown);
  EXPECT_EQ(wb::read_int(options.textb_nachkomma_parameter->text()), parameter);
  EXPECT_EQ(wb::read_int(options.textb_nachkomma_ergebnis->text()), result);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalsShown,
                         ::testing::Values(ShownCase{"a_number", "3", "3"},
                                           ShownCase{"a_control_character_first", "\x01" "2", "0"},
                                           ShownCase{"a_control_character_after", "4\x7F" "2", "4"},
                                           ShownCase{"a_tab_first", "\t" "5", "5"},
                                           ShownCase{"a_blank_first", " 6", " 6"},
                                           ShownCase{"no_number", "abc", "abc"},
                                           ShownCase{"a_control_character_alone", "\x01", "0"}),
                         [](const ::testing::TestParamInfo<ShownCase>& i) { return std::string(i.param.name); });

TEST(DesignColours, AreYellowTheDesktopsOrNone) {
  EXPECT_EQ(app::design_background(1), platform::Colour::rgb(255, 255, 204));
  EXPECT_EQ(app::design_background(0), platform::Colour::index(platform::system_active_border));
  EXPECT_FALSE(app::design_background(2).has_value());
  EXPECT_FALSE(app::design_background(-1).has_value());
}

}  // namespace
