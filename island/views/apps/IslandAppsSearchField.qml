// The picker's search field. It never takes the keyboard focus: while the picker holds the
// keyboard the launcher applies every key to its search, and the field only shows the search with
// a caret and an accent ring, or its placeholder. A click on it asks for the keyboard again;
// Clear empties the search; when another program holds the keyboard, "Allow Typing" asks again.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: field

    property IslandAppsPageModel apps
    readonly property bool typing: apps !== null && apps.typing
    readonly property bool refused: apps !== null && apps.typingRefused

    implicitHeight: IslandAppsTheme.header
    Accessible.role: Accessible.EditableText
    Accessible.name: qsTr("Search Apps")
    Accessible.description: apps ? apps.query : ""

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: IslandAppsTheme.searchFill
        border.width: field.typing ? 1 : 0
        border.color: IslandAppsTheme.searchRing
    }

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: field.apps.requestTyping()
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.spacingL
        anchors.right: trailing.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.spacingS

        IslandSymbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "magnifyingglass"
            size: ThemeType.fontSubheadline
            weight: Font.Bold
            color: field.typing ? IslandAppsTheme.searchText : IslandAppsTheme.searchIdle
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            visible: field.apps !== null && field.apps.query !== ""
            text: field.apps ? field.apps.query : ""
            textFormat: Text.PlainText
            color: ThemeColours.islandText
            font.pixelSize: ThemeType.fontBody
            font.weight: Font.Medium
        }
        // A steady caret: it does not blink, so the field draws nothing while the search waits.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: field.typing
            width: IslandAppsTheme.caretWidth
            height: IslandAppsTheme.caretHeight
            radius: IslandAppsTheme.caretRadius
            color: IslandAppsTheme.accent
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            visible: field.apps !== null && field.apps.query === ""
            text: field.apps ? field.apps.searchPlaceholder : ""
            textFormat: Text.PlainText
            color: IslandAppsTheme.hint
            font.pixelSize: ThemeType.fontBody
            font.weight: Font.Medium
        }
    }

    Item {
        id: trailing

        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        width: field.refused ? allow.implicitWidth : clear.visible ? clear.implicitWidth : 0
        height: parent.height

        IslandIconButton {
            id: clear

            anchors.verticalCenter: parent.verticalCenter
            visible: !field.refused && field.apps !== null && field.apps.query !== ""
            symbol: "xmark.circle.fill"
            Accessible.name: qsTr("Clear")
            onClicked: field.apps.clearQuery()
        }
        IslandCapsuleButton {
            id: allow

            anchors.verticalCenter: parent.verticalCenter
            visible: field.refused
            symbol: "exclamationmark.triangle.fill"
            title: qsTr("Allow Typing")
            onClicked: field.apps.requestTyping()
        }
    }
}
