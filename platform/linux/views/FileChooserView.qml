// The file chooser's window content: the shown folder (from "~") with Up and New Folder, the
// request's message, the user's folders beside the folder's entries (each with its icon) (click selects, Ctrl-click adds to a multiple selection, a double
// click opens a folder or chooses a file), the location field (which has the keyboard, so Return
// confirms), Cancel and the confirming button.
// Saving, the saved type stands beside the name field, and a name that is taken asks whether to
// replace that file before the window answers.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Platform
import Korvane.Ui

Rectangle {
    id: chooser

    required property FileChooserViewModel viewModel
    property bool namingFolder: false

    implicitWidth: 760
    implicitHeight: 440
    color: ThemeColours.windowBackground

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        spacing: ThemeMetrics.spacingM

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingM

            PushButton {
                objectName: "upButton"
                text: qsTr("Up")
                enabled: chooser.viewModel.canGoUp
                onClicked: chooser.viewModel.goUp()
            }
            Label {
                Layout.fillWidth: true
                text: chooser.viewModel.shownFolder
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                color: ThemeColours.textPrimary
                font.pixelSize: ThemeType.fontBody
            }
            PushButton {
                objectName: "newFolderButton"
                visible: chooser.viewModel.canCreateFolders
                text: qsTr("New Folder")
                onClicked: {
                    chooser.namingFolder = true
                    folderName.text = ""
                    folderName.forceActiveFocus()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: chooser.namingFolder
            spacing: ThemeMetrics.spacingM

            TextField {
                id: folderName

                objectName: "folderNameField"
                TextBound.length: chooser.viewModel.nameBound
                Layout.fillWidth: true
                placeholderText: qsTr("Folder Name")
                Accessible.name: qsTr("Folder Name")
                onAccepted: createButton.clicked()
            }
            PushButton {
                id: createButton

                objectName: "createFolderButton"
                text: qsTr("Create")
                enabled: folderName.text.trim().length > 0
                onClicked: {
                    if (chooser.viewModel.createFolder(folderName.text))
                        chooser.namingFolder = false
                }
            }
        }

        Label {
            objectName: "message"
            Layout.fillWidth: true
            visible: text.length > 0
            text: chooser.viewModel.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: ThemeColours.textSecondary
            font.pixelSize: ThemeType.fontBody
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: ThemeMetrics.spacingM

            // The user's folders, as the desktop's choosers list them beside the entries.
            ListView {
                // Qt's unseen highlight jumps: its glide kept the window drawing.
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                objectName: "placeList"
                // Wide enough for its longest name, in every language ("Persönlicher Ordner"),
                // up to half as wide again as at its narrowest.
                Layout.preferredWidth: {
                    let widest = 0
                    for (let index = 0; index < placeNames.count; ++index) {
                        const name = placeNames.itemAt(index)
                        if (name)
                            widest = Math.max(widest, name.implicitWidth)
                    }
                    return Math.min(Math.max(140, Math.ceil(widest) + 16 + 3 * ThemeMetrics.spacingS),
                                    210)
                }
                Layout.fillHeight: true
                clip: true
                model: chooser.viewModel.places
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Places")

                // The places' names as their rows set them, measured.
                Repeater {
                    id: placeNames

                    model: chooser.viewModel.places

                    Label {
                        required property var modelData

                        visible: false
                        text: modelData.name
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        Accessible.ignored: true
                    }
                }

                delegate: Rectangle {
                    id: place

                    required property var modelData

                    width: ListView.view.width
                    implicitHeight: placeContent.implicitHeight + ThemeMetrics.spacingS * 2
                    radius: ThemeMetrics.radiusSmall
                    color: place.modelData.current ? ThemeColours.activeRowFill
                                                   : (placeHover.containsMouse ? ThemeColours.hoverFill
                                                                               : "transparent")
                    Accessible.role: Accessible.ListItem
                    Accessible.name: place.modelData.name
                    Accessible.selected: place.modelData.current
                    Accessible.onPressAction: chooser.viewModel.openFolder(place.modelData.path)

                    MouseArea {
                        id: placeHover

                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: chooser.viewModel.openFolder(place.modelData.path)
                    }
                    RowLayout {
                        id: placeContent

                        anchors.fill: parent
                        anchors.leftMargin: ThemeMetrics.spacingS
                        anchors.rightMargin: ThemeMetrics.spacingS
                        spacing: ThemeMetrics.spacingS

                        Image {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            source: place.modelData.icon
                            sourceSize.width: 32
                            sourceSize.height: 32
                            fillMode: Image.PreserveAspectFit
                        }
                        Label {
                            Layout.fillWidth: true
                            text: place.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: ThemeColours.textPrimary
                            font.pixelSize: ThemeType.fontBody
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: ThemeColours.groupFill
                border.color: ThemeColours.groupEdge
                radius: ThemeMetrics.radiusSmall

                ListView {
                    id: entries

                    // Qt's unseen highlight jumps: its glide kept the window drawing.
                    highlightMoveDuration: 0
                    highlightResizeDuration: 0
                    objectName: "entryList"
                    anchors.fill: parent
                    anchors.margins: ThemeMetrics.spacingXs
                    clip: true
                    model: chooser.viewModel
                    ScrollBar.vertical: ScrollBar {}

                    delegate: Rectangle {
                        id: row

                        required property int index
                        required property string name
                        required property string kind
                        required property bool isFolder
                        required property bool selected
                        required property string icon

                        width: ListView.view.width
                        implicitHeight: rowContent.implicitHeight + ThemeMetrics.spacingS * 2
                        radius: ThemeMetrics.radiusSmall
                        color: row.selected ? ThemeColours.activeRowFill
                                            : (hover.containsMouse ? ThemeColours.hoverFill : "transparent")
                        Accessible.role: Accessible.ListItem
                        Accessible.name: row.name
                        Accessible.description: row.kind
                        Accessible.selectable: true
                        Accessible.selected: row.selected
                        Accessible.onPressAction: chooser.viewModel.activate(row.index)

                        MouseArea {
                            id: hover

                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: mouse => chooser.viewModel.select(
                                           row.index, (mouse.modifiers & Qt.ControlModifier) !== 0)
                            onDoubleClicked: chooser.viewModel.activate(row.index)
                        }

                        RowLayout {
                            id: rowContent

                            anchors.fill: parent
                            anchors.leftMargin: ThemeMetrics.spacingM
                            anchors.rightMargin: ThemeMetrics.spacingM
                            spacing: ThemeMetrics.spacingM

                            // The icon theme's picture of the entry's type; a plain mark without a theme.
                            Image {
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                                visible: row.icon !== ""
                                source: row.icon
                                sourceSize.width: 32
                                sourceSize.height: 32
                                fillMode: Image.PreserveAspectFit
                            }
                            Rectangle {
                                visible: row.icon === ""
                                implicitWidth: ThemeType.fontBody
                                implicitHeight: ThemeType.fontBody
                                radius: row.isFolder ? ThemeMetrics.spacingXxs : ThemeMetrics.spacingHairline
                                color: row.isFolder ? ThemeColours.link : ThemeColours.quietFill
                            }
                            Label {
                                Layout.fillWidth: true
                                text: row.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: ThemeColours.textPrimary
                                font.pixelSize: ThemeType.fontBody
                            }
                            Label {
                                text: row.kind
                                textFormat: Text.PlainText
                                color: ThemeColours.textSecondary
                                font.pixelSize: ThemeType.fontCallout
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: chooser.viewModel.replacing
            spacing: ThemeMetrics.spacingM

            Label {
                objectName: "replaceQuestion"
                Layout.fillWidth: true
                text: chooser.viewModel.replaceQuestion
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: ThemeColours.warning
                font.pixelSize: ThemeType.fontBody
            }
            PushButton {
                objectName: "keepButton"
                text: qsTr("Cancel")
                onClicked: chooser.viewModel.keepExisting()
            }
            PushButton {
                objectName: "replaceButton"
                text: qsTr("Replace")
                highlighted: true
                onClicked: chooser.viewModel.replace()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingM

            TextField {
                objectName: "locationField"
                TextBound.length: TextBound.longest
                Layout.fillWidth: true
                // The name or path has the keyboard as the window opens: typing names the file
                // and Return confirms, as the confirming button does.
                focus: true
                placeholderText: qsTr("Name or Path")
                Accessible.name: qsTr("Name or Path")
                text: chooser.viewModel.location
                onTextEdited: chooser.viewModel.location = text
                onAccepted: chooser.viewModel.confirm()
            }
            Label {
                objectName: "typeName"
                visible: chooser.viewModel.saving
                text: chooser.viewModel.typeName
                textFormat: Text.PlainText
                color: ThemeColours.textSecondary
                font.pixelSize: ThemeType.fontCallout
            }
            PushButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: chooser.viewModel.cancel()
            }
            PushButton {
                objectName: "confirmButton"
                text: chooser.viewModel.confirmTitle
                highlighted: true
                enabled: chooser.viewModel.canConfirm && !chooser.viewModel.replacing
                onClicked: chooser.viewModel.confirm()
            }
        }
    }
}
