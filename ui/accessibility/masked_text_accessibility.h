#pragma once

// Keeps what is typed into a masked text field (a TextInput or TextField whose echoMode is not
// Normal: the settings' SettingsSecretField, where API keys are typed) off the accessibility bus,
// where any program of the session can read it. Once installed, such a field is described by
// MaskedTextAccessible (masked_text_accessible.h): a "password text" under its name whose text is
// its mask, where Qt Quick 6.4 would read its text. A field described before it hid its text (as
// it was being made) is described anew when it starts to hide it, and again when it stops.
//
// Qt Quick also announces a field's whole new text to every listener on the bus when the field
// says what it is (sets Accessible.role); a masked field sets none, as SettingsSecretField.
//
// installMaskedTextAccessibility() is called before the first view is made (configureQmlEngine
// does it for every QML engine of the program); a second call changes nothing. Main thread.

namespace korvane::ui {

void installMaskedTextAccessibility();

}  // namespace korvane::ui
