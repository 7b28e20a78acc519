// A widget of the island's Home page as its settings list shows it: the drag handle, the tinted
// tile, the title over its summary (or that it is switched off, with the link that turns it on),
// the size menu and the switch, at 60 % while the widget cannot show. The whole row drags, the
// picture under the pointer a label of the widget's symbol and title, and takes the drop of
// another widget's name, which the page moves onto its place, marking that place while the
// widget is over it; assistive tools move it with the row's actions Move Up and Move Down.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Item {
    id: widgetItem

    required property var row
    required property IslandSettingsFormViewModel viewModel

    // Another widget's name was dropped on the row.
    signal dropped(string text)

    implicitWidth: widgetContent.implicitWidth
    implicitHeight: widgetContent.implicitHeight
    opacity: widgetItem.row.attention ? 0.6 : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: widgetItem.row.title

    // The two steps a pointer's drag stands for, as the row's actions for assistive tools, where
    // the widget can move.
    NamedAction {
        visible: widgetItem.row.movesUp === true
        name: qsTr("Move Up")
        onTriggered: widgetItem.viewModel.commit(widgetItem.row.id, "up")
    }
    NamedAction {
        visible: widgetItem.row.movesDown === true
        name: qsTr("Move Down")
        onTriggered: widgetItem.viewModel.commit(widgetItem.row.id, "down")
    }

    Drag.active: dragArea.drag.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.MoveAction
    Drag.mimeData: {
        "text/plain": widgetItem.row.id
    }

    MouseArea {
        id: dragArea

        anchors.fill: parent
        drag.target: widgetItem
        hoverEnabled: true
        // A press only readies the drag's picture, the widget's label: the row is moved by
        // dragging it, and assistive tools move it with the row's actions.
        onPressedChanged: if (pressed)
            dragLabel.grabToImage(result => widgetItem.Drag.imageSource = result.url)
        // The row goes back to its place; a drop rebuilds the list in its new order.
        onReleased: {
            widgetItem.x = 0
            widgetItem.y = 0
        }
    }
    DropArea {
        id: dropArea

        // The widget dragged over the row, by its id.
        property string dragged

        anchors.fill: parent
        keys: ["text/plain"]
        onEntered: drag => dropArea.dragged = drag.text
        onDropped: drop => {
            widgetItem.dropped(drop.text)
            drop.accept()
        }
    }
    // The drag's picture: the widget's symbol and title, 8 in from every side. It is drawn only
    // into the picture: the place it stands in shows nothing of it.
    Item {
        width: 0
        height: 0
        clip: true

        Row {
            id: dragLabel

            padding: ThemeMetrics.spacingM
            spacing: ThemeMetrics.spacingS
            Accessible.ignored: true

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: widgetItem.row.symbol
                size: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: widgetItem.row.title
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
        }
    }
    // Where a dropped widget goes: over the row when it comes from below, under it when it
    // comes from above, as it takes the row's place; nowhere over its own row.
    Rectangle {
        visible: dropArea.containsDrag && dropArea.dragged !== widgetItem.row.id
        width: parent.width
        height: 3
        radius: height / 2
        y: widgetItem.viewModel.dropLandsAfter(widgetItem.row.id, dropArea.dragged)
           ? widgetItem.height + 5 - height : -5
        color: ThemeColours.link
    }
    RowLayout {
        id: widgetContent

        width: parent.width
        spacing: ThemeMetrics.spacingL

        SymbolIcon {
            id: dragHandle

            symbol: "line.3.horizontal"
            size: 11
            weight: Font.DemiBold
            color: ThemeColours.textTertiary

            HoverToolTip {
                control: dragHandle
                hovering: dragArea.containsMouse && !dragArea.pressed
                text: qsTr("Drag to reorder")
            }
        }
        IslandSettingsRowTile {
            symbol: widgetItem.row.symbol
            color: widgetItem.row.tint
        }
        // The title lets this column take the row's spare width. Were none of its
        // items free to grow, the row would spread that width around its content and
        // each row would sit at its own offset instead of filling the list.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingHairline

            Text {
                Layout.fillWidth: true
                text: widgetItem.row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            // A long caption wraps onto a second line before the size menu and the switch
            // (the languages that run longer than English need it) and is cut short past
            // that; a short one keeps its own width, with its link beside it.
            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXs

                Text {
                    Layout.fillWidth: true
                    // Whole pixels: a width rounded below the text's own would cut it.
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: widgetItem.row.caption
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
                LinkText {
                    visible: widgetItem.row.button !== ""
                    text: widgetItem.row.button
                    font.pixelSize: ThemeType.fontCaption
                    onActivated: widgetItem.viewModel.press(widgetItem.row.id)
                }
            }
        }
        SettingsPicker {
            visible: widgetItem.row.choices.length > 1
            enabled: widgetItem.row.on
            model: widgetItem.row.choices
            currentIndex: widgetItem.row.current
            Accessible.name: qsTr("Size")
            onActivated: index => widgetItem.viewModel.choose(widgetItem.row.id, index)
        }
        SettingsSwitch {
            checked: widgetItem.row.on
            Accessible.name: qsTr("Show %1").arg(widgetItem.row.title)
            onToggled: widgetItem.viewModel.toggle(widgetItem.row.id, checked)
        }
    }
}
