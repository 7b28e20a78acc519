#pragma once

// The colour roles view models name and ThemeColourRoles turns into colours, as QML compares them:
// the island's meeting views' colours (ThemeColourRoles.islandMeetingColour) and the base colours
// of the assistant panel (ThemeColourRoles.panelColour). They sit beside the theme, below the views
// that name them, and reach QML in Korvane.Ui.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

// IslandMeetingColourRole.MeetingBlue, ...: the meeting views' blue, the red of live recording
// marks and white at 60%.
namespace IslandMeetingColourRole {
Q_NAMESPACE
QML_ELEMENT

enum Role { MeetingBlue, RecordingRed, DimmedWhite };
Q_ENUM_NS(Role)
}  // namespace IslandMeetingColourRole

// PanelColourBase.White, ...: the base colours of the assistant panel, which an opacity tints
// (ThemeColourRoles.panelColour): white, black, the assistant's accent and the red of Stop.
namespace PanelColourBase {
Q_NAMESPACE
QML_ELEMENT

enum Base { White, Black, Accent, StopRed };
Q_ENUM_NS(Base)
}  // namespace PanelColourBase

// OnboardingColourRole.Orange, ...: the tints of the first-run window's row icons and page tiles.
namespace OnboardingColourRole {
Q_NAMESPACE
QML_ELEMENT

// Mint to Apricot serve the tour's films: the ask film's accent, the island demo's dark grey, and
// the light strips of the mock island (white, lavender, leaf green, apricot).
enum Tint {
    Orange,
    Blue,
    Teal,
    Cyan,
    Indigo,
    Red,
    Purple,
    Pink,
    Mint,
    Graphite,
    White,
    Lavender,
    Leaf,
    Apricot
};
Q_ENUM_NS(Tint)
}  // namespace OnboardingColourRole

}  // namespace korvane
