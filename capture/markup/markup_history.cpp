#include "capture/markup/markup_history.h"

#include <utility>

namespace korvane {

void MarkupHistory::commit(MarkupDocument document) {
    if (document == current)
        return;
    past.push_back(std::exchange(current, std::move(document)));
    future.clear();
}

void MarkupHistory::undo() {
    if (past.empty())
        return;
    future.push_back(std::exchange(current, std::move(past.back())));
    past.pop_back();
}

void MarkupHistory::redo() {
    if (future.empty())
        return;
    past.push_back(std::exchange(current, std::move(future.back())));
    future.pop_back();
}

}  // namespace korvane
