#pragma once

// The size the settings' store holds in the pictures of a refused setting: a store this small
// refuses a paste a picture can make (100 KB), as a full file's store refuses one past its limit,
// and every such picture names this one limit in its message.

#include <cstddef>

namespace korvane::app {

inline constexpr std::size_t kPreviewSettingsSizeLimit = 64'000;

}  // namespace korvane::app
