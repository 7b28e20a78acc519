// The program's one dialog: a question asked before something is deleted or changed much, or
// that says what failed, and the explainer a pane shows before it connects to something. A framed
// card in the middle of the window, as wide as the question texts' width unless it is given a
// width, over the window dimmed behind it: its title, its `message` (and any paragraphs it is given after it), and
// its `buttons` (QuestionDialogButtons) in the footer, the main action last, at the right, as this
// desktop's dialogs have them. Escape closes it as its Cancel does; Return presses its default
// button (a highlighted main action), which has the keyboard as the dialog opens; as it closes,
// the keyboard goes back to the control that had it. Drawn on Qt Quick's templates alone.
// The content item carries an id and so is made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Templates as T

T.Dialog {
    id: question

    property string message
    // Its buttons, shown as its footer.
    property QuestionDialogButtons buttons: null
    // Paragraphs after the message.
    default property alias paragraphs: body.data

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: ThemeMetrics.questionTextWidth + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: ThemeMetrics.spacingXl
    topPadding: question.title !== "" ? 0 : ThemeMetrics.spacingXl
    bottomPadding: 0

    footer: question.buttons
    // The control that had the keyboard as the dialog opened, which has it again as it closes.
    readonly property FocusReturn keyboard: FocusReturn {}
    onAboutToShow: question.keyboard.remember(T.Overlay.overlay)
    onClosed: question.keyboard.giveBack()
    onOpened: {
        if (question.buttons && question.buttons.defaultButton)
            question.buttons.defaultButton.forceActiveFocus(Qt.OtherFocusReason)
    }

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
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    background: Rectangle {
        color: ThemeColours.windowBackground
        radius: ThemeMetrics.radiusMedium
        border.color: ThemeColours.separator
    }
    T.Overlay.modal: Rectangle {
        color: ThemeColours.questionDim
    }

    contentItem: Column {
        id: body

        spacing: ThemeMetrics.spacingM
        Keys.onReturnPressed: if (question.buttons) question.buttons.pressMain()
        Keys.onEnterPressed: if (question.buttons) question.buttons.pressMain()

        Text {
            width: question.availableWidth
            visible: question.message !== ""
            text: question.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
