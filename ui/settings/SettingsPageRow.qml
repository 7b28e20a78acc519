// A row that pushes a page of the settings window: the page's tinted tile, its title and, at the
// trailing end, its current value in the secondary colour (behind the warning triangle when it is
// a warning). `activated` asks the page's view model to push the page.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

ItemDelegate {
    id: row

    property string title
    property string symbol
    property color tint
    property string value
    property bool attention: false

    signal activated

    Layout.fillWidth: true
    padding: ThemeMetrics.spacingXs
    // Tab reaches the row (a click does not focus it), where a frame shows it; Space, Return or
    // Enter then press it.
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Link
    Accessible.name: row.value === "" ? row.title : row.title + ", " + row.value
    Accessible.onPressAction: row.activated()
    onClicked: row.activated()
    Keys.onReturnPressed: row.activated()
    Keys.onEnterPressed: row.activated()

    FocusFrame {
        inside: true
        cornerRadius: ThemeMetrics.radiusSmall
    }

    background: Rectangle {
        radius: ThemeMetrics.radiusSmall
        color: row.hovered ? ThemeColours.hoverFill : "transparent"
    }
    contentItem: RowLayout {
        spacing: SettingsWindowTheme.settingsPageRowSpacing

        SettingsTile {
            symbol: row.symbol
            tint: row.tint
            side: SettingsWindowTheme.settingsRowTileSide
            symbolSize: SettingsWindowTheme.settingsRowTileGlyph
        }
        Text {
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: SettingsWindowTheme.settingsPageRowValueGap
        }
        SymbolIcon {
            visible: row.attention
            symbol: "exclamationmark.triangle.fill"
            size: ThemeType.fontBody
            color: ThemeColours.warning
        }
        Text {
            text: row.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: ThemeType.fontBody
            color: row.attention ? ThemeColours.textPrimary : ThemeColours.textSecondary
        }
        SymbolIcon {
            symbol: "chevron.forward"
            size: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
}
