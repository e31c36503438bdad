// The lock every instance takes before it saves a file: one lock per file, whatever name or
// user reaches it, that holds against the kinds of locks a network file system serves, and
// that tells when its lock file went.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "store/file_lock.h"
#include "tests/store/scratch_folder.h"

namespace {

using store::FileLock;
using store::LockState;
using store_test::file_exists;
using store_test::read_file;
using store_test::StoreTest;
using store_test::write_file;

// --- lock files that are not what they should be ---------------------------------------------

struct OddLock {
  const char* name;
  std::function<void()> make;  // makes "f.lock" odd, or not
  bool needs_permissions = false;
};

const OddLock odd_locks[] = {
    {"plain_file", [] {}},
    {"folder", [] { ASSERT_EQ(::mkdir("f.lock", 0755), 0); }},
    {"link_to_a_file",
     [] {
       write_file("other.txt", "kept\n");
       ASSERT_EQ(::symlink("other.txt", "f.lock"), 0);
     }},
    {"link_to_nowhere", [] { ASSERT_EQ(::symlink("nowhere", "f.lock"), 0); }},
    {"pipe", [] { ASSERT_EQ(::mkfifo("f.lock", 0644), 0); }},
    {"not_permitted",
     [] {
       write_file("f.lock", "");
       ASSERT_EQ(::chmod("f.lock", 0), 0);
     },
     true},
};

void PrintTo(const OddLock& c, std::ostream* os) { *os << c.name; }

class LockFile : public StoreTest, public ::testing::WithParamInterface<OddLock> {
 protected:
  void SetUp() override {
    if (GetParam().needs_permissions && ::geteuid() == 0) GTEST_SKIP() << "the superuser may open any file";
    GetParam().make();
  }
};

// Two instances (two locks of one file) exclude each other whatever stands by the lock
// file's name, and neither follows nor writes it.
TEST_P(LockFile, StillExcludesAnotherInstance) {
  std::optional<FileLock> first(std::in_place, "f");
  ASSERT_EQ(first->try_take(), LockState::held);
  FileLock second("f");
  EXPECT_EQ(second.try_take(), LockState::busy);
  first.reset();
  EXPECT_EQ(second.try_take(), LockState::held);
  EXPECT_TRUE(second.still_valid());
  EXPECT_FALSE(file_exists("nowhere"));
  if (file_exists("other.txt")) {
    EXPECT_EQ(read_file("other.txt"), "kept\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LockFile, ::testing::ValuesIn(odd_locks),
                         [](const ::testing::TestParamInfo<OddLock>& i) { return std::string(i.param.name); });

// --- one lock per file ------------------------------------------------------------------------

// One history reached by two names (a folder that reaches another's file by a link of the
// user's own): both take the lock beside the file itself.
TEST_F(StoreTest, OneFileByTwoNamesHasOneLock) {
  ASSERT_EQ(::mkdir("a", 0755), 0);
  ASSERT_EQ(::mkdir("b", 0755), 0);
  write_file("a/qv_log.log", "[1]\n");
  ASSERT_EQ(::symlink("../a/qv_log.log", "b/qv_log.log"), 0);
  FileLock in_a("a/qv_log.log");
  ASSERT_EQ(in_a.try_take(), LockState::held);
  FileLock in_b("b/qv_log.log");
  EXPECT_EQ(in_b.try_take(), LockState::busy);
  EXPECT_EQ(in_b.file(), "b/../a/qv_log.log");
  EXPECT_FALSE(file_exists("b/qv_log.log.lock"));
}

// On a network file system every lock of a file is one the server keeps, of the kind
// another program's fcntl() takes; the lock holds against it (and so is taken on a file open
// for writing, as such a lock must be).
TEST_F(StoreTest, TheLockHoldsAgainstTheLocksANetworkFileSystemKeeps) {
  int ready[2];
  int done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    ::close(done[1]);
    const int fd = ::open("f.lock", O_RDWR | O_CREAT, 0644);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    const char answer = fd >= 0 && ::fcntl(fd, F_SETLK, &whole) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &answer, 1);
    char byte;
    (void)!::read(done[0], &byte, 1);
    ::_exit(0);
  }
  ASSERT_GT(other, 0);
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  FileLock lock("f");
  EXPECT_EQ(lock.try_take(), LockState::busy);
  (void)!::write(done[1], "x", 1);
  ::waitpid(other, nullptr, 0);
  EXPECT_EQ(lock.try_take(), LockState::held);
  for (const int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
}

// A lock file that someone replaces again and again cannot be held for now: the lock is
// busy, never a go-ahead without it.
TEST_F(StoreTest, ALockFileReplacedWithoutEndIsBusyNeverAGoAhead) {
  std::atomic<bool> stop{false};
  std::vector<std::thread> replacers;
  for (int r = 0; r < 4; ++r)
    replacers.emplace_back([&stop, name = "new" + std::to_string(r)] {
      while (!stop) {
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) ::close(fd);
        ::rename(name.c_str(), "f.lock");
      }
    });
  int unsupported = 0;
  for (int attempt = 0; attempt < 5000; ++attempt) {
    FileLock lock("f");
    unsupported += lock.try_take() == LockState::unsupported ? 1 : 0;
  }
  stop = true;
  for (std::thread& t : replacers) t.join();
  EXPECT_EQ(unsupported, 0) << "a go-ahead without the lock";
  FileLock lock("f");
  EXPECT_EQ(lock.try_take(), LockState::held);
}

// A lock file removed while held (a clean-up of "*.lock" files), or a folder put in its
// place: the holder is told, and so does not take a second instance's lock for its own.
TEST_F(StoreTest, AHolderIsToldWhenItsLockFileWent) {
  for (const auto& replace : std::vector<std::function<void()>>{
           [] {},
           [] { ASSERT_EQ(::mkdir("f.lock", 0755), 0); },
       }) {
    FileLock first("f");
    ASSERT_EQ(first.try_take(), LockState::held);
    EXPECT_TRUE(first.still_valid());
    ASSERT_EQ(::unlink("f.lock"), 0);
    replace();
    EXPECT_FALSE(first.still_valid());
    FileLock second("f");
    EXPECT_EQ(second.try_take(), LockState::held);
    EXPECT_TRUE(second.still_valid());
    second.release();
    first.release();
    ::rmdir("f.lock");
    ::unlink("f.lock");
  }
}

// --- two users in one shared folder -----------------------------------------------------------

constexpr uid_t first_user = 65534;
constexpr uid_t second_user = 65533;

// A process of another user that takes the file's lock and holds it until told.
class Holder {
 public:
  Holder(uid_t user, mode_t umask_of_user) {
    int ready[2];
    int done[2];
    if (::pipe(ready) != 0 || ::pipe(done) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(done[1]);
      ::umask(umask_of_user);
      if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(3);
      FileLock lock("qv.ini");
      const char answer = lock.try_take() == LockState::held ? 'y' : 'n';
      (void)!::write(ready[1], &answer, 1);
      char byte;
      (void)!::read(done[0], &byte, 1);
      ::_exit(0);
    }
    char answer = 0;
    held_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    done_ = done[1];
    for (const int fd : {ready[0], ready[1], done[0]}) ::close(fd);
  }
  ~Holder() {
    if (done_ >= 0) ::close(done_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  int done_ = -1;
  bool held_ = false;
};

// What another user gets from the lock right now, as a process of theirs.
LockState lock_as(uid_t user) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(3);
    FileLock lock("qv.ini");
    ::_exit(static_cast<int>(lock.try_take()));
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return static_cast<LockState>(WIFEXITED(status) ? WEXITSTATUS(status) : 9);
}

struct SharedCase {
  const char* name;
  std::function<void()> before;  // what stands by the lock's name before the first takes it
  uid_t first;                   // who takes the lock first (with umask 077)
  uid_t second;
};

void PrintTo(const SharedCase& c, std::ostream* os) { *os << c.name; }

class TwoUsers : public StoreTest, public ::testing::WithParamInterface<SharedCase> {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can run processes under two other user ids";
    // A folder both may write, and a settings file of the first user's that both may write.
    ASSERT_EQ(::chmod(".", 0777), 0);
    write_file("qv.ini", "[KOMMA]\n");
    ASSERT_EQ(::chown("qv.ini", first_user, first_user), 0);
    ASSERT_EQ(::chmod("qv.ini", 0666), 0);
    GetParam().before();
  }
};

// One user, with umask 077, holds the lock; the other, who may write the file too, finds it
// busy.
TEST_P(TwoUsers, ExcludeEachOther) {
  const Holder first(GetParam().first, 077);
  ASSERT_TRUE(first.held());
  EXPECT_EQ(lock_as(GetParam().second), LockState::busy);
}

void old_closed_lock_file() {
  write_file("qv.ini.lock", "");
  ASSERT_EQ(::chown("qv.ini.lock", first_user, first_user), 0);
  ASSERT_EQ(::chmod("qv.ini.lock", 0600), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoUsers,
                         ::testing::Values(SharedCase{"no_lock_file_yet", [] {}, first_user, second_user},
                                           SharedCase{"no_lock_file_yet_second_first", [] {}, second_user, first_user},
                                           SharedCase{"its_owner_first_in_a_lock_file_closed_to_others",
                                                      old_closed_lock_file, first_user, second_user},
                                           SharedCase{"the_other_first_in_a_lock_file_closed_to_him",
                                                      old_closed_lock_file, second_user, first_user}),
                         [](const ::testing::TestParamInfo<SharedCase>& i) { return std::string(i.param.name); });

}  // namespace
