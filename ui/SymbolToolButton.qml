// A borderless button showing a symbol (its `contentItem`, a SymbolIcon), with a faint rounded
// face under the pointer and while pressed, and the focus frame while the keyboard is on it.
// Built on Qt Quick's templates alone. Where it is made it names itself for assistive tools and
// says what their press does.
import QtQuick
import QtQuick.Templates as T

T.ToolButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: ThemeMetrics.spacingS
    flat: true

    background: Rectangle {
        implicitWidth: ThemeMetrics.symbolButtonMinimum
        implicitHeight: ThemeMetrics.symbolButtonMinimum
        radius: ThemeMetrics.controlRadius
        visible: control.down || control.hovered || control.visualFocus
        color: control.down ? ThemeColours.controlPressedFill : ThemeColours.hoverFill
        border.width: control.visualFocus ? ThemeMetrics.spacingHairline : 0
        border.color: ThemeColours.focusFrame
    }
}
