// The accessibility action "Unlink Meeting" of a session filed under a meeting; absent while not
// `enabled`.
import QtQuick

SessionRowAction {
    id: unlink

    name: qsTr("Unlink Meeting")
    offered: unlink.enabled
}
