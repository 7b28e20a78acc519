#pragma once

// MarkupHistory: the undo history of a markup document. `current` is the document on record,
// `original` the one the history began with (it tells whether anything changed), `past` the undo
// stack (oldest first) and `future` the redo stack (most recently undone last), both unbounded.
// A commit equal to `current` makes no undo step. A plain value; any thread.

#include <vector>

#include "capture/markup/markup_document.h"

namespace korvane {

struct MarkupHistory {
    MarkupDocument current{};
    MarkupDocument original{};
    std::vector<MarkupDocument> past{};
    std::vector<MarkupDocument> future{};

    MarkupHistory() = default;
    explicit MarkupHistory(MarkupDocument start) : current(start), original(std::move(start)) {}

    // Records `document` as current, unless it equals current; empties the redo stack.
    void commit(MarkupDocument document);
    // Nothing when the stack is empty.
    void undo();
    void redo();

    bool operator==(const MarkupHistory&) const = default;
};

}  // namespace korvane
