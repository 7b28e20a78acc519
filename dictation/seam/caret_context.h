#pragma once

// CaretContext: the text just before and after the caret of the field dictated text goes into,
// and the dictation language. The texts are short windows (at most 96 UTF-16 units before the
// caret and 32 after it) or text the coordinator remembers; absent means unknown, empty means
// known to be empty. A plain value.

#include <optional>
#include <string>

namespace korvane {

struct CaretContext {
    std::optional<std::string> before;
    std::optional<std::string> after;
    // The dictation language code; absent when the language is chosen automatically.
    std::optional<std::string> language;

    bool operator==(const CaretContext&) const = default;
};

}  // namespace korvane
