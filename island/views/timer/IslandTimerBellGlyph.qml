// The timer's bell: "bell.fill" at `size`, semibold, in `color`, wiggling while `ringing` unless
// the desktop asks for reduced motion or it is hidden. Hidden from assistive tools.
import QtQuick
import Korvane.Island
import Korvane.Ui

SymbolIcon {
    id: bell

    property bool ringing: false

    symbol: "bell.fill"
    weight: Font.DemiBold
    Accessible.ignored: true

    SequentialAnimation on rotation {
        running: bell.ringing && bell.visible && !IslandAccessibility.reduceMotion
        loops: Animation.Infinite
        onRunningChanged: if (!running) bell.rotation = 0

        NumberAnimation { to: 14; duration: 90; easing.type: Easing.OutQuad }
        NumberAnimation { to: -14; duration: 180; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 8; duration: 140; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 0; duration: 90; easing.type: Easing.InQuad }
        PauseAnimation { duration: 500 }
    }
}
