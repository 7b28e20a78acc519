// A translation: the target language over the translated text (scrolling when it is taller than
// its block, right to left for a language written so) and the original below it, with a copy
// button that shows "Copied" for a while after each copy, and a close button.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property IslandNoticeViewModel notice

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Translation")

    Column {
        anchors.fill: parent
        anchors.leftMargin: IslandNoticeViewLook.cardSidePadding
        anchors.rightMargin: IslandNoticeViewLook.cardSidePadding
        anchors.topMargin: IslandNoticeViewLook.translationTopPadding
        anchors.bottomMargin: IslandNoticeViewLook.cardBottomPadding
        spacing: IslandNoticeViewLook.translationSpacing

        Item {
            width: parent.width
            height: IslandNoticeViewLook.translationHeaderHeight

            Row {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - buttons.width - IslandNoticeViewLook.trailingMinimumGap
                spacing: IslandNoticeViewLook.translationSpacing

                SymbolIcon {
                    id: globe

                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "globe"
                    size: IslandNoticeViewLook.translationHeaderFontSize
                    weight: Font.DemiBold
                    color: IslandNoticeViewLook.lavender
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - globe.width - IslandNoticeViewLook.translationSpacing
                    text: card.notice.languageText
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.languageOpacity)
                    font.pixelSize: IslandNoticeViewLook.translationHeaderFontSize
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            Row {
                id: buttons

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: IslandNoticeViewLook.translationSpacing

                IslandCapsuleButton {
                    // Copy and Copied change the capsule's width on a spring of 0.18 s.
                    property real shownWidth: implicitWidth

                    anchors.verticalCenter: parent.verticalCenter
                    width: shownWidth
                    title: card.notice.copied ? qsTr("Copied") : qsTr("Copy")
                    symbol: card.notice.copied ? "checkmark" : "doc.on.doc"
                    onClicked: card.notice.copyTranslation()

                    Behavior on shownWidth {
                        NumberAnimation {
                            duration: ThemeMotion.spring018.duration
                            easing: ThemeMotion.spring018.easing
                        }
                    }
                }
                IslandRoundButton {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "xmark"
                    diameter: IslandNoticeViewLook.roundButtonSize
                    help: qsTr("Close")
                    onClicked: card.notice.dismiss()
                }
            }
        }

        Flickable {
            width: parent.width
            height: card.notice.translationHeight
            contentHeight: translated.height
            interactive: card.notice.scrolls
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: card.notice.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            Text {
                id: translated

                width: parent.width
                text: card.notice.translation
                textFormat: Text.PlainText
                color: ThemeColours.islandText
                font.pixelSize: IslandNoticeViewLook.translationFontSize
                wrapMode: Text.Wrap
                horizontalAlignment: card.notice.translationRightToLeft ? Text.AlignRight
                                                                        : Text.AlignLeft
            }
        }

        Text {
            width: parent.width
            height: card.notice.originalHeight
            visible: card.notice.originalHeight > 0
            text: card.notice.original
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.originalOpacity)
            font.pixelSize: IslandNoticeViewLook.originalFontSize
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            Accessible.name: qsTr("Original")
            Accessible.description: text
        }
    }
}
