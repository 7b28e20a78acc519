#pragma once

// The answer threads of the assistant panel as its answers pane steps through them. The pane
// shows one thread of AssistantAnswer::threads at a time, chosen by the panel's
// `browsedThreadIndex`: none follows the newest thread, a value pins an older one. These rules
// give the shown index and the browsed value after a step back or on; a step that changes
// nothing returns the browsed value it was given. (After the answers change, the panel's own
// reaction moves the browsed index.) Pure functions, any thread.

#include <cstddef>
#include <optional>

namespace korvane {

// None without threads; else the browsed index, the last thread when it is none or past the last
// (answers were removed), and the first for a negative one.
std::optional<int> shownThreadIndex(std::size_t threadCount, std::optional<int> browsed);

// One thread back: the shown index less one while it is above 0; else unchanged.
std::optional<int> browsedAfterPreviousThread(std::size_t threadCount, std::optional<int> browsed);

// One thread on: unchanged without threads or on the last one; else the shown index plus one,
// except that reaching the last thread gives none, so that the pane follows the newest thread
// again and a thread added later shows at once.
std::optional<int> browsedAfterNextThread(std::size_t threadCount, std::optional<int> browsed);

}  // namespace korvane
