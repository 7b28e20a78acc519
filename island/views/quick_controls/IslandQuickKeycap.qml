// A shortcut's key caps on the Quick Controls page, in the one look of every window's key caps
// (KeycapView) for the island's tight rows: each cap whole at one size, dimmed while its control
// is off. It takes a click for itself, so that a click never reaches a control behind it, unless
// `passesClicks` (inside a button, whose click it then is).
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

    implicitWidth: keycaps.implicitWidth
    implicitHeight: keycaps.implicitHeight

    KeycapView {
        id: keycaps

        anchors.verticalCenter: parent.verticalCenter
        caps: cap.caps
        spoken: cap.spoken
        dark: true
        small: true
        dimmed: cap.dimmed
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
