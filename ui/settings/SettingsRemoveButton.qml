// A borderless minus button that removes the row it stands in; `removed` asks the page to remove.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

ToolButton {
    id: button

    signal removed

    flat: true
    padding: ThemeMetrics.spacingXxs
    Accessible.name: qsTr("Remove")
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
