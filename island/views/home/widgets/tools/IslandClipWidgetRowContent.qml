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

        x: ThemeMetrics.spacingS
        anchors.verticalCenter: parent.verticalCenter
        width: IslandHomeTheme.clipRowMarkBox
        height: IslandHomeTheme.clipRowMarkBox
        entry: content.entry
    }
    Text {
        objectName: "clipText"
        anchors.left: mark.right
        anchors.leftMargin: ThemeMetrics.spacingS
        anchors.right: age.left
        anchors.rightMargin: ThemeMetrics.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: content.entry.line
        textFormat: Text.PlainText
        font.pixelSize: IslandHomeTheme.clipRowText
        font.weight: Font.Medium
        color: IslandHomeTheme.clipText
        maximumLineCount: 1
        elide: content.entry.kind === "files" ? Text.ElideMiddle : Text.ElideRight
        Accessible.ignored: true
    }
    Text {
        id: age

        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingS
        anchors.verticalCenter: parent.verticalCenter
        text: content.entry.age
        textFormat: Text.PlainText
        font.pixelSize: IslandHomeTheme.clipRowAge
        font.weight: Font.Medium
        color: IslandHomeTheme.clipRowAgeColor
        Accessible.ignored: true
    }
}
