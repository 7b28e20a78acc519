// Chips laid out in rows that wrap to the width they are given.
import QtQuick
import Korvane.Ui

Flow {
    spacing: Theme.islandChipFlowGap
}
