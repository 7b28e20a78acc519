// The island's copy button: "doc.on.doc", for 1.5 s "checkmark" in the done green once it copied.
// `textToCopy` is called at each click (or press of `sequence`, its key combination; empty: none)
// and its result goes to the clipboard as plain text; an empty text changes nothing. `help` is its
// accessibility label and, followed by `shortcutLabel`, its tooltip. `model` holds the copied
// state and the clipboard; it is the view model's of the view that shows the button.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string help
    property string sequence
    property string shortcutLabel
    property var textToCopy: function() { return "" }
    required property IslandCopyButtonModel model

    readonly property bool copied: model.copied

    kind: IslandButtonStyle.Tool
    HoverToolTip {
        control: button
        hovering: button.hovered && button.model.tooltip !== ""
        text: button.model.tooltip
        delay: 0
    }
    Accessible.name: help
    onClicked: {
        const textNow = button.textToCopy
        model.copy(textNow())
    }

    Binding {
        target: button.model
        property: "help"
        value: button.help
    }
    Binding {
        target: button.model
        property: "shortcutLabel"
        value: button.shortcutLabel
    }

    Shortcut {
        sequence: button.sequence
        enabled: button.sequence !== "" && button.enabled
        onActivated: button.clicked()
    }

    contentItem: Item {
        implicitWidth: IslandControlsTheme.copyButtonSize
        implicitHeight: IslandControlsTheme.copyButtonSize

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.model.symbol
            size: IslandControlsTheme.copyButtonSymbol
            weight: Font.DemiBold
            color: button.copied ? ThemeColours.islandDoneGreen : ThemeColours.withAlpha(ThemeColours.islandText, 0.92)

            Behavior on color {
                ColorAnimation {
                    duration: ThemeMotion.islandControlSpring.duration
                    easing: ThemeMotion.islandControlSpring.easing
                }
            }
        }
    }
}
