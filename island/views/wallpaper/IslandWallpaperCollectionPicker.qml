// The Wallpaper page's collections as one segmented row: each its icon (a warning for a folder
// that is gone or unreadable), its title cut in the middle and its count; the shown one lit.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used in this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: picker

    property IslandWallpaperPageModel page: null

    width: row.implicitWidth + 4
    height: row.implicitHeight + 4
    radius: IslandWallpaperLook.radius9
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.06)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: IslandWallpaperLook.gap2

        Repeater {
            model: picker.page ? picker.page.collections : []

            IslandButton {
                id: entry

                required property var modelData

                kind: IslandButtonStyle.Rounded
                cornerRadius: 7
                Accessible.name: modelData.title
                Accessible.description: modelData.accessibilityValue
                Accessible.selected: modelData.selected
                HoverToolTip {
                    control: entry
                    hovering: entry.hovered
                    text: entry.modelData.title
                    delay: 0
                }
                onClicked: picker.page.select(entry.modelData.id)

                contentItem: Rectangle {
                    implicitWidth: Math.min(180, label.implicitWidth + 18)
                    implicitHeight: 22
                    radius: IslandWallpaperLook.radius7
                    color: entry.modelData.selected
                           ? ThemeColours.withAlpha(ThemeColours.islandText, 0.18) : "transparent"

                    Row {
                        id: label

                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 18)
                        spacing: IslandWallpaperLook.gap5

                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.modelData.icon !== ""
                            symbol: entry.modelData.icon
                            size: 9
                            weight: Font.Bold
                            color: entry.modelData.warning
                                   ? IslandWallpaperLook.amber
                                   : ThemeColours.withAlpha(ThemeColours.islandText,
                                                            entry.modelData.selected ? 0.8 : 0.45)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 180 - 18 - (entry.modelData.icon !== "" ? 14 : 0)
                                            - (count.visible ? count.implicitWidth + 5 : 0))
                            text: entry.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.pixelSize: IslandWallpaperLook.font12
                            font.weight: Font.DemiBold
                            color: entry.modelData.selected
                                   ? ThemeColours.islandText
                                   : ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        }
                        Text {
                            id: count

                            anchors.verticalCenter: parent.verticalCenter
                            visible: entry.modelData.showsCount
                            text: entry.modelData.count
                            textFormat: Text.PlainText
                            font.pixelSize: IslandWallpaperLook.font11
                            font.weight: Font.DemiBold
                            color: ThemeColours.withAlpha(ThemeColours.islandText,
                                                          entry.modelData.selected ? 0.6 : 0.35)
                        }
                    }
                }
            }
        }
    }
}
