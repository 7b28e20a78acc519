// The small borderless button that puts a slider's setting back to its default.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

ToolButton {
    id: reset

    implicitWidth: ThemeType.fontBody + ThemeMetrics.spacingS
    implicitHeight: implicitWidth
    flat: true
    Accessible.name: qsTr("Reset to Default")
    Accessible.onPressAction: reset.clicked()
    contentItem: SymbolIcon {
        symbol: "arrow.counterclockwise"
        size: ThemeType.fontCaption
        color: reset.enabled ? ThemeColours.textSecondary : ThemeColours.textTertiary
    }

    HoverToolTip {
        control: reset
        hovering: reset.hovered
        text: qsTr("Reset to Default")
    }
}
