// The Downloads page's toolbar: the folder chips (All Folders and one per folder, a warning on
// one that cannot be read) or the one folder's name and count, then the icons-or-list picker and
// the button that opens the folder in the file manager.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: toolbar

    property IslandDownloadsPageModel downloads

    Row {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.spacingS
        visible: toolbar.downloads !== null && !toolbar.downloads.showsFolderPicker
                 && toolbar.downloads.folderLabel !== ""
        leftPadding: ThemeMetrics.spacingXs

        IslandSymbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "folder.fill"
            size: ThemeType.fontSubheadline
            weight: Font.DemiBold
            color: IslandDownloadsTheme.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: toolbar.downloads ? toolbar.downloads.folderLabel : ""
            textFormat: Text.PlainText
            color: ThemeColours.islandText
            font.pixelSize: ThemeType.fontBody
            font.weight: Font.DemiBold
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: toolbar.downloads ? toolbar.downloads.folderCount : ""
            textFormat: Text.PlainText
            color: IslandDownloadsTheme.faint
            font.pixelSize: ThemeType.fontCallout
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: toolbar.downloads !== null && toolbar.downloads.showsFolderPicker
        width: chips.implicitWidth + 2 * ThemeMetrics.spacingXxs
        height: chips.implicitHeight + 2 * ThemeMetrics.spacingXxs
        radius: IslandDownloadsTheme.pickerRadius
        color: IslandDownloadsTheme.pickerFill

        Row {
            id: chips

            anchors.centerIn: parent
            spacing: ThemeMetrics.spacingXxs

            Repeater {
                model: toolbar.downloads ? toolbar.downloads.folderChipModel : null

                IslandButton {
                    id: chip

                    required property var row
                    readonly property var modelData: row

                    kind: IslandButtonStyle.Rounded
                    cornerRadius: ThemeMetrics.islandDownloadsChipRadius
                    Accessible.name: chip.modelData.name
                    Accessible.description: chip.modelData.accessibleValue
                    Accessible.checked: chip.modelData.selected
                    onClicked: toolbar.downloads.selectFolder(chip.modelData.path)

                    contentItem: Rectangle {
                        implicitWidth: Math.min(face.implicitWidth + 2 * ThemeMetrics.spacingM + 2,
                                                IslandDownloadsTheme.chipWidth)
                        implicitHeight: IslandDownloadsTheme.chipHeight
                        radius: ThemeMetrics.islandDownloadsChipRadius
                        color: chip.modelData.selected ? IslandDownloadsTheme.chosen
                                                       : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0)

                        // A chosen folder lights on its 0.18 s spring.
                        Behavior on color {
                            ColorAnimation {
                                duration: ThemeMotion.spring018.duration
                                easing: ThemeMotion.spring018.easing
                            }
                        }

                        Row {
                            id: face

                            anchors.centerIn: parent
                            spacing: IslandDownloadsTheme.chipLabelGap

                            IslandSymbol {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !chip.modelData.allowed
                                symbol: "exclamationmark.triangle.fill"
                                size: ThemeType.fontCaption2
                                weight: Font.Bold
                                color: IslandDownloadsTheme.amber
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, IslandDownloadsTheme.chipWidth - 60)
                                text: chip.modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                color: chip.modelData.selected ? ThemeColours.islandText
                                                               : IslandDownloadsTheme.messageText
                                font.pixelSize: ThemeType.fontCallout
                                font.weight: Font.DemiBold
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: chip.modelData.allowed
                                text: chip.modelData.count
                                textFormat: Text.PlainText
                                color: chip.modelData.selected ? ThemeColours.islandTextSecondary
                                                               : IslandDownloadsTheme.emptyGlyph
                                font.pixelSize: ThemeType.fontSubheadline
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.spacingM

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: styles.implicitWidth + 2 * ThemeMetrics.spacingXxs
            height: styles.implicitHeight + 2 * ThemeMetrics.spacingXxs
            radius: IslandDownloadsTheme.pickerRadius
            color: IslandDownloadsTheme.pickerFill

            Row {
                id: styles

                anchors.centerIn: parent
                spacing: ThemeMetrics.spacingXxs

                Repeater {
                    model: [{"list": false, "symbol": "square.grid.2x2", "title": qsTr("View as Icons")},
                            {"list": true, "symbol": "list.bullet", "title": qsTr("View as List")}]

                    IslandButton {
                        id: style

                        required property var modelData
                        readonly property bool chosen: toolbar.downloads !== null
                                                       && toolbar.downloads.listStyle === style.modelData.list

                        kind: IslandButtonStyle.Rounded
                        cornerRadius: ThemeMetrics.islandDownloadsChipRadius
                        Accessible.name: style.modelData.title
                        Accessible.checked: style.chosen
                        HoverToolTip {
                            control: style
                            hovering: style.hovered
                            text: style.modelData.title
                            delay: 0
                        }
                        onClicked: toolbar.downloads.setListStyle(style.modelData.list)

                        contentItem: Rectangle {
                            implicitWidth: IslandDownloadsTheme.toolbar
                            implicitHeight: IslandDownloadsTheme.chipHeight
                            radius: ThemeMetrics.islandDownloadsChipRadius
                            color: style.chosen ? IslandDownloadsTheme.chosen : "transparent"

                            // A chosen style lights on its 0.2 s spring.
                            Behavior on color {
                                ColorAnimation {
                                    duration: ThemeMotion.spring020.duration
                                    easing: ThemeMotion.spring020.easing
                                }
                            }

                            IslandSymbol {
                                anchors.centerIn: parent
                                symbol: style.modelData.symbol
                                size: ThemeType.fontSubheadline
                                weight: Font.DemiBold
                                color: style.chosen ? ThemeColours.islandText
                                                    : IslandDownloadsTheme.messageText
                            }
                        }
                    }
                }
            }
        }

        IslandRoundButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "folder"
            symbolSize: ThemeType.fontSubheadline
            symbolColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
            tint: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1)
            diameter: IslandDownloadsTheme.toolbar
            help: qsTr("Open in File Manager")
            onClicked: toolbar.downloads.openFolder()
        }
    }
}
