// The Displays widget on Home: its header (the kind's symbol and title), then the displays that
// are on with a brightness slider each: on a medium tile up to three rows of glyph, slider and
// percentage; on a small tile the display under the pointer (else the first) with its percentage
// large, its slider and its name. It reads the displays again once a second while it shows.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandDisplaysWidgetModel.
    required property var face
    property bool medium: false
    readonly property var shown: face.chosen >= 0 ? face.rows[face.chosen] : null

    Timer {
        interval: 1000
        repeat: true
        running: layout.visible
        onTriggered: layout.face.refresh()
    }

    Column {
        anchors.fill: parent
        anchors.margins: IslandHomeTheme.widgetPadding
        spacing: ThemeMetrics.spacingS

        IslandWidgetHeader {
            width: parent.width
            symbol: layout.face.symbol
            tint: layout.face.tint
            title: layout.face.title
        }

        // Medium: a row per display, the first three.
        Column {
            visible: layout.medium
            width: parent.width
            spacing: IslandHomeTheme.displayWidgetRowGap

            Repeater {
                model: layout.medium ? layout.face.rows.slice(0, 3) : []

                Row {
                    id: displayRow

                    required property var modelData
                    required property int index

                    width: parent.width
                    spacing: ThemeMetrics.spacingS

                    SymbolIcon {
                        id: displayGlyph

                        anchors.verticalCenter: parent.verticalCenter
                        width: IslandHomeTheme.displayWidgetGlyph
                        symbol: displayRow.modelData.symbol
                        size: ThemeType.fontCaption
                        weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                        Accessible.ignored: true

                        HoverHandler {
                            id: glyphHover
                        }

                        HoverToolTip {
                            control: displayGlyph
                            hovering: glyphHover.hovered
                            text: displayRow.modelData.name
                        }
                    }
                    IslandBrightnessSlider {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - IslandHomeTheme.displayWidgetGlyph
                               - IslandHomeTheme.displayWidgetPercent - 2 * parent.spacing
                        height: IslandHomeTheme.displayWidgetSlider
                        value: displayRow.modelData.level
                        hasValue: displayRow.modelData.hasLevel
                        isEnabled: displayRow.modelData.adjustable
                        label: displayRow.modelData.sliderName
                        valueText: displayRow.modelData.percent
                        onChangeRequested: level => layout.face.setLevel(displayRow.index, level)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: IslandHomeTheme.displayWidgetPercent
                        horizontalAlignment: Text.AlignRight
                        text: displayRow.modelData.percent
                        textFormat: Text.PlainText
                        color: ThemeColours.islandText
                        font.pixelSize: IslandHomeTheme.widgetCaption
                        font.weight: Font.DemiBold
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    // Small: the one display at the bottom.
    Column {
        visible: !layout.medium && layout.shown !== null
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.widgetPadding
        spacing: ThemeMetrics.spacingXs

        Text {
            text: layout.shown ? layout.shown.percent : ""
            textFormat: Text.PlainText
            color: ThemeColours.islandText
            font.pixelSize: IslandHomeTheme.widgetValue
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        IslandBrightnessSlider {
            width: parent.width
            height: IslandHomeTheme.displayWidgetSmallSlider
            value: layout.shown ? layout.shown.level : 0
            hasValue: layout.shown !== null && layout.shown.hasLevel
            isEnabled: layout.shown !== null && layout.shown.adjustable
            label: layout.shown ? layout.shown.sliderName : ""
            valueText: layout.shown ? layout.shown.percent : ""
            onChangeRequested: level => layout.face.setLevel(layout.face.chosen, level)
        }
        Text {
            width: parent.width
            text: layout.shown ? layout.shown.name : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: IslandHomeTheme.widgetCaptionColor
            font.pixelSize: IslandHomeTheme.widgetCaption
            font.weight: Font.Medium
        }
    }
}
