// A borderless minus button that removes the row it stands in: "minus.circle.fill" in the
// secondary colour, greyed while disabled, "Remove" as its tip and accessible name, and `subject`
// (what the row lists) as its accessible description, so that a screen reader tells the rows'
// buttons apart; `removed` asks the page to remove.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

ToolButton {
    id: button

    property string subject

    signal removed

    flat: true
    padding: ThemeMetrics.spacingXxs
    Accessible.name: qsTr("Remove")
    Accessible.description: subject
    Accessible.onPressAction: button.removed()
    onClicked: button.removed()

    contentItem: SymbolIcon {
        symbol: "minus.circle.fill"
        size: ThemeType.fontBody
        color: ThemeColours.textSecondary
        opacity: button.enabled ? 1 : 0.4
    }

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: qsTr("Remove")
    }
}
