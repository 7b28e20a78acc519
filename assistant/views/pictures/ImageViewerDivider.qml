// The thin upright line between groups of a picture viewer's toolbar.
import QtQuick
import Korvane.Ui

Rectangle {
    property color tint: Theme.textPrimary

    width: 1
    height: Theme.viewerDividerHeight
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    color: Theme.withAlpha(tint, 0.15)
}
