// The Emoji page's toolbar: the search field, as wide as the rest leaves it, then the category
// buttons (or, while the skin-tone menu is open, the six tones), a separator and the skin-tone
// button.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: toolbar

    property IslandEmojiPageModel emoji

    IslandTypingSearchField {
        anchors.left: parent.left
        width: Math.max(IslandEmojiLook.searchMinimumWidth,
                        parent.width - bar.width - IslandEmojiLook.toolbarSpacing)
        height: parent.height
        typing: toolbar.emoji !== null && toolbar.emoji.typing
        refused: toolbar.emoji !== null && toolbar.emoji.refused
        query: toolbar.emoji ? toolbar.emoji.query : ""
        placeholder: toolbar.emoji ? toolbar.emoji.placeholder : ""
        showsClear: toolbar.emoji !== null && toolbar.emoji.showsClear
        help: toolbar.emoji ? toolbar.emoji.searchHelp : ""
        accent: IslandEmojiLook.accent
        accessibleName: qsTr("Search Emoji")
        onRequestTyping: toolbar.emoji.requestTyping()
        onClearQuery: toolbar.emoji.clearQuery()
    }

    // A category's button, or a skin tone's in the tone menu.
    component TabButton: IslandButton {
        id: button

        required property var modelData
        required property bool tone

        anchors.verticalCenter: parent.verticalCenter
        kind: IslandButtonStyle.Tab
        HoverToolTip {
            control: button
            hovering: button.hovered
            text: button.modelData.title
            delay: 0
        }
        Accessible.name: modelData.title
        Accessible.checkable: true
        Accessible.checked: modelData.selected
        onClicked: tone ? toolbar.emoji.chooseTone(modelData.key)
                        : toolbar.emoji.showCategory(modelData.key)

        contentItem: Rectangle {
            implicitWidth: IslandEmojiLook.button
            implicitHeight: IslandEmojiLook.button
            radius: width / 2
            color: button.modelData.selected
                   ? ThemeColours.withAlpha(ThemeColours.islandHighlight, button.tone ? 0.2 : 0.16)
                   : "transparent"

            IslandSymbol {
                anchors.centerIn: parent
                visible: !button.tone
                symbol: button.tone ? "" : button.modelData.symbol
                size: IslandEmojiLook.categorySymbol
                weight: Font.DemiBold
                color: button.modelData.selected ? ThemeColours.islandText : ink.color

                IslandHoverColor {
                    id: ink

                    resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                }
            }
            Text {
                anchors.centerIn: parent
                visible: button.tone
                text: button.tone ? button.modelData.sample : ""
                textFormat: Text.PlainText
                font: IslandEmojiLook.toneFont
                color: ThemeColours.islandText
                Accessible.ignored: true
            }
        }
    }

    // A row of buttons that cross-fades with the other on the skin tones' 0.2 s spring as the
    // tone menu opens and closes, taking no input while it fades out.
    component FadingRow: Row {
        required property bool shown

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandEmojiLook.barSpacing
        opacity: shown ? 1 : 0
        // Shown at once as it comes, before its fade has drawn a frame.
        visible: shown || opacity > 0
        enabled: shown

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }
        }
    }

    Row {
        id: bar

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandEmojiLook.barSpacing

        // The category buttons, or the six tones while the tone menu is open.
        Item {
            readonly property bool pickingTone: toolbar.emoji !== null && toolbar.emoji.pickingTone

            anchors.verticalCenter: parent.verticalCenter
            width: pickingTone ? tones.implicitWidth : categories.implicitWidth
            height: IslandEmojiLook.button

            FadingRow {
                id: categories

                shown: !parent.pickingTone

                Repeater {
                    model: toolbar.emoji ? toolbar.emoji.categoryButtons : []

                    TabButton {
                        tone: false
                    }
                }
            }
            FadingRow {
                id: tones

                shown: parent.pickingTone

                Repeater {
                    model: toolbar.emoji ? toolbar.emoji.toneButtons : []

                    TabButton {
                        tone: true
                    }
                }
            }
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 1 + 2 * IslandEmojiLook.separatorPadding
            height: IslandEmojiLook.separatorHeight

            Rectangle {
                anchors.centerIn: parent
                width: 1
                height: parent.height
                radius: width / 2
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.14)
            }
        }

        IslandButton {
            id: toneButton

            anchors.verticalCenter: parent.verticalCenter
            kind: IslandButtonStyle.Tab
            Accessible.name: qsTr("Skin Tone")
            Accessible.description: toolbar.emoji ? toolbar.emoji.toneTitle : ""
            onClicked: toolbar.emoji.toggleTones()

            contentItem: Rectangle {
                implicitWidth: IslandEmojiLook.button
                implicitHeight: IslandEmojiLook.button
                radius: width / 2
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight,
                                       toolbar.emoji && toolbar.emoji.pickingTone ? 0.2 : 0.08)

                Behavior on color {
                    ColorAnimation {
                        duration: ThemeMotion.spring020.duration
                        easing: ThemeMotion.spring020.easing
                    }
                }

                Text {
                    anchors.centerIn: parent
                    text: toolbar.emoji ? toolbar.emoji.toneSample : ""
                    textFormat: Text.PlainText
                    font: IslandEmojiLook.toneFont
                    color: ThemeColours.islandText
                    Accessible.ignored: true
                }
            }

            HoverToolTip {
                control: toneButton
                hovering: toneButton.hovered
                text: qsTr("Skin Tone")
            }
        }
    }
}
