// The assistant panel's hidden keyboard shortcuts: one for each panel action without a visible
// control (answer, capture, new conversation, label, compact mode, transcript, text sizes), each
// with the key combination the settings give it and acting only while its action can; and Escape,
// which closes an open header card at once, present only while one is open. The panel places the
// layer invisibly and gives it its view model as `panel`; it draws nothing.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant

Item {
    id: layer

    property AssistantPanelViewModel panel
    readonly property AssistantPanelShortcutsModel viewModel: AssistantPanelShortcutsModel {
        panel: layer.panel
    }

    width: 0
    height: 0
    Accessible.ignored: true

    Repeater {
        model: layer.viewModel.shortcuts

        Item {
            id: layerShortcut

            required property var modelData

            Shortcut {
                sequence: layerShortcut.modelData.sequence
                enabled: layerShortcut.modelData.sequence !== "" && layerShortcut.modelData.enabled
                onActivated: layer.viewModel.perform(layerShortcut.modelData.action)
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: layer.viewModel.escapeActive
        onActivated: layer.viewModel.closeCard()
    }
}
