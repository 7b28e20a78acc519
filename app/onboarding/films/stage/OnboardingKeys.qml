// A shortcut drawn as keys (an OnboardingKeysData): its keys in a row, the usage label after them
// ("×2", "Hold"), and its press: held down, or a tap played each time the tap count changes (two
// presses for a double tap) within 0.36 s. Assistive tools read the row as one element, the
// shortcut's key caps.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Row {
    id: keys

    property var shortcutKeys
    property color tint: ThemeColours.link
    property real size: 26
    property bool showsMode: true
    property bool dark: false
    property bool still: false
    // The tap's press amount, 0...1, played by the animation below.
    property real press: 0
    readonly property int taps: keys.shortcutKeys ? keys.shortcutKeys.taps : 0

    spacing: 0.2 * keys.size
    Accessible.role: Accessible.StaticText
    Accessible.name: keys.shortcutKeys ? keys.shortcutKeys.spoken : ""

    onTapsChanged: {
        if (keys.still)
            return
        tap.stop()
        keys.press = 0
        tap.start()
    }

    SequentialAnimation {
        id: tap

        NumberAnimation { target: keys; property: "press"; to: 1; duration: 70; easing.type: Easing.InOutCubic }
        NumberAnimation { target: keys; property: "press"; to: 0; duration: 100; easing.type: Easing.InOutCubic }
        NumberAnimation {
            target: keys
            property: "press"
            to: keys.shortcutKeys && keys.shortcutKeys.doubleTap ? 1 : 0
            duration: 70
            easing.type: Easing.InOutCubic
        }
        NumberAnimation { target: keys; property: "press"; to: 0; duration: 120; easing.type: Easing.InOutCubic }
    }

    Repeater {
        model: keys.shortcutKeys ? keys.shortcutKeys.labels.length : 0

        OnboardingKeycap {
            required property int index

            anchors.verticalCenter: parent.verticalCenter
            label: keys.shortcutKeys.labels[index]
            depth: Math.max(keys.press, keys.shortcutKeys.held ? 1 : 0)
            tint: keys.tint
            size: keys.size
            dark: keys.dark
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: keys.showsMode && keys.shortcutKeys && keys.shortcutKeys.mode !== ""
        text: keys.shortcutKeys ? keys.shortcutKeys.mode : ""
        textFormat: Text.PlainText
        font.pixelSize: Math.round(0.42 * keys.size)
        font.weight: Font.DemiBold
        color: keys.dark ? OnboardingFilmTheme.keysModeInkDark : OnboardingFilmTheme.keysModeInkLight
    }
}
