// The app picker: the search field and "Done" over the sections of apps (running now, then all,
// or the matches of the search, best first) as tiles that add or remove an app on a click, each
// added one with a check; "Looking for apps…" until the first scan ends, "No Apps Found" when
// nothing matches; the keyboard's selection is outlined and kept in view. The hint under it says
// how to use it. The list fades at an edge it scrolls past.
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

    // Brings the item at `position` into view with the least scrolling, gliding there on its
    // spring (at once with reduced motion); nothing when no tile shows it.
    function scrollTo(position) {
        for (let s = 0; s < sectionList.count; ++s) {
            const section = sectionList.itemAt(s)
            const tile = section ? section.tileAt(position) : null
            if (!tile)
                continue
            const top = tile.mapToItem(body, 0, 0).y
            const shown = selectionGlide.running ? selectionGlide.to : flick.contentY
            if (top < shown)
                glideTo(top)
            else if (top + tile.height > shown + flick.height)
                glideTo(top + tile.height - flick.height)
            return
        }
    }
    function glideTo(target) {
        selectionGlide.stop()
        if (IslandAccessibility.reduceMotion) {
            flick.contentY = target
            return
        }
        selectionGlide.to = target
        selectionGlide.start()
    }

    NumberAnimation {
        id: selectionGlide

        target: flick
        property: "contentY"
        duration: ThemeMotion.spring015.duration
        easing: ThemeMotion.spring015.easing
    }

    Row {
        id: header

        width: parent.width
        height: IslandAppsTheme.header
        spacing: ThemeMetrics.spacingM

        IslandTypingSearchField {
            width: Math.max(200, header.width - done.width - header.spacing)
            height: parent.height
            typing: picker.apps !== null && picker.apps.typing
            refused: picker.apps !== null && picker.apps.typingRefused
            query: picker.apps ? picker.apps.query : ""
            placeholder: picker.apps ? picker.apps.searchPlaceholder : ""
            showsClear: picker.apps !== null && picker.apps.searchShowsClear
            help: picker.apps ? picker.apps.searchHelp : ""
            accent: IslandAppsTheme.accent
            accessibleName: qsTr("Search Apps")
            onRequestTyping: picker.apps.requestTyping()
            onClearQuery: picker.apps.clearQuery()
        }
        IslandProminentCapsule {
            id: done

            anchors.verticalCenter: parent.verticalCenter
            title: qsTr("Done")
            tint: IslandAppsTheme.accent
            contentColor: ThemeColours.islandOnAccent
            onClicked: picker.apps.closePicker()
        }
    }

    Flickable {
        id: flick

        anchors.top: header.bottom
        anchors.topMargin: ThemeMetrics.spacingM
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds

        // The sections follow one another without a gap: their titles set them apart.
        Column {
            id: body

            width: flick.width
            spacing: 0

            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                visible: picker.apps !== null && picker.apps.noAppsFound
                leftPadding: ThemeMetrics.spacingXs
                text: qsTr("No Apps Found")
                color: IslandAppsTheme.sectionText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.Medium
            }

            Repeater {
                id: sectionList

                model: picker.apps && !picker.apps.noAppsFound ? picker.apps.sectionModel : null

                Column {
                    id: section

                    required property var row
                    readonly property var modelData: row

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
                        height: IslandAppsTheme.sectionTitle
                        leftPadding: ThemeMetrics.spacingXs
                        verticalAlignment: Text.AlignVCenter
                        text: section.modelData.title
                        textFormat: Text.PlainText
                        color: IslandAppsTheme.sectionText
                        font.pixelSize: ThemeType.fontSubheadline
                        font.weight: Font.DemiBold
                    }
                    // As many columns as tiles of at least 66 fit 4 apart, the tiles stretched to
                    // fill the width.
                    Grid {
                        id: tileGrid

                        readonly property int count: Math.max(1, Math.floor(
                            (width + spacing) / (IslandAppsTheme.pickerTileMinWidth + spacing)))
                        readonly property real tileWidth: (width - spacing * (count - 1)) / count

                        width: parent.width
                        columns: count
                        spacing: ThemeMetrics.spacingXs
                        onCountChanged: picker.apps.setPickerColumns(count)
                        Component.onCompleted: picker.apps.setPickerColumns(count)

                        Repeater {
                            id: tiles

                            model: section.modelData.itemModel

                            IslandButton {
                                id: pick

                                required property var row
                                readonly property var modelData: row
                                readonly property var item: modelData

                                width: tileGrid.tileWidth
                                kind: IslandButtonStyle.Rounded
                                cornerRadius: IslandAppsTheme.pickerTileRadius
                                Accessible.name: modelData.name
                                Accessible.description: modelData.added ? qsTr("Added") : ""
                                // The keyboard's selection, while the picker takes its keys: a
                                // screen reader follows it as it follows the keyboard focus.
                                Accessible.selected: pick.modelData.selected
                                AccessibleFocus.here: pick.modelData.selected && picker.apps.typing
                                onClicked: picker.apps.toggleItem(modelData.index)

                                contentItem: Item {
                                    implicitWidth: tileGrid.tileWidth
                                    implicitHeight: IslandAppsTheme.pickerTile

                                    // A pinned app's tint, and the keyboard's selection.
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: IslandAppsTheme.pickerTileRadius
                                        color: IslandAppsTheme.pinnedTint
                                        opacity: pick.modelData.added ? 1 : 0
                                        visible: opacity > 0
                                        enabled: pick.modelData.added

                                        Behavior on opacity {
                                            NumberAnimation {
                                                duration: ThemeMotion.spring015.duration
                                                easing: ThemeMotion.spring015.easing
                                            }
                                        }
                                    }
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: IslandAppsTheme.pickerTileRadius
                                        color: "transparent"
                                        border.width: IslandAppsTheme.selectionRing
                                        border.color: IslandAppsTheme.accent
                                        opacity: pick.modelData.selected ? 0.75 : 0
                                    }
                                    // The icon over the name, the two in the tile's middle.
                                    Image {
                                        id: icon

                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: (parent.height - height - ThemeMetrics.spacingXs
                                            - appName.height) / 2
                                        width: IslandAppsTheme.pickerIconSize
                                        height: IslandAppsTheme.pickerIconSize
                                        source: pick.modelData.icon
                                        sourceSize.width: 2 * IslandAppsTheme.pickerIconSize
                                        sourceSize.height: 2 * IslandAppsTheme.pickerIconSize
                                        fillMode: Image.PreserveAspectFit
                                        smooth: true
                                        asynchronous: false
                                    }
                                    IslandSymbol {
                                        anchors.centerIn: icon
                                        visible: pick.modelData.icon === ""
                                        symbol: "app.dashed"
                                        size: IslandAppsTheme.pickerIconSize - ThemeMetrics.spacingS
                                        weight: Font.Light
                                        color: ThemeColours.islandAppsGlyphMissing
                                    }
                                    // The pinned badge at the icon's top trailing corner,
                                    // 5 right and 4 up: a white check on the accent's disc,
                                    // edged in black; it scales in and out from nothing on
                                    // the pin's 0.15 s spring as it fades.
                                    Item {
                                        x: icon.x + icon.width - width + IslandAppsTheme.badgeShiftX
                                        y: icon.y - IslandAppsTheme.badgeShiftY
                                        width: ThemeType.fontBody
                                        height: ThemeType.fontBody
                                        opacity: pick.modelData.added ? 1 : 0
                                        scale: pick.modelData.added ? 1 : 0.00001
                                        visible: opacity > 0
                                        enabled: pick.modelData.added

                                        Behavior on opacity {
                                            NumberAnimation {
                                                duration: ThemeMotion.spring015.duration
                                                easing: ThemeMotion.spring015.easing
                                            }
                                        }
                                        Behavior on scale {
                                            NumberAnimation {
                                                duration: ThemeMotion.spring015.duration
                                                easing: ThemeMotion.spring015.easing
                                            }
                                        }

                                        Rectangle {
                                            anchors.fill: parent
                                            anchors.margins: ThemeMetrics.spacingHairline
                                            radius: width / 2
                                            color: ThemeColours.islandFill
                                        }
                                        Rectangle {
                                            anchors.centerIn: parent
                                            width: parent.width / 2
                                            height: width
                                            radius: width / 2
                                            color: ThemeColours.islandText
                                        }
                                        IslandSymbol {
                                            anchors.fill: parent
                                            symbol: "checkmark.circle.fill"
                                            size: ThemeType.fontBody
                                            weight: Font.Bold
                                            color: IslandAppsTheme.accent
                                        }
                                    }
                                    Text {
                                        id: appName

                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: text
                                        anchors.top: icon.bottom
                                        anchors.topMargin: ThemeMetrics.spacingXs
                                        width: parent.width
                                        leftPadding: IslandAppsTheme.pickerNameInset
                                        rightPadding: IslandAppsTheme.pickerNameInset
                                        horizontalAlignment: Text.AlignHCenter
                                        text: pick.modelData.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: IslandAppsTheme.name
                                        font.pixelSize: IslandAppsTheme.pickerNameFont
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
                leftPadding: ThemeMetrics.spacingXs
                spacing: ThemeMetrics.spacingM

                ProgressSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ThemeType.fontTitle3
                    height: ThemeType.fontTitle3
                    color: ThemeColours.islandText
                }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Looking for apps…")
                    color: IslandAppsTheme.sectionText
                    font.pixelSize: ThemeType.fontSubheadline
                    font.weight: Font.Medium
                }
            }
        }
    }

    // Fades at a scrolled edge, as the grid has: a row that goes on under the footer shows that
    // the list scrolls, rather than looking cut.
    Rectangle {
        anchors.top: flick.top
        width: flick.width
        height: IslandAppsTheme.fade
        visible: flick.contentY > 4
        gradient: Gradient {
            GradientStop {
                position: 0
                color: ThemeColours.islandAppsFadeEdge
            }
            GradientStop {
                position: 1
                color: ThemeColours.islandAppsFadeClear
            }
        }
    }
    Rectangle {
        anchors.bottom: flick.bottom
        width: flick.width
        height: IslandAppsTheme.fade
        visible: flick.contentY < flick.contentHeight - flick.height - 4
        gradient: Gradient {
            GradientStop {
                position: 0
                color: ThemeColours.islandAppsFadeClear
            }
            GradientStop {
                position: 1
                color: ThemeColours.islandAppsFadeEdge
            }
        }
    }

    Item {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        height: IslandAppsTheme.footer

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.left: parent.left
            anchors.leftMargin: ThemeMetrics.spacingXs
            anchors.verticalCenter: parent.verticalCenter
            text: picker.apps ? picker.apps.selectedName : ""
            textFormat: Text.PlainText
            color: IslandAppsTheme.name
            font.pixelSize: ThemeType.fontCallout
            font.weight: Font.DemiBold
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.right: parent.right
            anchors.rightMargin: ThemeMetrics.spacingXs
            anchors.verticalCenter: parent.verticalCenter
            text: picker.apps ? picker.apps.pickerHint : ""
            textFormat: Text.PlainText
            color: IslandAppsTheme.hint
            font.pixelSize: ThemeType.fontSubheadline
            font.weight: Font.Medium
        }
    }
}
