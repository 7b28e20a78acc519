// The island chat's text field at one, six and twenty lines, for the pictures of the views: one
// line high, six lines high, and six lines high scrolled to the end of twenty.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    function numbered(count) {
        const lines = []
        for (let i = 1; i <= count; ++i)
            lines.push(qsTr("Line %1 of the question").arg(i))
        return lines.join("\n")
    }

    implicitWidth: row.implicitWidth + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: row.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandFill

    Row {
        id: row

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingXxl

        Repeater {
            model: [1, 6, 20]

            IslandCardBackground {
                id: card

                required property int modelData

                cornerRadius: ThemeMetrics.islandCardRadius
                width: 280
                height: field.implicitHeight + 2 * ThemeMetrics.spacingXl

                IslandChatField {
                    id: field

                    x: ThemeMetrics.spacingXl
                    y: ThemeMetrics.spacingXl
                    width: card.width - 2 * ThemeMetrics.spacingXl
                    height: implicitHeight
                    text: card.modelData === 1 ? qsTr("What did we decide about the launch?")
                                               : root.numbered(card.modelData)
                    Component.onCompleted: area.cursorPosition = area.length
                }
            }
        }
    }
}
