// A symbol of the program's symbol map ("mic.fill") drawn in one colour at a square size.
import QtQuick

Image {
    id: icon

    property string symbol
    property color color: "#1d1d1f"
    property real size: 13

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size * 2), Math.ceil(size * 2))
    source: symbol === "" ? "" : "image://symbol/" + symbol + "/"
                                 + Qt.rgba(color.r, color.g, color.b, 1).toString().substring(1)
    opacity: color.a
    fillMode: Image.PreserveAspectFit
    smooth: true
}
