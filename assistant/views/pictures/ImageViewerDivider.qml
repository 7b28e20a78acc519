// The thin upright line between groups of a picture viewer's toolbar.
import QtQuick
import Korvane.Ui

Rectangle {
    property color tint: ThemeColours.textPrimary

    width: 1
    height: AssistantPicturesTheme.dividerHeight
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    color: ThemeColours.withAlpha(tint, 0.15)
}
