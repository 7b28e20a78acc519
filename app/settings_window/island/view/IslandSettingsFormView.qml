// A page of the island pane: its sections in the grouped style, each row drawn by its kind
// (IslandSettingsFormRow). The page is told when it comes on screen. A drop on a widget row
// moves the widgets, which glide to their places on the drop's spring.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

SettingsForm {
    id: page

    required property IslandSettingsFormViewModel viewModel

    // While a drop on a widget row settles: the rows, made anew in the new order, glide from
    // where they stood to their new places.
    property bool settling: false
    // Where each row (by id) was last placed in its section, which the rows made anew start
    // from.
    property var places: ({})

    // `text` dropped on the row `id`: the page's order changes, on the drop's spring.
    function drop(id, text) {
        settling = true
        settled.restart()
        page.viewModel.commit(id, text)
    }

    implicitWidth: 560
    implicitHeight: 640
    Component.onCompleted: page.viewModel.appeared()

    Timer {
        id: settled

        interval: ThemeMotion.spring020.duration
        onTriggered: page.settling = false
    }

    Repeater {
        model: page.viewModel.sections

        ColumnLayout {
            id: sectionColumn

            required property var modelData

            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXs

            SettingsSection {
                Layout.fillWidth: true
                header: sectionColumn.modelData.header

                Repeater {
                    model: sectionColumn.modelData.rows

                    IslandSettingsFormRow {
                        required property var modelData

                        Layout.fillWidth: true
                        row: modelData
                        viewModel: page.viewModel
                        settling: page.settling
                        places: page.places
                        onDropped: text => page.drop(modelData.id, text)
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: ThemeMetrics.spacingM
                visible: sectionColumn.modelData.alert !== ""
                text: sectionColumn.modelData.alert
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.failure
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: ThemeMetrics.spacingM
                Layout.rightMargin: ThemeMetrics.spacingM
                visible: sectionColumn.modelData.footer !== ""
                text: sectionColumn.modelData.footer
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
    }
}
