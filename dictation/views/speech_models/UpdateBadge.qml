// The small orange capsule that says a newer version of a downloaded model is offered.
import QtQuick
import Korvane.Ui

Rectangle {
    implicitWidth: label.implicitWidth + 2 * ThemeMetrics.spacingS
    implicitHeight: label.implicitHeight + 2 * ThemeMetrics.spacingHairline
    radius: height / 2
    color: ThemeColours.withAlpha(ThemeColours.warning, 0.15)

    Text {
        id: label

        anchors.centerIn: parent
        text: qsTr("Update available")
        font.pixelSize: ThemeType.fontCaption2
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: ThemeColours.warning
    }
}
