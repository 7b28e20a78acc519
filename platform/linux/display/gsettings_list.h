#pragma once

// readGSettingsStrings: one list-of-texts setting of the desktop's GSettings, read now. Empty when
// the schema is not installed or has no such list (GSettings would abort the program on either).
// Any thread GIO allows; the adapters read on the main thread.

#include <string>
#include <vector>

namespace korvane::platform {

std::vector<std::string> readGSettingsStrings(const char* schemaId, const char* key);

}  // namespace korvane::platform
