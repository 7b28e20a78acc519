#pragma once

// TranscriptionRecord: one finished dictation in the history. A plain value, safe to copy.
//
// The file form of the history ("history.json") is a compact JSON array of objects, newest
// first, with the keys "id" (canonical upper-case UUID), "text", "rawText" (left out when
// absent), "date" (ISO 8601 in UTC with whole seconds: "2026-03-01T09:15:00Z"), "duration" (a
// number of seconds), "modelName" and "pinned" (left out when absent). Reading needs "id",
// "text", "date", "duration" and "modelName" in every object and refuses the whole list for any
// one fault; other keys are ignored. Fractions of a second do not survive the file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "core/result.h"
#include "core/uuid.h"

namespace korvane {

struct TranscriptionRecord {
    Uuid id;
    // The final text, after spoken commands, vocabulary rules, clean-up or translation.
    std::string text;
    // The recogniser's transcript before those steps; absent when it equals `text`.
    std::optional<std::string> rawText;
    WallTime date;
    double duration = 0;  // seconds of recording
    std::string modelName;
    // true for a pinned record; absent otherwise (a stored false also counts as unpinned).
    std::optional<bool> pinned;

    bool isPinned() const { return pinned == true; }
    bool operator==(const TranscriptionRecord&) const = default;
};

std::string encodeHistoryJson(const std::vector<TranscriptionRecord>& records);
Result<std::vector<TranscriptionRecord>> decodeHistoryJson(std::string_view text);

}  // namespace korvane
