// The attendee chips field for the view registry: over a list of names the registry keeps, on the
// settings window's surface, as wide as the settings page gives it.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: preview

    required property AttendeeNames viewModel

    color: ThemeColours.windowBackground

    AttendeeChipsField {
        x: ThemeMetrics.spacingL
        y: ThemeMetrics.spacingL
        width: preview.width - 2 * ThemeMetrics.spacingL
        names: preview.viewModel
        prompt: qsTr("e.g. Maya (design lead), Tom (backend), Priya (PM)")
    }
}
