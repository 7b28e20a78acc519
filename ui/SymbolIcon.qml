// A symbol of the program's symbol map ("mic.fill") drawn in one colour at a square size, centred
// in whatever room its layout gives it (a frame narrower than the symbol lets it overhang).
// `weight` thickens the strokes the way a font weight thickens letters (Font.Normal,
// Font.DemiBold, ...); small symbols that must stand out use a heavier weight.
import QtQuick

Item {
    id: icon

    property string symbol
    property color color: ThemeColours.textPrimary
    property real size: 13
    property int weight: Font.Normal

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        sourceSize.width: Math.ceil(icon.size * 2)
        sourceSize.height: Math.ceil(icon.size * 2)
        // The colour as "rrggbb" (its last six digits, whether or not it has an alpha part); the
        // alpha goes into the opacity.
        source: icon.symbol === "" ? "" : "image://symbol/" + icon.symbol + "/"
                                          + icon.color.toString().slice(-6) + "/" + icon.weight
        opacity: icon.color.a
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
