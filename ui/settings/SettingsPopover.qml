// A small panel a settings row opens beside itself (the shortcut editor, a row's longer
// explanation): a white face with rounded corners on a faint edge, over the page. Built on Qt
// Quick's templates alone. It takes the keyboard as it opens, so that Tab walks what it holds and
// Esc closes it (a popover without the keyboard heard neither), and as it closes the keyboard
// goes back to the control that had it, where Qt would leave it with the window.
import QtQuick
import QtQuick.Templates as T
import Korvane.Ui

T.Popup {
    id: popover

    // The control that had the keyboard as the popover opened, which has it again as it closes.
    readonly property FocusReturn keyboard: FocusReturn {}

    focus: true
    // Kept inside the window: near its bottom edge the popover opens above its control.
    margins: ThemeMetrics.spacingS
    onAboutToShow: popover.keyboard.remember(popover.parent)
    onClosed: popover.keyboard.giveBack()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: ThemeMetrics.spacingS

    background: Rectangle {
        radius: ThemeMetrics.radiusMedium
        color: ThemeColours.controlFill
        border.width: ThemeMetrics.spacingHairline
        border.color: ThemeColours.controlEdge
    }
}
