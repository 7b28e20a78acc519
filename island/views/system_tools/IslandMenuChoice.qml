// A choice of a tool menu (a keep-awake or keyboard-lock length, "Clean Screen", "Stay Active"):
// its title in the 13-point semibold system font, after a symbol when it has one, on a 32-point
// rounded rectangle of radius 9; black on the tool's tint while selected, white on white at 9 %
// otherwise. A stretched choice centres its title in the width it is given; one that is not keeps
// its natural width. Assistive tools read it as selected while it is.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: choice

    property string title
    // Empty: the title alone.
    property string symbol
    property bool selected: false
    // The fill while selected, and the text colours.
    property color tint: ThemeColours.islandText
    property color selectedText: ThemeColours.islandFill
    // The smallest the title may shrink to, as a share of its size.
    property real shrink: symbol === "" ? 0.7 : 0.8
    // A stretched choice fits its title in the width it is given; one that is not keeps the
    // title's natural width.
    property bool stretches: true
    // The title's room: the choice's width less its insets and the symbol with its gap.
    readonly property real titleRoom: width - (symbol === "" ? 4 : 20 + 12 + 7)

    kind: IslandButtonStyle.Rounded
    cornerRadius: ThemeMetrics.radiusTile
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Rectangle {
        implicitWidth: label.implicitWidth + (choice.symbol === "" ? 0 : 20)
        implicitHeight: 32
        radius: ThemeMetrics.radiusTile
        color: choice.selected ? choice.tint : ThemeColours.withAlpha(ThemeColours.islandText, 0.09)

        Row {
            id: label

            anchors.centerIn: parent
            spacing: choice.symbol === "" ? 0 : ThemeMetrics.islandToolMenuLabelGap

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: choice.symbol !== ""
                symbol: choice.symbol
                size: 12
                weight: Font.Bold
                color: words.color
            }
            Text {
                id: words

                anchors.verticalCenter: parent.verticalCenter
                width: choice.stretches ? Math.max(0, Math.min(implicitWidth, choice.titleRoom))
                                        : implicitWidth
                text: choice.title
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: choice.selected ? choice.selectedText : ThemeColours.islandText
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(ThemeType.fontBody * choice.shrink)
                elide: Text.ElideRight
            }
        }
    }
}
