#pragma once

// File sizes as people read them in a file manager: decimal units (1 KB = 1000 bytes), whole
// kilobytes, one decimal for megabytes, two from gigabytes on, trailing zeros dropped ("632.3 MB",
// "600 MB", "1.5 GB", "12 KB", "1 byte", "0 bytes"), with the decimal sign of the user's format
// locale and the units of the interface language ("1,5 GB" in German, "1,5 Go" in French). Pure;
// any thread.

#include <cstdint>
#include <string>

namespace korvane {

std::string formatFileSize(std::int64_t bytes);

}  // namespace korvane
