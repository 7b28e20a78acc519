// A picture of the chat whose image is not at hand: "Screenshot" while it is being read back,
// "Screenshot (not saved)" otherwise, with the remove button off its top-trailing corner.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

Item {
    id: missing

    property string label
    signal removed

    implicitWidth: row.implicitWidth + 2 * ThemeMetrics.spacingL
    implicitHeight: 30

    Rectangle {
        anchors.fill: parent
        radius: ThemeMetrics.radiusMedium
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)
    }
    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingS

        SymbolIcon {
            symbol: "camera.viewfinder"
            size: AssistantAskBarTheme.warningFont
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
        }
        Text {
            text: missing.label
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            font.pixelSize: AssistantAskBarTheme.warningFont
            font.weight: Font.DemiBold
        }
    }
    IslandRemoveButton {
        x: parent.width - width + ThemeMetrics.spacingM
        y: -ThemeMetrics.spacingM
        label: qsTr("Remove Image")
        onClicked: missing.removed()
    }
}
