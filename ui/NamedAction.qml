// One named action of a control for assistive tools, beside the control's own press: the Focus
// button's "Choose a Focus", a clip card's "Pin", a session row's "Rename". Qt Quick 6.4 gives an
// item only the actions of its role (press, toggle, increase, ...), so each further action of a
// control is a push button of the control's own on the accessibility bus, under the action's
// name, whose press runs `triggered`; a screen reader lists it with the control and presses it
// as it presses any button. Declared inside the control it belongs to, it covers the control
// (give it a place of its own where the action has one, as the Home editor's moves do), draws
// nothing and takes neither the pointer nor the keyboard. An action the control does not offer
// now is left out with `visible: false`, so that nobody is offered a press that does nothing.
//     IslandButton { ...; NamedAction { name: qsTr("Choose a Focus"); onTriggered: ... } }
import QtQuick

Item {
    id: action

    // The action as a screen reader names it.
    required property string name

    signal triggered

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    Accessible.role: Accessible.Button
    Accessible.name: action.name
    Accessible.onPressAction: action.triggered()
}
