// Reports the start of a drag of the island window: a press emits began() first, then goes on to
// whatever lies below as if this area were not there. Following the pointer and storing the new
// position are the island shell's. Placed behind the band and the tools row while the island is in
// the free position.
import QtQuick

MouseArea {
    id: area

    signal began()

    acceptedButtons: Qt.LeftButton
    onPressed: (mouse) => {
        area.began();
        mouse.accepted = false;
    }
}
