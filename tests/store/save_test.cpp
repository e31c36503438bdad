// Saves against what others do to the files: links planted by another user, a file changed
// by a save that did not wait for the lock, a history that must go aside, temporary files of
// killed saves, and lock files that cannot be used.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/file_lock.h"
#include "store/ini_store.h"
#include "store/temporary_file.h"
#include "store/text_file.h"
#include "tests/store/child_process.h"
#include "tests/store/scratch_folder.h"

namespace {

using store_test::file_exists;
using store_test::read_file;
using store_test::StoreTest;
using store_test::write_file;

// A user other than the one running the tests.
constexpr uid_t someone_else = 65534;

bool is_link(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// --- links ---------------------------------------------------------------------------------

// What the file a link leads to holds before a save.
const std::string victim_text = "[KOMMA]\nsecret=1\n";

// A link by the file's name, made by the user or planted by someone else; what a save does
// with it.
struct LinkCase {
  const char* name;
  std::function<void()> plant;  // makes "file" and the links behind it, to "victim.txt"
  store::Links links;
  bool followed;
  const char* replaced = "file";  // the link a save not following it puts its file in place of
};

void link_as(const char* target, const char* name, uid_t owner) {
  ASSERT_EQ(::symlink(target, name), 0);
  if (owner != ::geteuid()) {
    ASSERT_EQ(::lchown(name, owner, static_cast<gid_t>(-1)), 0);
  }
}

const LinkCase link_cases[] = {
    {"the_users_own", [] { link_as("victim.txt", "file", ::geteuid()); }, store::Links::trusted, true},
    {"planted_by_someone_else", [] { link_as("victim.txt", "file", someone_else); }, store::Links::trusted, false},
    {"planted_into_the_users_own_chain",
     [] {
       link_as("victim.txt", "planted", someone_else);
       link_as("planted", "file", ::geteuid());
     },
     store::Links::trusted, false, "planted"},
    {"of_the_folders_owner",
     [] {
       ASSERT_EQ(::mkdir("shared", 0777), 0);
       ASSERT_EQ(::chown("shared", someone_else, static_cast<gid_t>(-1)), 0);
       link_as("../victim.txt", "shared/file", someone_else);
       ASSERT_EQ(::symlink("shared/file", "file"), 0);
     },
     store::Links::trusted, true},
    {"a_scratch_file_follows_none", [] { link_as("victim.txt", "file", ::geteuid()); }, store::Links::never, false},
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class PlantedLink : public store_test::StoreTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a link of another user";
    write_file("victim.txt", victim_text);
    GetParam().plant();
  }
  // The save went through to the victim, or replaced the link and left the victim alone.
  void expect_saved(const std::string& text) {
    if (GetParam().followed) {
      EXPECT_EQ(read_file("victim.txt"), text);
      EXPECT_TRUE(is_link("file"));
    } else {
      EXPECT_EQ(read_file("victim.txt"), victim_text);
      EXPECT_FALSE(is_link(GetParam().replaced));
      EXPECT_EQ(read_file("file"), text);
    }
  }
};

TEST_P(PlantedLink, IsFollowedOnlyWhereItCannotBePlanted) {
  ASSERT_TRUE(store::write_text_file("file", "[DEFAULT]\nBASEURL=x\n", GetParam().links));
  expect_saved("[DEFAULT]\nBASEURL=x\n");
}

// A link not followed holds nothing of ours: the settings start from nothing, and the
// victim's lines never reach the file.
class PlantedSettingsLink : public PlantedLink {};

TEST_P(PlantedSettingsLink, IsReadAndWrittenAlike) {
  EXPECT_EQ(store::ini_read("file", "[KOMMA]", "secret="), GetParam().followed ? "1" : "");
  ASSERT_TRUE(store::ini_write("file", "[KOMMA]", "parameter=3"));
  expect_saved(GetParam().followed ? "[KOMMA]\nparameter=3\nsecret=1\n" : "[KOMMA]\nparameter=3");
}

std::string link_case_name(const ::testing::TestParamInfo<LinkCase>& i) { return i.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, PlantedLink, ::testing::ValuesIn(link_cases), link_case_name);
// The settings follow the user's links: every case but the last.
INSTANTIATE_TEST_SUITE_P(Cases, PlantedSettingsLink, ::testing::ValuesIn(std::begin(link_cases), std::end(link_cases) - 1),
                         link_case_name);

// A link swapped between one that may be followed and one someone else planted, again and
// again while the program saves: each link is judged and read as one, so the planted one's
// target is never written.
TEST_F(StoreTest, ALinkSwappedWhileItIsJudgedIsNeverFollowedToAPlantedTarget) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a link of another user";
  write_file("victim.txt", victim_text);
  write_file("mine.txt", "[A]\nk=0\n");
  link_as("mine.txt", "own", ::geteuid());
  link_as("victim.txt", "planted", someone_else);
  struct stat victim_before {};
  ASSERT_EQ(::lstat("victim.txt", &victim_before), 0);
  std::atomic<bool> stop{false};
  std::thread swapper([&] {
    // Second names of the two links themselves, each renamed over "file" in turn.
    for (int n = 0; !stop; ++n) {
      const char* from = n % 2 ? "own" : "planted";
      if (::linkat(AT_FDCWD, from, AT_FDCWD, "swap", 0) == 0) ::rename("swap", "file");
    }
  });
  // Where a save would write: never the planted link's target.
  int planted_target = 0;
  for (int n = 0; n < 20000; ++n) planted_target += store::file_behind("file") == "victim.txt" ? 1 : 0;
  for (int n = 0; n < 20; ++n) store::ini_write("file", "[A]", "k=" + std::to_string(n));
  stop = true;
  swapper.join();
  EXPECT_EQ(planted_target, 0);
  struct stat victim_after {};
  ASSERT_EQ(::lstat("victim.txt", &victim_after), 0);
  EXPECT_EQ(victim_after.st_ino, victim_before.st_ino);
  EXPECT_EQ(read_file("victim.txt"), victim_text);
}

