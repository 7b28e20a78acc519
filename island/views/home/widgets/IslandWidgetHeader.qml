// The heading row of a Home widget that lays out its own body (the larger widgets, the Up Next
// card): its kind's symbol at 13 in its tint, centred in a column 16 wide, its title in the
// widget title's look 6 after that column on up to two lines (shrinking to 85 % before it is cut
// at the end past them), and the widget's accessory, if any, at the row's end, at least 2 past
// the gaps of 6 after the title.
// One element for assistive tools, named by the title. Laid out by hand: a title that wraps in a
// layout would lay the row out again at each line it takes.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: header

    property string symbol
    property color tint: ThemeColours.islandText
    property string title
    // What stands at the row's end (a badge, a count); nothing by default.
    default property alias accessory: end.data
    readonly property bool hasAccessory: end.childrenRect.width > 0

    implicitHeight: Math.max(icon.implicitHeight, titleText.height, end.height)
    Accessible.role: Accessible.StaticText
    Accessible.name: title

    Item {
        id: iconColumn

        anchors.verticalCenter: parent.verticalCenter
        width: IslandHomeTheme.headerIconWidth
        height: icon.implicitHeight
        Accessible.ignored: true

        SymbolIcon {
            id: icon

            anchors.centerIn: parent
            symbol: header.symbol
            size: IslandHomeTheme.headerIcon
            weight: Font.DemiBold
            color: header.tint
        }
    }
    IslandWidgetShrinkingText {
        id: titleText

        anchors.verticalCenter: parent.verticalCenter
        x: iconColumn.width + ThemeMetrics.spacingS
        // All the room the accessory leaves (the title stands at the leading edge of it).
        room: Math.max(0, header.width - x
                          - (header.hasAccessory ? end.width + 2 * ThemeMetrics.spacingS
                                                   + IslandHomeTheme.headerAccessoryGap
                                                 : 0))
        text: header.title
        fullPixelSize: IslandHomeTheme.widgetTitle
        shrink: IslandHomeTheme.widgetCaptionShrink
        font.weight: Font.DemiBold
        color: IslandHomeTheme.widgetTitleColor
        Accessible.ignored: true
    }
    Item {
        id: end

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
