// The accessibility action "Unlink meeting" of a session filed under a meeting; absent while not
// `enabled`.
import QtQuick

SessionRowAction {
    id: unlink

    name: qsTr("Unlink meeting")
    offered: unlink.enabled
}
