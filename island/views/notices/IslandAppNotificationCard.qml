// Another program's notification mirrored in the island: its icon (or a badge), the sender, and
// the title, subtitle and body, each line set right to left where its own text reads so. A close
// button fades in over the top trailing corner while the pointer is on the card. A different
// notification cross-fades in; new texts for the same one update in place. A screen reader finds
// each text line under the notice's button, and the card's Close as an action there.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property IslandNoticeViewModel notice

    Accessible.ignored: true

    // "Close" for assistive tools, which the pointer finds in the card's corner.
    NamedAction {
        name: qsTr("Close")
        onTriggered: card.notice.dismiss()
    }

    HoverHandler {
        id: pointer
    }

    Item {
        id: face

        // The notification shown; a new one in its place fades the card out and in again.
        property string shownID: card.notice.notificationID
        property string previousID: ""

        anchors.fill: parent
        anchors.leftMargin: IslandNoticeViewLook.cardSidePadding
        anchors.rightMargin: IslandNoticeViewLook.cardSidePadding
        anchors.topMargin: IslandNoticeViewLook.cardTopPadding
        anchors.bottomMargin: IslandNoticeViewLook.cardBottomPadding

        onShownIDChanged: {
            if (previousID !== "")
                crossFade.restart()
            previousID = shownID
        }

        SequentialAnimation {
            id: crossFade

            NumberAnimation {
                target: face
                property: "opacity"
                from: 0.3
                to: 1
                duration: ThemeMotion.islandLeaveFade
            }
        }

        Row {
            width: parent.width
            spacing: IslandNoticeViewLook.bannerSpacing

            Item {
                width: IslandNoticeViewLook.glyphSize
                height: IslandNoticeViewLook.glyphSize

                Image {
                    anchors.fill: parent
                    visible: String(card.notice.appIcon) !== ""
                    source: card.notice.appIcon
                    sourceSize.width: 2 * IslandNoticeViewLook.glyphSize
                    sourceSize.height: 2 * IslandNoticeViewLook.glyphSize
                    smooth: true
                    mipmap: true
                    asynchronous: true
                }
                IslandBannerGlyph {
                    anchors.fill: parent
                    visible: String(card.notice.appIcon) === ""
                    symbol: "app.badge.fill"
                    tint: card.notice.circleColor
                    foreground: ThemeColours.islandText
                }
            }

            Column {
                width: parent.width - IslandNoticeViewLook.glyphSize - IslandNoticeViewLook.bannerSpacing
                spacing: IslandNoticeViewLook.cardLineSpacing

                Text {
                    width: parent.width - IslandNoticeViewLook.senderTrailingRoom
                    height: IslandNoticeViewLook.senderHeight
                    text: card.notice.appName
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.senderOpacity)
                    font.pixelSize: IslandNoticeViewLook.senderFontSize
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    visible: text !== ""
                    text: card.notice.title
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: ThemeColours.islandText
                    font.pixelSize: IslandNoticeViewLook.titleFontSize
                    font.weight: Font.DemiBold
                    horizontalAlignment: card.notice.titleRightToLeft ? Text.AlignRight
                                                                      : Text.AlignLeft
                    LayoutMirroring.enabled: card.notice.titleRightToLeft
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    visible: text !== ""
                    text: card.notice.subtitle
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.subtitleOpacity)
                    font.pixelSize: IslandNoticeViewLook.cardLineFontSize
                    font.weight: Font.DemiBold
                    horizontalAlignment: card.notice.subtitleRightToLeft ? Text.AlignRight
                                                                         : Text.AlignLeft
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    width: parent.width
                    visible: card.notice.bodyLines > 0
                    text: card.notice.body
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.bodyOpacity)
                    font.pixelSize: IslandNoticeViewLook.cardLineFontSize
                    horizontalAlignment: card.notice.bodyRightToLeft ? Text.AlignRight
                                                                     : Text.AlignLeft
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: Math.max(card.notice.bodyLines, 1)
                }
            }
        }
    }

    // The close button, there only while the pointer is on the card.
    IslandButton {
        id: close

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: IslandNoticeViewLook.closeTrailingInset
        anchors.topMargin: IslandNoticeViewLook.closeTopInset
        kind: IslandButtonStyle.Tool
        visible: opacity > 0
        enabled: pointer.hovered
        opacity: pointer.hovered ? 1 : 0
        // The pointer's: assistive tools find it as the card's action.
        Accessible.ignored: true
        Accessible.name: qsTr("Close")
        onClicked: card.notice.dismiss()

        Behavior on opacity {
            NumberAnimation {
                duration: IslandNoticeViewLook.hoverFade
                easing.type: Easing.OutQuad
            }
        }

        contentItem: Rectangle {
            implicitWidth: IslandNoticeViewLook.closeSize
            implicitHeight: IslandNoticeViewLook.closeSize
            radius: width / 2
            color: IslandNoticeViewLook.closeFill

            SymbolIcon {
                anchors.centerIn: parent
                symbol: "xmark"
                size: IslandNoticeViewLook.closeFontSize
                weight: Font.Bold
                color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.closeSymbolOpacity)
            }
        }

        HoverToolTip {
            control: close
            hovering: close.hovered
            text: qsTr("Close")
        }
    }
}
