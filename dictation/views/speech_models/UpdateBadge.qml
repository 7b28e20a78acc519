// The small orange capsule that says a newer version of a downloaded model is offered.
import QtQuick
import Korvane.Ui

Rectangle {
    implicitWidth: label.implicitWidth + 2 * Theme.spacingS
    implicitHeight: label.implicitHeight + 2 * Theme.spacingHairline
    radius: height / 2
    color: Theme.withAlpha(Theme.warning, 0.15)

    Text {
        id: label

        anchors.centerIn: parent
        text: qsTr("Update available")
        font.pixelSize: Theme.fontCaption2
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
        color: Theme.warning
    }
}
