// The meeting session panel with all of its tabs: the island's panel with the Notes tab, which
// draws the assistant's answers and so lives in the assistant's module.
import QtQuick
import Korvane.Island
import Korvane.Assistant

IslandMeetingSessionView {
    id: panel

    notesComponent: Component {
        IslandMeetingNotesTab {
            model: panel.viewModel.notes
        }
    }
}
