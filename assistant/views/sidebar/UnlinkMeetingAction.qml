// The accessibility action "Unlink Meeting" of a session filed under a meeting; absent while not
// `enabled`.
import QtQuick
import Korvane.Ui

NamedAction {
    id: unlink

    name: qsTr("Unlink Meeting")
    visible: unlink.enabled
}
