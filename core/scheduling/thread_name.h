#pragma once

// Names a thread of the program after its work, as debuggers, `top -H` and /proc show it; the
// kernel keeps the first 15 bytes. Every thread the program starts carries a name of its own, so
// that none reads as the program itself. Any thread.

#include <string_view>
#include <thread>

namespace korvane {

void nameThread(std::thread& thread, std::string_view name);

}  // namespace korvane
