// The colour picker's peek: against the island's edge a strip that continues the compact island
// (the eyedropper and a dot of the colour just picked) and, 4 points away, the result card while
// there is a picked colour.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel, handed over by the slot once the peek is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: peek.viewModel !== null && peek.viewModel.colorResult !== null

        sourceComponent: Item {
            id: shown

            readonly property IslandColorResultModel result: peek.viewModel.colorResult
            readonly property real stripHeight: peek.viewModel.peekStripHeight

            IslandPeekStack {
                anchors.fill: parent
                atBottom: !peek.viewModel.attachedAtTop
                gap: ThemeMetrics.spacingXs
                strip: Item {
                    width: peek.width
                    height: shown.stripHeight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Color Picker")

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: peek.viewModel.strip.width - 2 * ThemeMetrics.spacingXl
                        height: parent.height

                        SymbolIcon {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "eyedropper"
                            size: Math.max(1, Math.min(shown.stripHeight - 15, 13))
                            weight: Font.DemiBold
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: shown.result.shown
                            width: Math.max(1, Math.min(shown.stripHeight - 14, 14))
                            height: width
                            radius: width / 2
                            color: shown.result.swatch
                            border.width: IslandColorsTheme.swatchEdge
                            border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                        }
                    }
                }
                content: Item {
                    width: IslandColorsTheme.resultWidth
                    height: shown.result.shown ? IslandColorsTheme.resultHeight : 0

                    IslandColorResult {
                        anchors.fill: parent
                        visible: shown.result.shown
                        result: shown.result
                    }
                }
            }
        }
    }
}
