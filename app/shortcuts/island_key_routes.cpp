#include "app/shortcuts/island_key_routes.h"

#include <optional>

#include "dictation/hotkeys/hot_key_manager.h"
#include "island/actions/keys/island_keys.h"
#include "platform/input/key_codes.h"

namespace korvane::app {

namespace {

std::optional<IslandMenuKeyKind> menuKeyOf(std::int64_t keyCode) {
    namespace code = platform::key_code;
    switch (keyCode) {
        case code::upArrow:
            return IslandMenuKeyKind::up;
        case code::downArrow:
            return IslandMenuKeyKind::down;
        case code::leftArrow:
            return IslandMenuKeyKind::left;
        case code::rightArrow:
            return IslandMenuKeyKind::right;
        case code::tab:
            return IslandMenuKeyKind::tab;
        case code::returnKey:
        case code::keypadEnter:
            return IslandMenuKeyKind::returnKey;
        case code::space:
            return IslandMenuKeyKind::space;
        default:
            return std::nullopt;
    }
}

}  // namespace

IslandKeyRoutes::IslandKeyRoutes(HotKeyManager& hotKeys, IslandKeys& keys) : hotKeys_(hotKeys) {
    hotKeys_.escapeInterceptor = [&hotKeys, &keys] {
        // A dictation that Escape ends keeps it: the island's menu or page waits.
        if (hotKeys.shouldConsumeEscape && hotKeys.shouldConsumeEscape())
            return false;
        return keys.escape();
    };
    hotKeys_.menuKeyInterceptor = [&keys](std::int64_t keyCode, std::uint64_t flags) {
        const auto kind = menuKeyOf(keyCode);
        return kind && keys.menuKey(*kind, (flags & platform::modifier_flag::shift) != 0);
    };
    claims_ = keys.takesMenuKeys.subscribe(
        [&hotKeys](bool claimed) { hotKeys.setMenuKeysClaimed(claimed); }, /*callNow=*/true);
}

IslandKeyRoutes::~IslandKeyRoutes() {
    claims_.reset();
    hotKeys_.setMenuKeysClaimed(false);
    hotKeys_.menuKeyInterceptor = {};
    hotKeys_.escapeInterceptor = {};
}

}  // namespace korvane::app
