// The small orange capsule that marks the remote engines as a beta.
import QtQuick
import Korvane.Ui

Rectangle {
    implicitWidth: label.implicitWidth + 2 * ThemeMetrics.spacingS
    implicitHeight: label.implicitHeight + 3
    radius: height / 2
    color: ThemeColours.withAlpha(ThemeColours.warning, 0.15)

    Text {
        id: label

        anchors.centerIn: parent
        text: qsTr("Beta")
        font.pixelSize: ThemeType.fontCaption2
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: ThemeColours.warning
    }
}
