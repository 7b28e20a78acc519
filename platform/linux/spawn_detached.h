#pragma once

// spawnDetached: starts `arguments[0]` (looked up on PATH when it has no '/') with the rest as its
// arguments, without a shell, and reaps it on a thread of its own, since the child may outlive
// any wait. The child gets SIGPIPE's default back. Returns 0 and sets `child`, or returns the
// spawn error number. `exited`, when given, is called on the reaping thread with the child's wait
// status once it has ended (never when it could not be started). Any thread.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace korvane::platform {

int spawnDetached(std::vector<std::string> arguments, pid_t& child,
                  std::function<void(int waitStatus)> exited = {});

}  // namespace korvane::platform
