#pragma once

// spawnDetached: starts `arguments[0]` (looked up on PATH when it has no '/') with the rest as its
// arguments, without a shell, and reaps it on a thread of its own, since the child may outlive
// any wait. The child gets SIGPIPE's default back. Returns 0 and sets `child`, or returns the
// spawn error number. Any thread.

#include <sys/types.h>

#include <string>
#include <vector>

namespace korvane::platform {

int spawnDetached(std::vector<std::string> arguments, pid_t& child);

}  // namespace korvane::platform
