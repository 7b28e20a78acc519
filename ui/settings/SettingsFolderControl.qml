// A folder setting: the folder's icon at 16 by 16, its name as the file manager shows it
// (truncated in the middle) and "Choose…"; `choose` asks the page to open the folder chooser.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: control

    property string folderName
    // The folder's icon address; empty: the folder symbol.
    property string icon

    signal choose

    spacing: SettingsWindowTheme.settingsFolderSpacing

    Item {
        implicitWidth: SettingsWindowTheme.settingsFolderIcon
        implicitHeight: SettingsWindowTheme.settingsFolderIcon
        Accessible.ignored: true

        Image {
            anchors.fill: parent
            visible: control.icon !== ""
            source: control.icon
            sourceSize.width: 2 * SettingsWindowTheme.settingsFolderIcon
            sourceSize.height: 2 * SettingsWindowTheme.settingsFolderIcon
            asynchronous: true
        }
        SymbolIcon {
            anchors.centerIn: parent
            visible: control.icon === ""
            symbol: "folder"
            size: SettingsWindowTheme.settingsFolderIcon
            color: ThemeColours.textSecondary
        }
    }
    Text {
        Layout.fillWidth: true
        text: control.folderName
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        maximumLineCount: 1
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
    }
    PushButton {
        text: qsTr("Choose…")
        onClicked: control.choose()
    }
}
