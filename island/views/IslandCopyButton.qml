// A tool button that copies a text: the symbol "doc.on.doc", and "checkmark" for a moment after
// it copied. `copy` puts the text on the clipboard; `help` is its tooltip (which already names
// the shortcut's keys) and `sequence` the keyboard shortcut it carries, empty for none.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string help
    property string sequence
    property var copy: function() {}
    property bool copied: false

    kind: IslandButtonStyle.Tool
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    Accessible.name: help
    onClicked: {
        button.copy()
        button.copied = true
        copiedFor.restart()
    }

    Shortcut {
        sequence: button.sequence
        enabled: button.sequence !== "" && button.enabled
        onActivated: button.clicked()
    }

    Timer {
        id: copiedFor

        interval: 1200
        onTriggered: button.copied = false
    }

    contentItem: Item {
        implicitWidth: Theme.islandToolButtonSize
        implicitHeight: Theme.islandToolButtonSize

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.copied ? "checkmark" : "doc.on.doc"
            size: Theme.fontCallout
            weight: Font.DemiBold
            color: Theme.withAlpha(Theme.islandText, 0.92)
        }
    }
}
