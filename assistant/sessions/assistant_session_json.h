#pragma once

// The stored form of saved assistant sessions: each record, line and answer is a JSON object whose
// keys are its field names, written in field order, optional fields left out when absent (never
// null); dates are UTC ISO 8601 with whole seconds and "Z"; UUIDs upper case; enumerations their
// raw values. Calendar events and meeting setups are nested in their own forms.
//
// Reading: a missing or null optional key reads as absent and unknown keys are ignored; a missing
// or null required key, a value of the wrong kind, a malformed UUID or date, or an unknown line
// kind fails the record, and one failing record fails a whole archive. Unknown scenario, mode,
// meeting output and notes format texts read as their first case. Nothing is normalized or
// defaulted beyond that: a record read and written again keeps its absent fields absent.
//
// Pure functions, safe from any thread; encoding never fails.

#include <string>
#include <string_view>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "core/result.h"

namespace korvane {

// One record as a JSON object (a live session file).
std::string encodeAssistantSession(const AssistantSessionRecord& record);
// A list of records as one JSON array (the archive).
std::string encodeAssistantSessionArchive(const std::vector<AssistantSessionRecord>& records);

Result<AssistantSessionRecord> decodeAssistantSession(std::string_view json);
Result<std::vector<AssistantSessionRecord>> decodeAssistantSessionArchive(std::string_view json);

}  // namespace korvane
