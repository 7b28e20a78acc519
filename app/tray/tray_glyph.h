#pragma once

// TrayGlyph: which of the two tray icons stands out on the panel the desktop shows it on: the
// light glyph (white microphone) on dark panels, the dark glyph on light ones. Plain C++, any
// thread.

#include "platform/display/desktop_appearance.h"
#include "tools/system/tray_menu/tray_activity.h"

namespace korvane::app {

enum class TrayGlyph { light, dark };

// The symbol (resources/symbol_map.json) the icon draws for `activity`.
const char* traySymbolFor(TrayActivity activity);

// Decides from what the desktop tells, the surest hint first:
// 1. the tray's own foreground colour: a light foreground means a dark panel;
// 2. desktops whose panel is dark whatever the theme (GNOME Shell, Cinnamon, Unity, Budgie,
//    Pantheon): the light glyph;
// 3. the widget theme the panel follows: a theme named "...dark..." gives the light glyph, any
//    other named theme the dark one;
// 4. nothing known: the light glyph, which suits the dark panels most desktops have.
TrayGlyph trayGlyphFor(const platform::PanelHints& hints);

}  // namespace korvane::app
