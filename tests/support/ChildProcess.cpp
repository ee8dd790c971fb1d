/*
 * Starts this binary again as a child and follows it through a pipe. SpawnSelf returns the process
 * id and the pipe's read end, the child reports with WriteInt, and KillAfterReport reads until the
 * pipe ends. KillAfterReport also closes the read end and reaps the process, so a Child can be
 * given to it only once.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace testsupport {
namespace {
constexpr int kReportFd = 3;
}

Child SpawnSelf(const std::string& name, const std::string& value) {
  Child c;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return c;
  // Above the report descriptor, so that its dup2 in the child never maps it onto itself.
  const int writeEnd = fcntl(fds[1], F_DUPFD_CLOEXEC, kReportFd + 1);
  close(fds[1]);
  if (writeEnd < 0) {
    close(fds[0]);
    return c;
  }
  fds[1] = writeEnd;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.push_back(name + "=" + value);
  // The pointers refer into the strings of env, so they are taken only after its last push_back,
  // which could have moved them.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char exe[] = "/proc/self/exe";
  char* argv[] = {exe, nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate loses the close-on-exec flag, so descriptor 3 survives into the child while the
  // original pipe ends close.
  posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&c.pid, exe, &actions, nullptr, argv, envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or its reads would never see the end of the pipe after
  // the child dies.
  close(fds[1]);
  c.out = fds[0];
  return c;
}

bool ReadInt(int fd, int& value) {
  char* out = reinterpret_cast<char*>(&value);
  size_t got = 0;
  // A read may return part of an int or be interrupted, so it continues until all bytes are in. An
  // end in mid-int counts as false.
  while (got < sizeof value) {
    const ssize_t n = read(fd, out + got, sizeof value - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

bool WriteInt(int value) { return write(kReportFd, &value, sizeof value) == sizeof value; }

}  // namespace testsupport

namespace testsupport {

Killed KillAfterReport(const Child& c, int killAfter, std::chrono::microseconds delay,
                       const std::function<void(int)>& onReport) {
  Killed k;
  int value = 0;
  // Reading goes on after the kill, so reports already in the pipe still count and lastReport can
  // be later than killAfter.
  while (ReadInt(c.out, value)) {
    if (onReport) onReport(value);
    k.lastReport = value;
    if (value == killAfter) {
      for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < delay;) {
      }
      kill(c.pid, SIGKILL);
    }
  }
  close(c.out);
  if (waitpid(c.pid, &k.status, 0) != c.pid) k.status = -1;
  return k;
}

}  // namespace testsupport
