// A small panel a settings row opens beside itself (the shortcut editor, a row's longer
// explanation): a white face with rounded corners on a faint edge, over the page.
import QtQuick
import QtQuick.Controls

Popup {
    background: Rectangle {
        radius: ThemeMetrics.radiusMedium
        color: ThemeColours.controlFill
        border.width: ThemeMetrics.spacingHairline
        border.color: ThemeColours.controlEdge
    }
}
