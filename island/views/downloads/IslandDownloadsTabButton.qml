// The band's Downloads button: the ring while downloads run, else the down-arrow symbol (dimmed
// at rest, brighter under the pointer, white while the page shows); a white circle behind it
// while the page shows; an accent dot at its top corner when files arrived while the page was
// away. Clicking shows the Downloads page, also when it shows already.
// The content item carries ids and so is made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // A band item of the view model: id, tab, tool, symbol, title, selected.
    required property var item
    required property real size
    required property IslandDownloadActivityModel activity

    kind: IslandButtonStyle.Tab
    Accessible.name: qsTr("Downloads")
    Accessible.description: activity.accessibilityValue
    Accessible.checkable: true
    Accessible.checked: item.selected
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.activity.helpText
        delay: 500
        clearOf: button.tipClearOf
    }

    contentItem: Item {
        implicitWidth: button.size
        implicitHeight: button.size

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.item.selected ? IslandDownloadsTheme.buttonSelected : "transparent"
        }

        IslandDownloadRing {
            anchors.centerIn: parent
            visible: button.activity.running
            activity: button.activity
            diameter: button.size - 8
            lineWidth: 1.75
        }

        IslandSymbol {
            anchors.centerIn: parent
            visible: !button.activity.running
            symbol: "arrow.down.circle"
            size: 13
            weight: Font.DemiBold
            color: button.item.selected ? ThemeColours.islandText : tint.color

            IslandHoverColor {
                id: tint

                resting: ThemeColours.islandSymbolResting
                hovered: ThemeColours.islandSymbolHovered
            }
        }

        Rectangle {
            visible: button.activity.hasNew && !button.item.selected
            x: parent.width - width + 1
            y: 2
            width: IslandDownloadsTheme.newDot
            height: IslandDownloadsTheme.newDot
            radius: width / 2
            color: IslandDownloadsTheme.accent
            border.color: IslandDownloadsTheme.dotEdge
            border.width: 1.5
        }
    }
}
