#pragma once

// AssistantFilterChip: one chip of the label filter row above the saved sessions: a series (a
// label of the mode with its session count), the sessions without a label, or the chip that clears
// the filter. A plain value; any thread.

#include <cstdint>
#include <string>

namespace korvane {

struct AssistantFilterChip {
    enum class Kind { series, unlabeled, clear };

    static AssistantFilterChip series(std::string name, std::int64_t count) {
        return {Kind::series, std::move(name), count};
    }
    static AssistantFilterChip unlabeled(std::int64_t count) { return {Kind::unlabeled, {}, count}; }
    static AssistantFilterChip clear() { return {Kind::clear, {}, 0}; }

    Kind kind = Kind::clear;
    std::string name;        // series only
    std::int64_t count = 0;  // series and unlabeled

    // The chip's identity within a row: U+0001 and "unlabeled" or "clear" for the fixed chips, U+0001,
    // "s" and the label key for a series, so spellings of one label share it and no series can take
    // a fixed chip's (a label key holds no control character).
    std::string id() const;

    bool operator==(const AssistantFilterChip&) const = default;
};

}  // namespace korvane
