#pragma once

// Tab and Shift+Tab move the keyboard on from a text area, in every window of the program, as
// they do from a one-line field. A Qt Quick text area (a TextArea or an editable TextEdit) types
// Tab as a character of its text and takes Shift+Tab too, so that the keyboard could never leave
// it for the controls after it (the first-run window's practice editor kept every Tab typed in
// it). Once installed, a Tab typed in the text area with the keyboard moves it to the next
// control Tab reaches, a Shift+Tab (or a Tab with Shift, as X reports it while it has not yet
// heard of the Shift) to the one before; with Ctrl or Alt, Tab goes on to the area as before.
//
// installTextAreaTab() is called before the first view is made (configureQmlEngine does it for
// every QML engine of the program); a second call changes nothing. Main thread.

namespace korvane::ui {

void installTextAreaTab();

}  // namespace korvane::ui
