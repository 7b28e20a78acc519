// One black screen-cleaning panel: the cleaning guide in its middle, faded out while the keyboard
// is quiet; while Escape is held it says to keep holding, and after a hold let go too early it
// says to hold longer.
import QtQuick
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Rectangle {
    id: panel

    required property ScreenCleaningViewModel viewModel

    implicitWidth: 1024
    implicitHeight: 640
    color: Theme.cleaningFill

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.spacingXl
        opacity: panel.viewModel.showsGuide ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.cleaningGuideFadeMs
            }
        }

        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            symbol: "sparkles"
            size: Theme.cleaningSymbolSize
            color: Theme.cleaningTextSecondary
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Clean your screen and keyboard")
            font.pixelSize: Theme.fontTitle
            font.weight: Font.DemiBold
            color: Theme.cleaningText
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: panel.viewModel.escapeHeld ? qsTr("Keep holding Esc…")
                : panel.viewModel.letGoEarly ? qsTr("Hold Esc a little longer to finish.")
                : qsTr("The keyboard is locked. Hold Esc to finish.")
            font.pixelSize: Theme.fontBody
            color: Theme.cleaningTextSecondary
        }
    }
}
