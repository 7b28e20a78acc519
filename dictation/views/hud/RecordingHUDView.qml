// The recording HUD: a header saying what kind of dictation this is, the level bars, the pulsing
// dots or a message in the middle, and a voice edit's instruction below, in white and the
// dictation's tint over a soft dark glow. The transparent panel around it is the controller's.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Shapes
import Korvane.Dictation
import Korvane.Ui

Item {
    id: root

    required property RecordingHUDViewModel viewModel
    readonly property color tint: viewModel.tint

    implicitWidth: 500
    implicitHeight: 124

    // The soft dark glow: a radial shade, wider than high.
    Shape {
        readonly property real reach: 95

        width: 2 * reach
        height: 2 * reach
        anchors.centerIn: parent
        transform: Scale {
            origin.x: 95
            origin.y: 95
            xScale: 1.05
            yScale: 0.7
        }

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: 95
                centerY: 95
                centerRadius: 95
                focalX: 95
                focalY: 95

                GradientStop { position: 0; color: DictationTheme.hudShade }
                GradientStop { position: 1; color: DictationTheme.hudShadeClear }
            }
            startX: 0
            startY: 95
            PathArc { x: 190; y: 95; radiusX: 95; radiusY: 95 }
            PathArc { x: 0; y: 95; radiusX: 95; radiusY: 95 }
        }
    }

    // The main indicator's box, always in the middle of the panel.
    Item {
        id: indicator

        width: root.viewModel.indicatorWidth
        height: 56
        anchors.centerIn: parent

        Row {
            visible: root.viewModel.mode === RecordingHUDViewModel.Recording
            anchors.centerIn: parent
            height: 40
            spacing: DictationTheme.hudBarGap

            Repeater {
                model: 16

                Item {
                    id: bar

                    required property int index

                    width: 3.5
                    height: root.viewModel.barHeights[index]
                    anchors.verticalCenter: parent.verticalCenter

                    Behavior on height {
                        NumberAnimation { duration: 80; easing.type: Easing.OutQuad }
                    }

                    HudGlow {
                        anchors.fill: parent
                        tint: root.tint
                        cornerRadius: width / 2
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: ThemeColours.withAlpha(root.tint, 0.94)
                        border.color: DictationTheme.hudOutline
                        border.width: 0.5
                    }
                }
            }
        }

        Row {
            visible: root.viewModel.mode === RecordingHUDViewModel.Processing
            anchors.centerIn: parent
            spacing: DictationTheme.hudDotGap

            Repeater {
                model: 3

                Item {
                    required property int index

                    width: 9
                    height: 9
                    scale: root.viewModel.dotScales[index]

                    HudGlow {
                        anchors.fill: parent
                        tint: root.tint
                        cornerRadius: width / 2
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: ThemeColours.withAlpha(root.tint, root.viewModel.dotOpacities[index])
                        border.color: DictationTheme.hudOutline
                        border.width: 0.5
                    }
                }
            }
        }

        // The message in the lines its view model broke it into, the capsule sized to them.
        Item {
            id: capsule

            visible: root.viewModel.mode === RecordingHUDViewModel.Message
            width: message.implicitWidth + 2 * DictationTheme.hudMessageInsetH
            height: message.implicitHeight + 2 * ThemeMetrics.spacingS
            anchors.centerIn: parent

            HudGlow {
                anchors.fill: parent
                tint: root.tint
                cornerRadius: height / 2
            }
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: DictationTheme.hudMessageBacking
                border.color: ThemeColours.withAlpha(root.tint, 0.7)
                border.width: 1
            }
            Text {
                id: message

                anchors.centerIn: parent
                text: root.viewModel.messageLines
                textFormat: Text.PlainText
                // A screen reader reads the message as the HUD shows it.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: DictationTheme.hudText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // The header: a glyph or a chip above the indicator.
    Item {
        visible: root.viewModel.header === RecordingHUDViewModel.Glyph
        width: DictationTheme.hudGlyphSize
        height: DictationTheme.hudGlyphSize
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: indicator.top
        anchors.bottomMargin: ThemeMetrics.spacingS

        HudGlow {
            anchors.fill: parent
            tint: root.tint
            cornerRadius: width / 2
        }
        SymbolIcon {
            anchors.fill: parent
            symbol: root.viewModel.header === RecordingHUDViewModel.Glyph ? root.viewModel.symbol : ""
            size: DictationTheme.hudGlyphSize
            color: DictationTheme.hudText
            weight: Font.Bold
        }
    }

    Item {
        visible: root.viewModel.header === RecordingHUDViewModel.Chip
        width: chipRow.width + 2 * DictationTheme.hudChipInsetH
        height: chipRow.height + 2 * DictationTheme.hudChipInsetV
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: indicator.top
        anchors.bottomMargin: ThemeMetrics.spacingS

        HudGlow {
            anchors.fill: parent
            tint: root.tint
            cornerRadius: height / 2
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: DictationTheme.hudChipBacking
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: ThemeColours.withAlpha(root.tint, 0.3)
            border.color: ThemeColours.withAlpha(root.tint, 0.85)
            border.width: 1
        }
        Row {
            id: chipRow

            anchors.centerIn: parent
            spacing: DictationTheme.hudChipGap

            SymbolIcon {
                visible: root.viewModel.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                symbol: root.viewModel.header === RecordingHUDViewModel.Chip ? root.viewModel.symbol : ""
                size: DictationTheme.hudChipSymbolSize
                color: DictationTheme.hudText
                weight: Font.Bold
            }
            Text {
                visible: root.viewModel.chipSource !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.chipSource
                textFormat: Text.PlainText
                color: DictationTheme.hudTextSecondary
                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.Bold
            }
            SymbolIcon {
                visible: root.viewModel.chipSource !== ""
                anchors.verticalCenter: parent.verticalCenter
                symbol: "arrow.right"
                size: DictationTheme.hudArrowSymbolSize
                color: DictationTheme.hudTextTertiary
                weight: Font.Bold
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.chipText
                textFormat: Text.PlainText
                color: DictationTheme.hudText
                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.Bold
            }
        }
    }

    // A voice edit's spoken instruction, in quotes, below the indicator.
    Item {
        visible: root.viewModel.instruction !== ""
        width: instruction.width + 2 * DictationTheme.hudInstructionInsetH
        height: instruction.height + 2 * ThemeMetrics.spacingXs
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: indicator.bottom
        anchors.topMargin: ThemeMetrics.spacingS

        HudGlow {
            anchors.fill: parent
            tint: root.tint
            cornerRadius: height / 2
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: DictationTheme.hudChipBacking
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: ThemeColours.withAlpha(root.tint, 0.28)
            border.color: ThemeColours.withAlpha(root.tint, 0.85)
            border.width: 1
        }
        Text {
            id: instruction

            width: Math.min(implicitWidth, 440 - 2 * DictationTheme.hudInstructionInsetH)
            anchors.centerIn: parent
            text: root.viewModel.instruction
            textFormat: Text.PlainText
            color: DictationTheme.hudText
            font.pixelSize: ThemeType.fontCallout
            font.weight: Font.DemiBold
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
