// One spoken line of the meeting transcript: the speaker's word upper-cased in the speaker column,
// the text as said (italic and dimmed while it is being heard), and the time of a finished line
// in tabular digits (the system font's own). One accessibility element combining the three.
import QtQuick
import Korvane.Ui

Row {
    id: line

    property string speakerLabel
    property var speakerColour: ({base: PanelColourBase.White, opacity: 0.45})
    property real speakerColumnWidth: 30
    property string text
    property string time
    property bool hearing: false

    spacing: ThemeMetrics.spacingM
    Accessible.role: Accessible.StaticText
    Accessible.name: line.speakerLabel + ", " + line.text + (line.time !== "" ? ", " + line.time : "")

    Item {
        width: line.speakerColumnWidth
        height: speaker.implicitHeight

        Text {
            id: speaker

            // On the first baseline of the text beside it.
            y: words.baselineOffset - baselineOffset
            text: line.speakerLabel
            textFormat: Text.PlainText
            font.pixelSize: IslandMeetingsTheme.speakerFont
            font.bold: true
            font.letterSpacing: 0.5
            color: ThemeColourRoles.panelColour(line.speakerColour)
            Accessible.ignored: true
        }
    }

    // Selectable with the pointer, as said.
    TextEdit {
        id: words

        width: line.width - line.speakerColumnWidth - line.spacing
               - (stamp.visible ? stamp.implicitWidth + line.spacing : 0)
        text: line.text
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font.pixelSize: IslandMeetingsTheme.lineFont
        font.italic: line.hearing
        color: ThemeColours.withAlpha(ThemeColours.islandText, line.hearing ? 0.5 : 0.88)
        Accessible.ignored: true
    }

    Text {
        id: stamp

        visible: line.time !== ""
        y: words.baselineOffset - baselineOffset
        text: line.time
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
        Accessible.ignored: true
    }
}
