// The frame that shows where the keyboard focus is on a control the program draws itself (the
// desktop style frames its own controls): a thin line in the accent colour (a lighter tint of it
// on a dark surface) just outside its parent's edges (just inside them where a clipping container
// would cut it off) while the parent has the active focus. The parent takes Tab and its keys
// itself.
import QtQuick

Rectangle {
    // The parent's own corner radius; the frame rounds a little wider around it.
    property real cornerRadius: 0
    property bool inside: false
    // The parent sits on a dark surface (the island's black, a dark window).
    property bool darkSurface: false

    anchors.fill: parent
    anchors.margins: inside ? ThemeMetrics.focusFrameOutset : -ThemeMetrics.focusFrameOutset
    visible: parent.activeFocus
    color: "transparent"
    radius: cornerRadius > 0 ? cornerRadius - anchors.margins : ThemeMetrics.focusFrameRadius
    border.width: ThemeMetrics.spacingHairline
    border.color: darkSurface ? ThemeColours.focusFrameOnDark : ThemeColours.focusFrame
}
