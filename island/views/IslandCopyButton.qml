// A tool button that copies a text: "doc.on.doc", briefly "checkmark" once it copied. `copy` puts
// the text on the clipboard; `sequence` (empty: none) is the keyboard shortcut it carries, whose
// key label its help already names.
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
        settle.restart()
    }

    Shortcut {
        sequence: button.sequence
        enabled: button.sequence !== "" && button.enabled
        onActivated: button.clicked()
    }

    Timer {
        id: settle

        interval: 1200
        onTriggered: button.copied = false
    }

    contentItem: Item {
        implicitWidth: 26
        implicitHeight: 24

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.copied ? "checkmark" : "doc.on.doc"
            size: 12
            weight: Font.DemiBold
            color: Theme.withAlpha(Theme.islandText, 0.92)
        }
    }
}
