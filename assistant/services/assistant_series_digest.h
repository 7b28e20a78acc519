#pragma once

// AssistantSeriesDigest: what a recurring meeting series still owes. For each saved session of
// the series, newest first, the action items its meeting notes list. The notes are Markdown that
// a language model wrote ("### " headings, "- " bullets); the action-items section is found by its
// heading, so notes of different models and templates can be read. A pure computation over session
// records: it stores nothing. Any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane {

struct AssistantSessionRecord;

namespace AssistantSeriesDigest {

// One session with open items.
struct Entry {
    Uuid sessionID{};
    std::string title{};               // the session's display title
    WallTime date{};                   // when the session started
    std::vector<std::string> items{};  // never empty, in the order of the notes

    bool operator==(const Entry&) const = default;
};

struct Result {
    std::vector<Entry> entries{};  // newest session first
    // Sessions whose notes had an action-items heading, with or without items.
    std::int64_t readSessionCount = 0;
    std::int64_t givenSessionCount = 0;

    bool operator==(const Result&) const = default;
};

// The digest of the series' sessions, given in any order. Each session is read from one answer:
// its last notes answer, else its last answer; a session without answers is not read.
Result entries(std::span<const AssistantSessionRecord> sessions);

// The action items of one notes text: the bullets ("- " or "* ") under every heading named
// "Action items", "Commitments", "Next steps", "Follow up", "Follow-ups" or "Follow ups" (any
// number of "#", bold or italic marks and a trailing colon allowed), in text order, as written,
// bullets that say nothing is open ("None", "N/A", "-") left out. None when no such heading is
// there.
std::optional<std::vector<std::string>> actionItems(std::string_view notes);

}  // namespace AssistantSeriesDigest
}  // namespace korvane
