#pragma once

// Return and keypad Enter press the focused button, as Space does, in every window of the
// program. Qt Quick 6.4's buttons take Space alone, so a Return typed on a focused Back, Cancel
// or band button went on to the window, whose default action (Continue, Save, the dialog's main
// button) ran in its place. Once installed, a plain Return or Enter that reaches the item with the
// keyboard is handed to it as Space when it is a button: a Qt Quick button of any kind (push,
// tool, check box, switch, a settings segment) or an item that says it is one to assistive tools
// (Accessible.role Button, CheckBox, RadioButton, PageTab, Link or MenuItem) and takes Space. The
// button also wins over a window's shortcut on Return (the Add Model sheet's Save). Return on
// anything else (a text field, a list, no control at all) goes on as before, to the window's
// default action; so does Ctrl+Return, Shift+Return and the rest, and a Return the button does not
// take as Space.
//
// installReturnKeyPress() is called before the first view is made (configureQmlEngine does it
// for every QML engine of the program); a second call changes nothing. Main thread.

namespace korvane::ui {

void installReturnKeyPress();

}  // namespace korvane::ui
