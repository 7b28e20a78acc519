// The card island pages draw their panels in: its content takes all the room it is offered, over
// the card background with the card's corner radius. The card adds no padding; the content brings
// its own.
import QtQuick
import Korvane.Island

Item {
    id: card

    default property alias content: body.data

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    IslandCardBackground {
        anchors.fill: parent
    }

    Item {
        id: body

        anchors.fill: parent
    }
}
