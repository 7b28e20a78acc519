#include "assistant/views/panel/state/assistant_panel_threads.h"

#include <algorithm>

namespace korvane {

std::optional<int> shownThreadIndex(std::size_t threadCount, std::optional<int> browsed) {
    if (threadCount == 0)
        return std::nullopt;
    const int last = static_cast<int>(threadCount) - 1;
    if (!browsed || *browsed > last)
        return last;
    return std::max(*browsed, 0);
}

std::optional<int> browsedAfterPreviousThread(std::size_t threadCount, std::optional<int> browsed) {
    const std::optional<int> shown = shownThreadIndex(threadCount, browsed);
    if (!shown || *shown <= 0)
        return browsed;
    return *shown - 1;
}

std::optional<int> browsedAfterNextThread(std::size_t threadCount, std::optional<int> browsed) {
    const std::optional<int> shown = shownThreadIndex(threadCount, browsed);
    const int last = static_cast<int>(threadCount) - 1;
    if (!shown || *shown >= last)
        return browsed;
    if (*shown + 1 < last)
        return *shown + 1;
    return std::nullopt;
}

}  // namespace korvane
