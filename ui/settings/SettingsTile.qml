// A settings symbol on a small rounded tile filled with a gradient of its tint: the sidebar's pane
// tiles and the page rows' symbols. Decorative: the row beside it names the place.
import QtQuick
import Korvane.Ui

Rectangle {
    id: tile

    property string symbol
    property color tint
    property int side: SettingsWindowTheme.settingsTileSide
    property int symbolSize: SettingsWindowTheme.settingsTileGlyph

    implicitWidth: side
    implicitHeight: side
    radius: SettingsWindowTheme.settingsTileRadius
    gradient: Gradient {
        GradientStop {
            position: 0
            color: SettingsWindowTheme.settingsTileTop(tile.tint)
        }
        GradientStop {
            position: 1
            color: tile.tint
        }
    }
    Accessible.ignored: true

    SymbolIcon {
        anchors.centerIn: parent
        symbol: tile.symbol
        size: tile.symbolSize
        color: ThemeColours.onAccent
    }
}
