#pragma once

// TempFolder for the platform's tests: core's own (core/testing/temp_folder.h).

#include "core/testing/temp_folder.h"

namespace korvane::platform::testing {
using korvane::testing::TempFolder;
}  // namespace korvane::platform::testing
