// The History pane's first section: the "Keep Sessions For" picker, with how the time is counted
// under it.
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Ui

SettingsSection {
    id: section

    required property SessionRetentionSectionModel model

    footer: qsTr("Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.")

    AssistantSessionRetentionPicker {
        model: section.model
    }
}
