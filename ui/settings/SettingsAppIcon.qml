// A program's icon at 18 by 18, or the dashed program symbol when the desktop has no icon for it.
import QtQuick
import Korvane.Ui

Item {
    id: appIcon

    // The icon's address as the page's view model found it; empty: none.
    property string icon

    implicitWidth: SettingsWindowTheme.settingsAppIcon
    implicitHeight: SettingsWindowTheme.settingsAppIcon
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        visible: appIcon.icon !== ""
        source: appIcon.icon
        sourceSize.width: 2 * SettingsWindowTheme.settingsAppIcon
        sourceSize.height: 2 * SettingsWindowTheme.settingsAppIcon
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    SymbolIcon {
        anchors.centerIn: parent
        visible: appIcon.icon === ""
        symbol: "app.dashed"
        size: SettingsWindowTheme.settingsFolderIcon
        color: ThemeColours.textSecondary
    }
}
