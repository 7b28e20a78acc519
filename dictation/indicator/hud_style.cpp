#include "dictation/indicator/hud_style.h"

namespace korvane {

HudColor HUDStyle::tint() const {
    if (editing)
        return {1.0, 0.78, 0.45};
    if (reminding)
        return {0.3, 0.6, 1.0};  // the reminders accent of the island views
    if (translating)
        return {0.8, 0.64, 1.0};
    if (cleanup)
        return {0.55, 0.93, 0.66};
    return {};
}

IslandNoticeTint HUDStyle::messageTint() const {
    if (editing)
        return IslandNoticeTint::edit;
    if (reminding)
        return IslandNoticeTint::reminder;
    if (translating)
        return IslandNoticeTint::translation;
    if (cleanup)
        return IslandNoticeTint::cleanup;
    return IslandNoticeTint::failure;
}

}  // namespace korvane
