// A separator under a title row: white at 8%, 1 point high, as wide as it is given.
import QtQuick

Rectangle {
    implicitHeight: 1
    color: Qt.rgba(1, 1, 1, 0.08)
}
