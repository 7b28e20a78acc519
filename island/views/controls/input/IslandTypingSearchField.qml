// The search field of a page that takes the whole keyboard while it is open (Emoji, the Apps
// picker). It never takes the keyboard focus: while the page holds the keyboard every key goes to
// its search, and the field only shows the search, or its placeholder, with a caret 1 point from
// the text in an `accent` ring; the search loses its start where it is too long, so that the
// caret stays in sight. The ring, the magnifier's brightness and the caret follow `typing` over
// 0.15 s, easing out. A click on it asks for the keyboard (`requestTyping`); Clear empties the
// search; when the keyboard could not be had, "Allow Typing" stands in Clear's place and asks
// again. 11 points in at the leading end, 4 at the trailing, 6 between its parts and at least 12
// before the trailing button.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: field

    property bool typing: false
    property bool refused: false
    property string query
    // "Type to Search", "Click to Search", or empty where nothing stands in the middle.
    property string placeholder
    property bool showsClear: false
    property string help
    property color accent: ThemeColours.islandText
    property string accessibleName
    // What assistive tools read as the entry's text: Qt Quick reads an entry that is no text
    // field by its `text`, which the field had not, so its query read as empty.
    readonly property string text: query

    signal requestTyping()
    signal clearQuery()

    Accessible.role: Accessible.EditableText
    Accessible.name: accessibleName
    HoverToolTip {
        control: field
        hovering: area.containsMouse
        text: field.help
        delay: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.08)
    }
    // The ring while the keyboard is held; it takes no clicks.
    Rectangle {
        id: ring

        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: IslandControlsTheme.typingRingWidth
        border.color: field.accent
        opacity: field.typing ? 0.75 : 0
        visible: opacity > 0
        enabled: field.typing

        Behavior on opacity {
            NumberAnimation {
                duration: IslandControlsTheme.typingFade
                easing.type: Easing.OutQuad
            }
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        Accessible.ignored: true
        onClicked: field.requestTyping()
    }

    Row {
        id: leading

        anchors.left: parent.left
        anchors.leftMargin: IslandControlsTheme.searchLeading
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.spacingS

        IslandSymbol {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            symbol: "magnifyingglass"
            size: ThemeType.fontSubheadline
            weight: Font.Bold
            color: ThemeColours.islandText
            opacity: field.typing ? 0.85 : 0.5

            Behavior on opacity {
                NumberAnimation {
                    duration: IslandControlsTheme.typingFade
                    easing.type: Easing.OutQuad
                }
            }
        }
        Row {
            id: middle

            // The room from the magnifier to the trailing button, or to the field's end.
            readonly property real room: field.width - IslandControlsTheme.searchLeading
                                         - glyph.width - leading.spacing
                                         - (trailing.width > 0
                                            ? trailing.width + 2 * leading.spacing
                                            : leading.spacing) - IslandControlsTheme.searchTrailing

            anchors.verticalCenter: parent.verticalCenter
            spacing: IslandControlsTheme.caretGap

            component Caret: Rectangle {
                required property bool shown

                anchors.verticalCenter: parent.verticalCenter
                width: IslandControlsTheme.caretWidth
                height: IslandControlsTheme.caretHeight
                radius: IslandControlsTheme.caretRadius
                color: field.accent
                opacity: shown ? 1 : 0
                visible: opacity > 0
                enabled: shown

                Behavior on opacity {
                    NumberAnimation {
                        duration: IslandControlsTheme.typingFade
                        easing.type: Easing.OutQuad
                    }
                }
            }

            Caret {
                id: leadingCaret

                shown: field.typing && field.query === ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, middle.room
                                            - (leadingCaret.visible || trailingCaret.visible
                                               ? IslandControlsTheme.caretWidth + middle.spacing
                                               : 0)))
                text: field.query !== "" ? field.query : field.placeholder
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                maximumLineCount: 1
                color: field.query !== "" ? ThemeColours.islandText
                                          : ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.Medium
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Caret {
                id: trailingCaret

                shown: field.typing && field.query !== ""
            }
        }
    }

    Item {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: IslandControlsTheme.searchTrailing
        anchors.verticalCenter: parent.verticalCenter
        width: field.refused ? allow.implicitWidth : clear.visible ? clear.implicitWidth : 0
        height: parent.height

        IslandButton {
            id: clear

            anchors.verticalCenter: parent.verticalCenter
            visible: field.showsClear
            kind: IslandButtonStyle.Text
            Accessible.name: qsTr("Clear")
            onClicked: field.clearQuery()

            contentItem: Item {
                implicitWidth: IslandControlsTheme.searchClear
                implicitHeight: IslandControlsTheme.searchClear

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: "xmark.circle.fill"
                    size: ThemeType.fontBody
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
            onClicked: field.requestTyping()

            contentItem: Rectangle {
                implicitWidth: chip.implicitWidth + 2 * ThemeMetrics.spacingM
                implicitHeight: IslandControlsTheme.typingChipHeight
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
                        textFormat: Text.PlainText
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.75)
                        font.pixelSize: ThemeType.fontSubheadline
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
