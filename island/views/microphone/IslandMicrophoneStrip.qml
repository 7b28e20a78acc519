// The compact strip while every microphone is muted, from an IslandMicrophoneStripModel: the
// crossed-out microphone in the muted red at the leading end and, at the trailing end, the icon of
// the first application that is trying to listen, when it has one; both sized to the strip's
// height. While it shows, the listening applications are followed. One element for assistive
// tools: "Microphone", "Muted".
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    // An IslandMicrophoneStripModel.
    required property var microphone

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Microphone")
    Accessible.description: qsTr("Muted")

    Component.onCompleted: microphone.track(true)
    Component.onDestruction: microphone.track(false)

    SymbolIcon {
        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        symbol: "mic.slash.fill"
        size: strip.microphone.symbolSize(strip.height)
        weight: Font.DemiBold
        color: ThemeColours.microphoneMutedRed
        Accessible.ignored: true
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingL
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.microphone.hasAppIcon
        width: strip.microphone.iconSize(strip.height)
        height: width
        sourceSize.width: 2 * width
        sourceSize.height: 2 * height
        source: strip.microphone.appIcon
        smooth: true
        mipmap: true
        asynchronous: true
        Accessible.ignored: true
    }
}
