// The Emoji page's search field. It never takes the keyboard focus: while the picker holds the
// keyboard every key goes to its search, and the field only shows the query with a caret inside
// an amber ring, or its placeholder. A click on it asks for the keyboard; Clear empties the query;
// when another program holds the keyboard, "Allow Typing" asks again.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: field

    property IslandEmojiPageModel emoji
    readonly property bool typing: emoji !== null && emoji.typing
    readonly property bool refused: emoji !== null && emoji.refused
    readonly property string query: emoji ? emoji.query : ""
    // What assistive tools read as the entry's text: Qt Quick reads an entry that is no text
    // field by its `text`, which the field had not, so its query read as empty.
    readonly property string text: query

    Accessible.role: Accessible.EditableText
    Accessible.name: qsTr("Search Emoji")
    HoverToolTip {
        control: field
        hovering: area.containsMouse
        text: field.emoji ? field.emoji.searchHelp : ""
        delay: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.08)
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: IslandEmojiLook.ringWidth
        border.color: ThemeColours.withAlpha(IslandEmojiLook.accent, field.typing ? 0.75 : 0)

        Behavior on border.color {
            ColorAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        Accessible.ignored: true
        onClicked: field.emoji.requestTyping()
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: IslandEmojiLook.searchLeading
        anchors.right: trailing.left
        anchors.rightMargin: IslandEmojiLook.searchSpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandEmojiLook.searchSpacing
        clip: true

        IslandSymbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "magnifyingglass"
            size: ThemeType.fontSubheadline
            weight: Font.Bold
            color: ThemeColours.withAlpha(ThemeColours.islandText, field.typing ? 0.85 : 0.5)
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: IslandEmojiLook.caretSpacing
            layoutDirection: Qt.LeftToRight

            Rectangle {
                id: leadingCaret

                anchors.verticalCenter: parent.verticalCenter
                visible: field.typing && field.query === ""
                width: IslandEmojiLook.caretWidth
                height: IslandEmojiLook.caretHeight
                radius: IslandEmojiLook.caretRadius
                color: IslandEmojiLook.accent
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, field.width - 4 * IslandEmojiLook.searchLeading
                                - trailing.width)
                text: field.query !== "" ? field.query : (field.emoji ? field.emoji.placeholder : "")
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                color: field.query !== "" ? ThemeColours.islandText : ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                font.pixelSize: IslandEmojiLook.queryFont
                font.weight: Font.Medium
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: field.typing && field.query !== ""
                width: IslandEmojiLook.caretWidth
                height: IslandEmojiLook.caretHeight
                radius: IslandEmojiLook.caretRadius
                color: IslandEmojiLook.accent
            }
        }
    }

    Item {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: IslandEmojiLook.searchTrailing
        anchors.verticalCenter: parent.verticalCenter
        width: field.refused ? allow.implicitWidth : clear.visible ? clear.implicitWidth : 0
        height: parent.height

        IslandButton {
            id: clear

            anchors.verticalCenter: parent.verticalCenter
            visible: field.emoji !== null && field.emoji.showsClear
            kind: IslandButtonStyle.Text
            Accessible.name: qsTr("Clear")
            onClicked: field.emoji.clearQuery()

            contentItem: Item {
                implicitWidth: IslandEmojiLook.clearButton
                implicitHeight: IslandEmojiLook.clearButton

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: "xmark.circle.fill"
                    size: IslandEmojiLook.queryFont
                    color: clearInk.color

                    IslandHoverColor {
                        id: clearInk

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                        hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.8)
                    }
                }
            }

            HoverToolTip {
                control: clear
                hovering: clear.hovered
                text: qsTr("Clear")
            }
        }
        IslandButton {
            id: allow

            anchors.verticalCenter: parent.verticalCenter
            visible: field.refused
            kind: IslandButtonStyle.Capsule
            Accessible.name: qsTr("Allow Typing")
            onClicked: field.emoji.requestTyping()

            contentItem: Rectangle {
                implicitWidth: chip.implicitWidth + 2 * IslandEmojiLook.chipPadding
                implicitHeight: IslandEmojiLook.chipHeight
                radius: height / 2
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1)

                Row {
                    id: chip

                    anchors.centerIn: parent
                    spacing: ThemeMetrics.spacingXs

                    IslandSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "exclamationmark.triangle.fill"
                        size: ThemeType.fontCaption2
                        weight: Font.Bold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.75)
                    }
                    Text {
                        Accessible.ignored: true
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Allow Typing")
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.75)
                        font.pixelSize: ThemeType.fontSubheadline
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
