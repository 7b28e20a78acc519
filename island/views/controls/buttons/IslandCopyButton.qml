// The island's copy button: "doc.on.doc", for 1.5 s "checkmark" in the done green once it copied,
// the two cross-fading.
// `textToCopy` is called at each click (or press of `sequence`, its key combination; empty: none)
// and its result goes to the clipboard as plain text; an empty text changes nothing. `help` is its
// accessibility label and, followed by `shortcutLabel`, its tooltip. `model` holds the copied
// state and the clipboard; it is the view model's of the view that shows the button.
// The content item it gives the button carries an id and so is made at once, not deferred.
// qmllint disable deferred-property-id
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

    // The two symbols cross-fade: the check comes in on the spring of 0.15 s, the plain symbol
    // comes back on that of 0.2 s.
    contentItem: Item {
        id: face

        // How far the copied look has come in: 0 the plain one, 1 the check.
        property real shown: 0

        implicitWidth: IslandControlsTheme.copyButtonSize
        implicitHeight: IslandControlsTheme.copyButtonSize

        IslandSymbol {
            objectName: "plainSymbol"
            anchors.centerIn: parent
            visible: opacity > 0
            enabled: !button.copied
            opacity: 1 - face.shown
            symbol: "doc.on.doc"
            size: IslandControlsTheme.copyButtonSymbol
            weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.92)
        }
        IslandSymbol {
            objectName: "copiedSymbol"
            anchors.centerIn: parent
            visible: opacity > 0
            enabled: button.copied
            opacity: face.shown
            symbol: "checkmark"
            size: IslandControlsTheme.copyButtonSymbol
            weight: Font.DemiBold
            color: ThemeColours.islandDoneGreen
        }

        states: State {
            name: "copied"
            when: button.copied

            PropertyChanges {
                target: face
                shown: 1
            }
        }
        transitions: [
            Transition {
                to: "copied"

                NumberAnimation {
                    property: "shown"
                    duration: ThemeMotion.spring015.duration
                    easing: ThemeMotion.spring015.easing
                }
            },
            Transition {
                from: "copied"

                NumberAnimation {
                    property: "shown"
                    duration: ThemeMotion.spring020.duration
                    easing: ThemeMotion.spring020.easing
                }
            }
        ]
    }
}