// Without /proc (a bare container, a chroot) an unnamed temporary file cannot be named: the
// save uses a named one, and the lock file is made as one too.
TEST_F(StoreTest, ASaveWithoutProcStillSaves) {
  if (::geteuid() != 0 || std::system("unshare --mount --propagation private true 2>/dev/null") != 0)
    GTEST_SKIP() << "needs a mount namespace of its own to hide /proc";
  write_file("f.ini", "[A]\nk=old\n");
  write_file("text.txt", "new\n");
  const pid_t pid = store_test::start_child(
      {.arguments = {"/usr/bin/unshare", "--mount", "--propagation", "private", "sh", "-c",
                     "umount -l /proc && test ! -e /proc/self && exec \"$0\" \"$@\"", QUINTOR_SAVE_KILL_HELPER, "f.ini",
                     "text.txt", "locked"}});
  ASSERT_GT(pid, 0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(read_file("f.ini"), "[A]\nk=new\n");
  EXPECT_TRUE(file_exists("f.ini.lock"));
}

// --- a file changed since it was read -------------------------------------------------------


TEST_F(StoreTest, ASaveNeverReplacesAFileChangedSinceItWasRead) {
  write_file("f.ini", "[A]\nk=1\n");
  store::FileLock lock("f.ini");
  ASSERT_EQ(lock.try_take(), store::LockState::held);
  store::IniDocument d = store::IniDocument::load("f.ini");
  d.write("[A]", "k=2");
  // Another program's save, a new file by the same name; an edit in place; and a rewrite in
  // place that puts the old times back.
  for (const auto& change : std::vector<std::function<void()>>{
           [] { ASSERT_TRUE(store::write_text_file("f.ini", "[A]\nk=other\n")); },
           [] {
             std::FILE* f = std::fopen("f.ini", "r+");
             ASSERT_NE(f, nullptr);
             std::fputs("[B]", f);
             std::fclose(f);
           },
           [] { store_test::rewrite_with_old_times("f.ini", "[C]\nk=other\n"); }}) {
    change();
    const std::string now = read_file("f.ini");
    EXPECT_EQ(d.save(lock), store::SaveResult::changed) << now;
    EXPECT_EQ(read_file("f.ini"), now);
    d = store::IniDocument::load("f.ini");
    d.write("[A]", "k=2");
  }
  EXPECT_EQ(d.save(lock), store::SaveResult::saved);
}

// A write whose file changes under it (by hand, by another program) reads it again and makes
// its change on what the other wrote.
TEST_F(StoreTest, AWriteRedoesItsChangeOnTheFileAnotherSaveLeft) {
  write_file("f.ini", "[A]\nk=1\n");
  int runs = 0;
  ASSERT_TRUE(store::ini_update("f.ini", [&](store::IniDocument& d) {
    if (++runs == 1) {
      EXPECT_TRUE(store::write_text_file("f.ini", "[A]\nk=1\nother=2\n"));
    }
    d.write("[A]", "mine=3");
    return true;
  }));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(read_file("f.ini"), "[A]\nmine=3\nk=1\nother=2\n");
}

// --- moving a history aside ------------------------------------------------------------------

struct AsideCase {
  const char* name;
  std::function<void()> before;  // what stands beside "h.log" already
  const char* aside;             // the name h.log goes to
};

const AsideCase aside_cases[] = {
    {"nothing_yet", [] {}, "h.log.bak"},
    {"an_older_copy", [] { write_file("h.log.bak", "older\n"); }, "h.log.1.bak"},
    {"a_folder", [] { ASSERT_EQ(::mkdir("h.log.bak", 0755), 0); }, "h.log.1.bak"},
    {"two_older_copies",
     [] {
       write_file("h.log.bak", "older\n");
       ASSERT_EQ(::symlink("nowhere", "h.log.1.bak"), 0);
     },
     "h.log.2.bak"},
};

void PrintTo(const AsideCase& c, std::ostream* os) { *os << c.name; }

class MovedAside : public StoreTest, public ::testing::WithParamInterface<AsideCase> {};

TEST_P(MovedAside, TakesTheFirstFreeNameAndReplacesNothing) {
  GetParam().before();
  const std::string first = read_file("h.log.bak");
  write_file("h.log", "history\n");
  const store::Aside aside = store::keep_aside("h.log");
  EXPECT_EQ(aside.name, GetParam().aside);
  EXPECT_EQ(read_file("h.log"), "history\n") << "the name stands empty";
  EXPECT_EQ(read_file(GetParam().aside), "history\n");
  if (std::string(GetParam().aside) != "h.log.bak") {
    EXPECT_EQ(read_file("h.log.bak"), first);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MovedAside, ::testing::ValuesIn(aside_cases),
                         [](const ::testing::TestParamInfo<AsideCase>& i) { return std::string(i.param.name); });

// --- temporary files of killed saves -------------------------------------------------------

// The names in the folder that begin so.
std::vector<std::string> names_starting(const std::string& prefix) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(".");
  while (const dirent* e = dir ? ::readdir(dir) : nullptr)
    if (std::string_view(e->d_name).starts_with(prefix)) names.emplace_back(e->d_name);
  if (dir) ::closedir(dir);
  return names;
}

TEST_F(StoreTest, TemporaryFilesOfEndedSavesGoThoseOfRunningOnesStay) {
  write_file("qv_log.log", "old\n");
  write_file("text.txt", "new\n");
  // A save killed right before its rename (its sixth step) leaves its temporary file.
  const pid_t killed = store_test::start_child({.arguments = {QUINTOR_SAVE_KILL_HELPER, "qv_log.log", "text.txt", "6"}});
  ASSERT_GT(killed, 0);
  int status = 0;
  ::waitpid(killed, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  const std::vector<std::string> left_by_kill = names_starting(".qv_log.log." + std::to_string(killed) + ".");
  ASSERT_EQ(left_by_kill.size(), 1u);
  // A process that is still running, and its save under way.
  const pid_t running = store_test::start_child({.arguments = {"/bin/sleep", "60"}});
  ASSERT_GT(running, 0);
  const std::string under_way = ".qv_log.log." + std::to_string(running) + ".0.tmp";
  const std::string ended = ".qv_log.log." + std::to_string(killed) + ".7f.tmp";
  for (const std::string& name : {under_way, ended, std::string(".qv_log.log.x1.0.tmp"), std::string(".qv.ini.1.tmp")})
    write_file(name, "left\n");

  store::remove_stale_temporaries("qv_log.log");
  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);

  EXPECT_TRUE(file_exists(under_way));
  EXPECT_FALSE(file_exists(ended));
  EXPECT_FALSE(file_exists(left_by_kill.front()));
  EXPECT_TRUE(file_exists(".qv_log.log.x1.0.tmp"));
  EXPECT_TRUE(file_exists(".qv.ini.1.tmp"));
  EXPECT_EQ(read_file("qv_log.log"), "old\n");
}

// A child process under another user id that runs `work` and exits.
pid_t start_as(uid_t user, const std::function<void()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(3);
    work();
    ::_exit(0);
  }
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// The system does not tell a user whether another user's process runs (kill answers EPERM):
// such a process may be saving, and its temporary file stays.
TEST_F(StoreTest, ATemporaryFileOfAnotherUsersRunningSaveStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can run processes under two other user ids";
  ASSERT_EQ(::chmod(".", 0777), 0);
  const pid_t saving = start_as(someone_else, [] { ::execl("/bin/sleep", "sleep", "60", nullptr); });
  ASSERT_GT(saving, 0);
  const pid_t ended = start_as(someone_else, [] {});
  ASSERT_EQ(wait_for(ended), 0);
  const std::string under_way = ".qv_log.log." + std::to_string(saving) + ".0.tmp";
  const std::string left = ".qv_log.log." + std::to_string(ended) + ".0.tmp";
  write_file(under_way, "under way\n");
  write_file(left, "left\n");

  const pid_t remover = start_as(someone_else - 1, [] { store::remove_stale_temporaries("qv_log.log"); });
  const int status = wait_for(remover);
  ::kill(saving, SIGKILL);
  wait_for(saving);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(file_exists(under_way));
  EXPECT_FALSE(file_exists(left));
}

// Someone who may write the folder plants temporary names after the process number of a
// running instance, as many as he likes: its saves still find a free name.
TEST_F(StoreTest, NamesPlantedAfterTheProcessNumberStopNoSave) {
  write_file("qv_log.log", "[1]\nName=alt\n");
  const std::string prefix = ".qv_log.log." + std::to_string(::getpid()) + ".";
  for (int n = 0; n < 10000; ++n) {
    const int fd = ::open((prefix + std::to_string(n) + ".tmp").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  EXPECT_TRUE(store::ini_write("qv_log.log", "[1]", "Name=neu"));
  EXPECT_EQ(read_file("qv_log.log"), "[1]\nName=neu\n");
  EXPECT_TRUE(store::write_text_file("text.txt", "new\n"));
}

}  // namespace
