#include "island/home/widgets/system_tools/island_timed_session_widget_faces.h"

#include <algorithm>
#include <chrono>

#include "core/localized.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

// The value of a running session: what is left of it, or infinity without an end.
void showTimeLeft(IslandWidgetFace& face, const std::optional<WallTime>& endsAt, WallTime now,
                  std::string_view locale) {
    if (!endsAt) {
        face.valueSymbol = "infinity";
        return;
    }
    const double left = std::chrono::duration<double>(*endsAt - now).count();
    face.value = narrowDurationText(std::max(left, 0.0), locale);
}

}  // namespace

IslandWidgetFace islandKeepAwakeWidgetFace(const std::optional<KeepAwakeSession>& session,
                                           bool keepsActive, WallTime now,
                                           std::string_view locale) {
    IslandWidgetFace face;
    face.buttonSymbol = "power";
    face.buttonOn = session.has_value();
    if (!session) {
        face.symbol = "cup.and.saucer";
        face.value = localized("IslandKeepAwakeWidget", "Off");
        face.tone = IslandWidgetFace::Tone::dim;
        face.buttonLabel = localized("IslandKeepAwakeWidget", "Keep Awake");
        face.accessibilityValue = face.value;
        return face;
    }
    face.symbol = "cup.and.saucer.fill";
    showTimeLeft(face, session->endsAt, now, locale);
    if (keepsActive)
        face.caption = localized("IslandKeepAwakeWidget", "Showing you as active");
    else if (!session->endsAt)
        face.caption = localized("IslandKeepAwakeWidget", "Until Stopped");
    face.buttonLabel = localized("IslandKeepAwakeWidget", "Stop");
    face.accessibilityValue = face.value.empty() ? face.caption : face.value;
    return face;
}

IslandWidgetFace islandKeyboardLockWidgetFace(const std::optional<KeyboardLockSession>& session,
                                              WallTime now, std::string_view locale) {
    IslandWidgetFace face;
    face.symbol = "keyboard";
    face.buttonOn = session.has_value();
    if (!session) {
        face.value = localized("IslandKeyboardLockWidget", "Off");
        face.tone = IslandWidgetFace::Tone::dim;
        face.buttonSymbol = "lock.fill";
        face.buttonLabel = localized("IslandKeyboardLockWidget", "Lock Keyboard");
        face.accessibilityValue = face.value;
        return face;
    }
    showTimeLeft(face, session->timed.endsAt, now, locale);
    if (!session->timed.endsAt)
        face.caption = localized("IslandKeyboardLockWidget", "Until Unlocked");
    face.buttonSymbol = "lock.open.fill";
    face.buttonLabel = localized("IslandKeyboardLockWidget", "Unlock Keyboard");
    face.accessibilityValue = face.value.empty() ? face.caption : face.value;
    return face;
}

}  // namespace korvane
