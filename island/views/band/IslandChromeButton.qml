// A small control of the open island's band (a page tab, the pin, the screen-sharing eye, the
// settings gear): its symbol in 13-point semibold, in a square of `size`, over a circle of the
// state's colour (none for the gear), in a frame as tall as its clickable strip, all of which
// takes the click. The island's tab button style tracks the hover; the symbol's colour follows it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    required property IslandChromeButtonModel viewModel
    // The side of the button's square; the band sets a smaller one when it is short of room.
    property real size: IslandChromeLook.bandButtonSize

    kind: IslandButtonStyle.Tab
    implicitWidth: size
    implicitHeight: viewModel.stripHeight

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.viewModel.shownTip
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.role: Accessible.Button
    Accessible.name: viewModel.accessibleName
    Accessible.description: viewModel.accessibleValue
    Accessible.selected: viewModel.selected
    Accessible.checkable: viewModel.checkable
    Accessible.checked: viewModel.checked

    onClicked: viewModel.click()

    contentItem: Item {
        implicitWidth: button.size
        implicitHeight: button.viewModel.stripHeight

        Rectangle {
            anchors.centerIn: parent
            width: button.size
            height: button.size
            radius: width / 2
            visible: button.viewModel.hasCircle
            color: button.viewModel.circleColor
        }

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.viewModel.symbol
            size: IslandChromeLook.bandFontSize
            weight: Font.DemiBold
            color: tint.color

            IslandHoverColor {
                id: tint

                resting: button.viewModel.restingColor
                hovered: button.viewModel.hoveredColor
            }
        }

        // The unread count over the top trailing corner of the square, 5 points out and 2 up;
        // clicks reach the button.
        Rectangle {
            readonly property real squareTop: (parent.height - button.size) / 2

            visible: button.viewModel.badge !== ""
            x: (parent.width + button.size) / 2 - width + ThemeMetrics.spacingXs + 1
            y: squareTop - ThemeMetrics.spacingXxs
            width: Math.max(IslandNotificationsLook.badgeMinimumSize,
                            badgeText.implicitWidth + 2 * IslandNotificationsLook.badgePadding)
            height: IslandNotificationsLook.badgeMinimumSize
            radius: height / 2
            color: IslandNotificationsLook.badgeRed
            border.width: IslandNotificationsLook.badgeRing
            border.color: ThemeColours.islandFill
            Accessible.ignored: true

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: button.viewModel.badge
                color: ThemeColours.islandText
                font.pixelSize: IslandNotificationsLook.badgeFontSize
                font.weight: Font.Bold
            }
        }
    }
}
