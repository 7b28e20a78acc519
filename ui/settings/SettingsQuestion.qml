// A question a settings page asks before it deletes or changes much (or says what failed): a
// framed dialog in the middle of the window, no wider than its text, over the page dimmed behind
// it, so that it reads as a question and not as a band across the page. Its text is `message`;
// its buttons are the dialog's footer (SettingsQuestionButtons).
import QtQuick
import QtQuick.Controls

Dialog {
    id: question

    property string message

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: ThemeMetrics.questionTextWidth + leftPadding + rightPadding
    modal: true
    closePolicy: Popup.CloseOnEscape

    padding: ThemeMetrics.spacingXl
    topPadding: question.title !== "" ? 0 : ThemeMetrics.spacingXl

    header: Text {
        visible: question.title !== ""
        padding: ThemeMetrics.spacingXl
        bottomPadding: ThemeMetrics.spacingS
        text: question.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontBody
        font.weight: Font.DemiBold
        color: ThemeColours.textPrimary
    }
    background: Rectangle {
        color: ThemeColours.windowBackground
        radius: ThemeMetrics.radiusMedium
        border.color: ThemeColours.separator
    }
    Overlay.modal: Rectangle {
        color: ThemeColours.questionDim
    }

    Label {
        width: ThemeMetrics.questionTextWidth
        visible: question.message !== ""
        text: question.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
    }
}
