// The Wallpaper widget: the shared small layout with the first display's picture, 64 by 36 on a
// grey placeholder, cropped to fill in a rounded frame, in the value's place, its name as the
// caption and Shuffle as the button. While it shows, the wallpaper service watches the displays.
// Qt 6.4's qmllint takes ids used in this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandWidgetSmallLayout {
    id: layout

    // The face as an IslandWallpaperWidgetModel, or null for a face without the wallpaper
    // service. Held untyped: Qt 6.4's compiled bindings cannot cast a face with `as`.
    readonly property var untypedFace: face
    readonly property var wallpaper: untypedFace && untypedFace.pictureUrl !== undefined
                                     ? untypedFace : null

    Component.onCompleted: if (wallpaper) wallpaper.setShown(true)
    Component.onDestruction: if (wallpaper) wallpaper.setShown(false)

    valueView: Rectangle {
        width: 64
        height: 36
        radius: IslandWallpaperLook.radius6
        color: IslandWallpaperLook.placeholder
        Accessible.ignored: true

        IslandWallpaperPicture {
            anchors.fill: parent
            pictures: layout.wallpaper ? layout.wallpaper.pictures : null
            url: layout.wallpaper ? layout.wallpaper.pictureUrl : ""
            pixels: 160
            placement: "fill"
            cornerRadius: 6
        }
        Rectangle {
            anchors.fill: parent
            radius: IslandWallpaperLook.radius6
            color: "transparent"
            border.width: 1
            border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.15)
        }
    }
}
