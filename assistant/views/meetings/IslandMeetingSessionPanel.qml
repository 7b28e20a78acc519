// The meeting session panel with all of its tabs: the island's panel with the Notes tab, which
// draws the assistant's answers and so lives in the assistant's module.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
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
