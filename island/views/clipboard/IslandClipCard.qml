// One clip of the Clipboard page's strip, regular (146 × 162) or compact (146 × 77): the kind,
// the body (text, link, picture, files or colour), the age and, on hover or while its menu is
// open, the Pin and More buttons. A click pastes or copies it (or only closes an open menu); a
// press that moves drags it out into another application. Assistive tools press it to paste or
// copy and find Pin (or Unpin) and More as its actions.
// From one card map of an IslandClipboardPageModel.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: card

    required property var entry
    required property IslandClipboardPageModel clipboard
    property bool compact: clipboard.compact
    readonly property real cardRadius: compact ? IslandClipboardLook.compactRadius : IslandClipboardLook.regularRadius
    readonly property real inset: compact ? IslandClipboardLook.compactPadding : IslandClipboardLook.regularPadding
    readonly property bool isImage: entry.kind === "image"
    // The corner buttons exist from the first hover or menu on.
    property bool buttonsMade: false
    readonly property bool wantsButtons: hovered || entry.menuOpen
    onWantsButtonsChanged: if (wantsButtons) buttonsMade = true
    // Asks the page to open this card's menu beside it.
    signal menuAsked()

    width: IslandClipboardLook.cardWidth
    height: compact ? IslandClipboardLook.compactHeight : IslandClipboardLook.regularHeight
    kind: IslandButtonStyle.Rounded
    cornerRadius: cardRadius
    Accessible.name: entry.accessibleName
    Accessible.description: clipboard.clickPastes ? qsTr("Click to paste") : qsTr("Click to copy")
    HoverToolTip {
        control: card
        hovering: card.hovered && !card.entry.menuOpen
        text: card.entry.help
        delay: 800
    }
    // The mouse reaches the drag source below; this is a screen reader's press, which uses the
    // clip even with a menu open.
    onClicked: clipboard.activate(entry.id)

    // The card's actions for assistive tools, which the pointer finds in its corner buttons.
    NamedAction {
        name: card.entry.pinned ? qsTr("Unpin") : qsTr("Pin")
        onTriggered: card.clipboard.togglePin(card.entry.id)
    }
    NamedAction {
        name: qsTr("More")
        onTriggered: card.menuAsked()
    }

    contentItem: Item {
        implicitWidth: IslandClipboardLook.cardWidth
        implicitHeight: card.height

        IslandCardBackground {
            anchors.fill: parent
            cornerRadius: card.cardRadius
        }

        // A compact picture fills the card behind a dark fade at its foot; made only for one.
        Loader {
            anchors.fill: parent
            active: card.compact && card.isImage

            sourceComponent: Item {
                clip: true

                IslandClipPicture {
                    anchors.fill: parent
                    entry: card.entry
                    fills: true
                    fillRadius: card.cardRadius
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 30
                    gradient: Gradient {
                        GradientStop { position: 0; color: ThemeColours.withAlpha(ThemeColours.islandFill, 0) }
                        GradientStop { position: 1; color: ThemeColours.withAlpha(ThemeColours.islandFill, 0.75) }
                    }
                }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: card.inset
            spacing: card.compact ? IslandClipboardLook.compactGap : IslandClipboardLook.regularGap

            // Regular: the kind above the body.
            Row {
                visible: !card.compact
                Layout.preferredHeight: 16
                spacing: IslandClipboardLook.smallGap

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: card.entry.kindSymbol
                    size: IslandClipboardLook.smallSymbol
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.entry.kindTitle
                    textFormat: Text.PlainText
                    font.pixelSize: IslandClipboardLook.captionFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.entry.pinned
                    symbol: "pin.fill"
                    size: IslandClipboardLook.smallSymbol - 1
                    weight: Font.DemiBold
                    color: IslandClipboardLook.amber
                }
            }

            IslandClipBody {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: !(card.compact && card.isImage)
                entry: card.entry
                compact: card.compact
                clipboard: card.clipboard
            }
            Item {
                visible: card.compact && card.isImage
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            // The foot: the age, and on compact cards the pin and the kind.
            Row {
                Layout.fillWidth: true
                Layout.preferredHeight: card.compact ? 12 : 16
                spacing: card.compact ? IslandClipboardLook.compactGap : IslandClipboardLook.smallGap

                // The application the copy came from, by its icon.
                Image {
                    id: sourceMark

                    anchors.verticalCenter: parent.verticalCenter
                    visible: (card.entry.sourceIcon || "") !== ""
                    width: visible ? (card.compact ? 12 : 16) : 0
                    height: width
                    source: card.entry.sourceIcon || ""
                    sourceSize.width: 2 * width
                    sourceSize.height: 2 * height
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (sourceMark.visible ? sourceMark.width + parent.spacing : 0)
                           - (card.compact ? kindMark.width + pinMark.width + 2 * parent.spacing : 0)
                    text: card.entry.age
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: card.compact ? IslandClipboardLook.smallCaptionFont : IslandClipboardLook.captionFont
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, card.compact && card.isImage ? 0.85 : 0.45)
                }
                SymbolIcon {
                    id: pinMark

                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.compact && card.entry.pinned
                    width: visible ? implicitWidth : 0
                    symbol: "pin.fill"
                    size: IslandClipboardLook.smallSymbol - 2
                    weight: Font.DemiBold
                    color: IslandClipboardLook.amber
                }
                SymbolIcon {
                    id: kindMark

                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.compact
                    width: visible ? implicitWidth : 0
                    symbol: card.entry.kindSymbol
                    size: IslandClipboardLook.smallSymbol - 1
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, card.isImage ? 0.85 : 0.4)
                }
            }
        }

        IslandDragSource {
            anchors.fill: parent
            operations: Qt.CopyAction
            offer: function (point, bounds) {
                return card.clipboard.dragOffer(card.entry.id, point.x, point.y, bounds.width,
                                                bounds.height)
            }
            onPressedChanged: down => card.clipboard.pressCard(card.entry.id, down)
            onClicked: card.clipboard.click(card.entry.id)
            onBegan: card.clipboard.dragBegan()
            onEnded: performed => card.clipboard.dragEnded(performed)
            onRefused: card.clipboard.dragRefused()
        }

        // The menu's card wears a faint border.
        Rectangle {
            anchors.fill: parent
            visible: card.entry.menuOpen
            radius: card.cardRadius
            color: "transparent"
            border.width: 1
            border.color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.35)
        }

        // The Pin and More buttons, made as the pointer first comes or the menu opens, and kept.
        Loader {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: card.compact ? IslandClipboardLook.smallGap : IslandClipboardLook.regularGap
            active: card.buttonsMade || card.wantsButtons
            opacity: card.hovered || card.entry.menuOpen ? 1 : 0
            visible: opacity > 0
            enabled: card.hovered || card.entry.menuOpen

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.OutQuad
                }
            }

            sourceComponent: Row {
                spacing: IslandClipboardLook.compactGap

                // The pointer's; assistive tools find them as the card's actions.
                IslandClipHoverButton {
                    Accessible.ignored: true
                    title: card.entry.pinned ? qsTr("Unpin") : qsTr("Pin")
                    symbol: card.entry.pinned ? "pin.fill" : "pin"
                    active: card.entry.pinned
                    diameter: card.compact ? 20 : 22
                    onClicked: card.clipboard.togglePin(card.entry.id)
                }
                IslandClipHoverButton {
                    Accessible.ignored: true
                    title: qsTr("More")
                    symbol: "ellipsis"
                    active: card.entry.menuOpen
                    diameter: card.compact ? 20 : 22
                    onClicked: card.menuAsked()
                }
            }
        }
    }
}
