// The app picker: the search field and "Done" over the sections of apps (running now, then all,
// or the matches of the search, best first) as tiles that add or remove an app on a click, each
// added one with a check; "Looking for apps…" until the first scan ends, "No Apps Found" when
// nothing matches; the keyboard's selection is outlined and kept in view. The hint under it says
// how to use it.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: picker

    property IslandAppsPageModel apps

    Connections {
        target: picker.apps

        function onScrollRequested() {
            picker.scrollTo(picker.apps.scrollPosition)
        }
    }

    // Keeps the item at `position` in view.
    function scrollTo(position) {
        for (let s = 0; s < sectionList.count; ++s) {
            const section = sectionList.itemAt(s)
            const tile = section ? section.tileAt(position) : null
            if (!tile)
                continue
            const top = tile.mapToItem(body, 0, 0).y
            if (top < flick.contentY)
                flick.contentY = top
            else if (top + tile.height > flick.contentY + flick.height)
                flick.contentY = top + tile.height - flick.height
            return
        }
        flick.contentY = 0
    }

    Row {
        id: header

        width: parent.width
        height: Theme.islandAppsHeader
        spacing: Theme.spacingM

        IslandAppsSearchField {
            width: Math.max(200, header.width - done.width - header.spacing)
            height: parent.height
            apps: picker.apps
        }
        IslandProminentCapsule {
            id: done

            anchors.verticalCenter: parent.verticalCenter
            title: qsTr("Done")
            tint: Theme.islandAppsAccent
            contentColor: Theme.islandOnAccent
            onClicked: picker.apps.closePicker()
        }
    }

    Flickable {
        id: flick

        anchors.top: header.bottom
        anchors.topMargin: Theme.spacingM
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            width: flick.width
            spacing: Theme.spacingXs

            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: picker.apps !== null && picker.apps.noAppsFound
                leftPadding: Theme.spacingXs
                text: qsTr("No Apps Found")
                color: Theme.islandAppsSectionText
                font.pixelSize: Theme.fontBody
                font.weight: Font.Medium
            }

            Repeater {
                id: sectionList

                model: picker.apps && !picker.apps.noAppsFound ? picker.apps.sections : []

                Column {
                    id: section

                    required property var modelData

                    function tileAt(position) {
                        for (let i = 0; i < tiles.count; ++i) {
                            const tile = tiles.itemAt(i)
                            if (tile && tile.item.index === position)
                                return tile
                        }
                        return null
                    }

                    width: body.width
                    spacing: 0

                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        visible: section.modelData.title !== ""
                        height: Theme.islandAppsSectionTitle
                        leftPadding: Theme.spacingXs
                        verticalAlignment: Text.AlignVCenter
                        text: section.modelData.title
                        textFormat: Text.PlainText
                        color: Theme.islandAppsSectionText
                        font.pixelSize: Theme.fontSubheadline
                        font.weight: Font.DemiBold
                    }
                    Flow {
                        id: flow

                        width: parent.width
                        spacing: Theme.spacingXs
                        onWidthChanged: picker.apps.setPickerColumns(
                                            Math.max(1, Math.floor((width + spacing)
                                                                   / (Theme.islandAppsPickerTileWidth
                                                                      + spacing))))

                        Repeater {
                            id: tiles

                            model: section.modelData.items

                            IslandButton {
                                id: pick

                                required property var modelData
                                readonly property var item: modelData

                                width: Theme.islandAppsPickerTileWidth
                                kind: IslandButtonStyle.Rounded
                                cornerRadius: Theme.islandAppsTileRadius
                                Accessible.name: modelData.name
                                Accessible.description: modelData.added ? qsTr("Added") : ""
                                onClicked: picker.apps.toggleItem(modelData.index)

                                contentItem: Item {
                                    implicitWidth: Theme.islandAppsPickerTileWidth
                                    implicitHeight: Theme.islandAppsPickerTile

                                    Rectangle {
                                        anchors.fill: parent
                                        radius: Theme.islandAppsTileRadius
                                        color: Theme.islandFill
                                        border.width: pick.modelData.selected ? 2 : 0
                                        border.color: Theme.islandAppsAccent
                                        opacity: pick.modelData.selected ? 1 : 0
                                    }
                                    Image {
                                        id: icon

                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: Theme.spacingS
                                        width: Theme.islandAppsPickerIconSize
                                        height: Theme.islandAppsPickerIconSize
                                        source: pick.modelData.icon
                                        sourceSize.width: 2 * Theme.islandAppsPickerIconSize
                                        sourceSize.height: 2 * Theme.islandAppsPickerIconSize
                                        fillMode: Image.PreserveAspectFit
                                        smooth: true
                                        asynchronous: false
                                    }
                                    IslandSymbol {
                                        anchors.centerIn: icon
                                        visible: pick.modelData.icon === ""
                                        symbol: "app.dashed"
                                        size: Theme.islandAppsPickerIconSize - Theme.spacingS
                                        weight: Font.Light
                                        color: Theme.islandAppsGlyphMissing
                                    }
                                    IslandSymbol {
                                        x: icon.x + icon.width - width / 2 - 1
                                        y: icon.y - Theme.spacingXs
                                        visible: pick.modelData.added
                                        symbol: "checkmark.circle.fill"
                                        size: Theme.fontBody
                                        weight: Font.Bold
                                        color: Theme.islandAppsAccent
                                    }
                                    Text {
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        anchors.top: icon.bottom
                                        anchors.topMargin: Theme.spacingXs
                                        width: parent.width
                                        leftPadding: Theme.spacingXxs
                                        rightPadding: Theme.spacingXxs
                                        horizontalAlignment: Text.AlignHCenter
                                        text: pick.modelData.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: Theme.islandAppsName
                                        font.pixelSize: Theme.fontCaption
                                        font.weight: Font.Medium
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Row {
                visible: picker.apps !== null && picker.apps.looking
                height: 56
                leftPadding: Theme.spacingXs
                spacing: Theme.spacingM

                ProgressSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.fontTitle3
                    height: Theme.fontTitle3
                    color: Theme.islandText
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Looking for apps…")
                    color: Theme.islandAppsSectionText
                    font.pixelSize: Theme.fontSubheadline
                    font.weight: Font.Medium
                }
            }
        }
    }

    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.islandAppsFooter

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingXs
            anchors.verticalCenter: parent.verticalCenter
            text: picker.apps ? picker.apps.selectedName : ""
            textFormat: Text.PlainText
            color: Theme.islandAppsName
            font.pixelSize: Theme.fontCallout
            font.weight: Font.DemiBold
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingXs
            anchors.verticalCenter: parent.verticalCenter
            text: picker.apps ? picker.apps.pickerHint : ""
            textFormat: Text.PlainText
            color: Theme.islandAppsHint
            font.pixelSize: Theme.fontSubheadline
            font.weight: Font.Medium
        }
    }
}
