#pragma once
// This test binary run again as a child with one more environment variable. The child
// reports whole integers on a pipe at file descriptor 3 (its standard output, which the
// test framework writes to, goes to /dev/null); crash tests kill such children.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace testsupport {

struct Child {
  pid_t pid = -1;
  int out = -1;  // read end of the child's reports
};

/// Runs /proc/self/exe with `name`=`value` added to the environment; pid -1 on failure.
Child SpawnSelf(const std::string& name, const std::string& value);
/// Reads one int the child wrote with write(2); false at the end of its output.
bool ReadInt(int fd, int& value);
/// In the child: reports one int to the parent; false if the parent is gone.
bool WriteInt(int value);

struct Killed {
  int lastReport = -1;  // the last int the child reported before it died
  int status = 0;       // waitpid's status
};
/// Reads the child's reports, passing each to `onReport`; after report `killAfter`, busy-waits
/// `delay` (so the kill lands anywhere in the child's work) and sends SIGKILL. Waits for the end.
Killed KillAfterReport(const Child& c, int killAfter, std::chrono::microseconds delay,
                       const std::function<void(int)>& onReport = {});

}  // namespace testsupport
