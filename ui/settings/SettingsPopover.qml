// A small panel a settings row opens beside itself (the shortcut editor, a row's longer
// explanation): a white face with rounded corners on a faint edge, over the page. Built on Qt
// Quick's templates alone.
import QtQuick
import QtQuick.Templates as T

T.Popup {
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
