// Chips (usually IslandChips, made by a Repeater inside it) in rows that wrap to the width the flow
// is given, 6 points apart both ways. An empty flow shows nothing and takes no height.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandFlowLayout {
    spacing: IslandControlsTheme.chipFlowGap
}
