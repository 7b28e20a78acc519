// A shortcut's key caps on the Quick Controls page, in the one look of every window's key caps
// (KeycapView) for the island's tight rows: each cap whole at one size, dimmed while its control
// is off. It takes a click for itself, so that a click never reaches a control behind it, unless
// `passesClicks` (inside a button, whose click it then is). Where one row is wider than its place,
// `split` sets the last cap ("Hold", "×2") on a row of its own under the keys.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    id: cap

    property var caps: []
    property string spoken
    property bool dimmed: false
    property string help
    property bool passesClicks: false

    // On two rows where one row is wider than its place: the keys, then the last cap under them.
    property bool split: false
    property real rowGap: 0

    readonly property bool splits: split && caps.length > 1
    // The caps' width on one row, whether or not they stand on two.
    readonly property real rowWidth: keycaps.implicitWidth

    implicitWidth: splits ? Math.max(keys.implicitWidth, last.implicitWidth) : keycaps.implicitWidth
    implicitHeight: splits ? keys.implicitHeight + rowGap + last.implicitHeight
                           : keycaps.implicitHeight

    KeycapView {
        id: keycaps

        anchors.verticalCenter: parent.verticalCenter
        visible: !cap.splits
        caps: cap.caps
        spoken: cap.spoken
        dark: true
        small: true
        dimmed: cap.dimmed
    }
    KeycapView {
        id: keys

        anchors.horizontalCenter: parent.horizontalCenter
        visible: cap.splits
        caps: cap.caps.slice(0, cap.caps.length - 1)
        // Assistive tools read the whole shortcut here, once.
        spoken: cap.spoken
        dark: true
        small: true
        dimmed: cap.dimmed
    }
    KeycapView {
        id: last

        y: keys.implicitHeight + cap.rowGap
        anchors.horizontalCenter: parent.horizontalCenter
        visible: cap.splits
        caps: cap.caps.slice(cap.caps.length - 1)
        dark: true
        small: true
        dimmed: cap.dimmed
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        enabled: !cap.passesClicks
        hoverEnabled: enabled
        acceptedButtons: Qt.LeftButton
        Accessible.ignored: true
    }
    HoverToolTip {
        control: cap
        hovering: hoverArea.hovered && cap.help !== ""
        text: cap.help
        delay: 0
    }

    HoverHandler {
        id: hoverArea
    }
}
