// A question the History pane asks before it deletes (or says what failed): a framed dialog in
// the middle of the window, no wider than its text, over the pane dimmed behind it, so that it
// reads as a question and not as a band across the page. Its text is `message`; its buttons are
// the dialog's footer.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Dialog {
    id: question

    property string message

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: ThemeMetrics.questionTextWidth + leftPadding + rightPadding
    modal: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle {
        color: ThemeColours.windowBackground
        radius: ThemeMetrics.radiusMedium
        border.color: ThemeColours.separator
    }
    Overlay.modal: Rectangle {
        color: ThemeColours.withAlpha(ThemeColours.textPrimary, 0.3)
    }

    Label {
        width: ThemeMetrics.questionTextWidth
        text: question.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
    }
}
