// One row of the medium Clipboard widget: the clip's mark, its text in one line (a file's name cut
// in the middle) and its age at the end.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: content

    // One of IslandClipboardWidgetModel.clips.
    required property var entry

    IslandClipWidgetMark {
        id: mark

        x: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.islandClipRowMarkBox
        height: Theme.islandClipRowMarkBox
        entry: content.entry
    }
    Text {
        objectName: "clipText"
        anchors.left: mark.right
        anchors.leftMargin: Theme.spacingS
        anchors.right: age.left
        anchors.rightMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: content.entry.line
        textFormat: Text.PlainText
        font.pixelSize: Theme.islandClipRowText
        font.weight: Font.Medium
        color: Theme.islandClipText
        maximumLineCount: 1
        elide: content.entry.kind === "files" ? Text.ElideMiddle : Text.ElideRight
        Accessible.ignored: true
    }
    Text {
        id: age

        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingS
        anchors.verticalCenter: parent.verticalCenter
        text: content.entry.age
        textFormat: Text.PlainText
        font.pixelSize: Theme.islandClipRowAge
        font.weight: Font.Medium
        color: Theme.islandClipRowAgeColor
        Accessible.ignored: true
    }
}
