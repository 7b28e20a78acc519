// An answer of the chat: its Markdown in white at the chosen size, then the time it was made and
// the model, and a copy button that shows a check mark for a moment after a press, cross-fading
// in and out on its springs.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

ColumnLayout {
    id: row

    property string text
    property string meta
    property bool copied
    property real textSize: ThemeType.fontBody
    signal copyRequested

    spacing: ThemeMetrics.chatAnswerSpacing

    AssistantAnswerView {
        Layout.fillWidth: true
        text: row.text
        textSize: row.textSize
        dark: true
    }
    RowLayout {
        spacing: ThemeMetrics.spacingM

        Text {
            text: row.meta
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
            font.pixelSize: AssistantAskBarTheme.metaFont
            elide: Text.ElideRight
        }
        IslandButton {
            id: copyButton

            kind: IslandButtonStyle.Text
            HoverToolTip {
                control: copyButton
                hovering: copyButton.hovered
                text: row.copied ? qsTr("Copied") : qsTr("Copy")
                delay: 0
            }
            Accessible.name: qsTr("Copy")
            onClicked: row.copyRequested()

            contentItem: Item {
                implicitWidth: 20
                implicitHeight: 18

                AssistantCopiedLook {
                    anchors.centerIn: parent
                    copied: row.copied
                    symbolSize: AssistantAskBarTheme.keyCapFont
                    symbolWeight: Font.DemiBold
                    color: tint.color

                    IslandHoverColor {
                        id: tint

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                        hovered: ThemeColours.islandText
                    }
                }
            }
        }
    }
}
