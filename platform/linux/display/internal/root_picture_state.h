#pragma once

// RootPictureState: what the program last put on the X root window, kept with the window itself
// (its property "_KORVANE_ROOT_PICTURES", as UTF-8 JSON) so that it lives exactly as long as the
// picture does, a restart of the program included: the pixmap it made the root's picture, and per
// monitor (by its output's name) the picture drawn there with its options. Another program that
// sets a root picture of its own leaves the pixmap unnamed, which tells the state is stale. Pure;
// any thread.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/desktop_pictures.h"

namespace korvane::platform {

struct RootPictureState {
    struct Monitor {
        std::string url;
        DesktopPictureOptions options;
        bool operator==(const Monitor&) const = default;
    };

    std::uint64_t pixmap = 0;
    std::map<std::string, Monitor> monitors;

    bool operator==(const RootPictureState&) const = default;
};

// More than this is no state of the program's.
inline constexpr std::size_t kMaxRootPictureStateBytes = 64 * 1024;

std::string encodedRootPictureState(const RootPictureState& state);
// None for anything that does not read whole (another program's text, a state cut short).
std::optional<RootPictureState> decodedRootPictureState(std::string_view text);

}  // namespace korvane::platform
