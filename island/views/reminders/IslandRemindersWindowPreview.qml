// The Reminders window over the open island's Reminders page, for the pictures of the views: the
// island as its panel draws it, and the page's workspace laid over the page area at the window's
// opacity (part way into its fade-in, or whole), as the window stands above the panel.
import QtQuick

Item {
    id: preview

    // island: the island's view model; workspace: the window's page; page: the page area in the
    // island window's coordinates; windowOpacity: the window's opacity.
    required property var viewModel

    implicitWidth: island.width
    implicitHeight: island.height

    IslandView {
        id: island

        viewModel: preview.viewModel.island
    }
    Item {
        x: preview.viewModel.page.x
        y: preview.viewModel.page.y
        width: preview.viewModel.page.width
        height: preview.viewModel.page.height
        opacity: preview.viewModel.windowOpacity

        IslandRemindersWorkspace {
            anchors.fill: parent
            viewModel: preview.viewModel.workspace
        }
    }
}
