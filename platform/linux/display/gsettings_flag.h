#pragma once

// readGSettingsFlag: one true-or-false setting of the desktop's GSettings, read now. Absent when
// the schema is not installed or has no such flag (GSettings would abort the program on either).
// Any thread GIO allows; the adapters read on the main thread.

#include <optional>

namespace korvane::platform {

std::optional<bool> readGSettingsFlag(const char* schemaId, const char* key);

}  // namespace korvane::platform
