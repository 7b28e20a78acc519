#pragma once

// readGSettingsFlag: one true-or-false setting of the desktop's GSettings, read now. Absent when
// the schema is not installed or has no such flag (GSettings would abort the program on either).
// writeGSettingsFlag sets one and waits until the backend has it; false in the same cases, or
// when the backend refuses it (the key is locked down). readGSettingsNumber reads a number
// setting (a double) the same way.
// Any thread GIO allows; the adapters read on the main thread.

#include <optional>

namespace korvane::platform {

std::optional<bool> readGSettingsFlag(const char* schemaId, const char* key);
bool writeGSettingsFlag(const char* schemaId, const char* key, bool value);
std::optional<double> readGSettingsNumber(const char* schemaId, const char* key);

}  // namespace korvane::platform
