// What opens under a settings row (an original text, a conversation, swatches, a list), in place
// (Disclosure): it opens and closes over the settings' disclosure time, easing out.
import QtQuick

Disclosure {
    Behavior on openness {
        NumberAnimation {
            duration: SettingsWindowTheme.disclosureDuration
            easing.type: Easing.OutQuad
        }
    }
}
