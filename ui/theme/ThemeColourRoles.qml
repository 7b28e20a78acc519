// ThemeColourRoles: the colours of the roles view models name (ui/theme_colour_roles.h): the
// island's meeting views' colours and the assistant panel's colours by base and opacity. Part of
// the program's look (ui/theme/), over ThemeColours. The one theme object that imports its own
// module, for those enums: a second singleton of Korvane.Ui doing so would depend on every other
// one and they on it, so nothing in the theme uses this one.
pragma Singleton

import QtQuick
// The colour roles and panel colours the view models name, registered from C++ in this module.
import Korvane.Ui

QtObject {
    // The meeting views' colours by the role their view models name (IslandMeetingColourRole).
    function islandMeetingColour(role) {
        return role === IslandMeetingColourRole.RecordingRed ? ThemeColours.islandRecordingRed
             : role === IslandMeetingColourRole.DimmedWhite ? Qt.rgba(1, 1, 1, 0.6)
             : ThemeColours.islandMeetingBlue
    }

    // A colour of the assistant panel as its view models give it: {base, opacity}, the base a
    // PanelColourBase.
    function panelColour(colour) {
        let base = ThemeColours.islandText
        if (colour.base === PanelColourBase.Black)
            base = ThemeColours.islandFill
        else if (colour.base === PanelColourBase.Accent)
            base = ThemeColours.assistantAccent
        else if (colour.base === PanelColourBase.StopRed)
            base = ThemeColours.stopRed
        return ThemeColours.withAlpha(base, colour.opacity)
    }

    // A tint of the first-run window by the role its view model names (OnboardingColourRole).
    function onboardingTint(tint) {
        return tint === OnboardingColourRole.Orange ? "#ff9500"
             : tint === OnboardingColourRole.Teal ? "#30b0c7"
             : tint === OnboardingColourRole.Cyan ? "#32ade6"
             : tint === OnboardingColourRole.Indigo ? "#5856d6"
             : tint === OnboardingColourRole.Red ? "#ff3b30"
             : tint === OnboardingColourRole.Purple ? "#af52de"
             : tint === OnboardingColourRole.Pink ? "#ff2d55"
             : tint === OnboardingColourRole.Mint ? "#00c7be"
             : tint === OnboardingColourRole.Graphite ? "#4d4d4d"
             : tint === OnboardingColourRole.White ? "#ffffff"
             : tint === OnboardingColourRole.Lavender ? Qt.rgba(0.8, 0.64, 1.0, 1)
             : tint === OnboardingColourRole.Leaf ? Qt.rgba(0.55, 0.93, 0.66, 1)
             : tint === OnboardingColourRole.Apricot ? Qt.rgba(1.0, 0.78, 0.45, 1)
             : "#007aff"
    }
}
