// The Wallpaper page's displays column, 176 by 148: the only display as one large card, or
// "All Displays" above a list of compact cards (scrolling from four displays on), each a button
// that aims the page at its display, or back at all of them; the light moves to the new target on
// the pick's 0.18 s spring.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used in this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: column

    property IslandWallpaperPageModel page: null
    readonly property string form: page ? page.displaysForm : "none"
    // The only display's card, in the large form.
    readonly property var only: page && form === "one" ? page.displays[0] : ({})

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: column.form === "one"
        spacing: IslandWallpaperLook.gap6
        Accessible.role: Accessible.StaticText
        Accessible.name: column.only.name || ""
        Accessible.description: column.only.accessibilityValue || ""

        IslandWallpaperDisplayThumbnail {
            id: large

            anchors.horizontalCenter: parent.horizontalCenter
            width: card.thumbnailWidth || 176
            height: card.thumbnailHeight || 108
            radius: IslandWallpaperLook.radius8
            edgeOpacity: 0.12
            page: column.page
            card: column.only
        }
        Column {
            width: 176
            spacing: IslandWallpaperLook.gap1

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: column.only.name || ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: IslandWallpaperLook.font12
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: column.only.secondLine || ""
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: IslandWallpaperLook.font11
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }
        }
    }

    Column {
        anchors.fill: parent
        visible: column.form === "list"
        spacing: IslandWallpaperLook.gap6

        IslandButton {
            id: all

            width: parent.width
            kind: IslandButtonStyle.Rounded
            cornerRadius: 7
            Accessible.name: qsTr("All Displays")
            Accessible.selected: column.page !== null && column.page.allTargeted
            onClicked: column.page.pickAll()

            contentItem: Rectangle {
                implicitHeight: 24
                radius: IslandWallpaperLook.radius7
                color: ThemeColours.withAlpha(ThemeColours.islandText,
                                              column.page && column.page.allTargeted ? 0.18 : 0.06)

                Behavior on color {
                    ColorAnimation {
                        duration: ThemeMotion.spring018.duration
                        easing: ThemeMotion.spring018.easing
                    }
                }

                Row {
                    anchors.centerIn: parent
                    spacing: IslandWallpaperLook.gap6

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "rectangle.on.rectangle"
                        size: 10
                        weight: Font.Bold
                        color: allLabel.color
                    }
                    Text {
                        id: allLabel

                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("All Displays")
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        font.pixelSize: IslandWallpaperLook.font12
                        font.weight: Font.DemiBold
                        color: column.page && column.page.allTargeted
                               ? ThemeColours.islandText
                               : ThemeColours.withAlpha(ThemeColours.islandText, 0.55)

                        Behavior on color {
                            ColorAnimation {
                                duration: ThemeMotion.spring018.duration
                                easing: ThemeMotion.spring018.easing
                            }
                        }
                    }
                }
            }
        }
        ListView {
            objectName: "wallpaperDisplayList"
            // Qt's unseen highlight jumps: its glide kept the window drawing.
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            width: parent.width
            height: parent.height - all.height - parent.spacing
            spacing: IslandWallpaperLook.gap6
            clip: true
            interactive: column.page !== null && column.page.listScrolls
            boundsBehavior: Flickable.StopAtBounds
            // By place, so that the cards stay as the target moves and their looks follow it on
            // the pick's spring; the list would make them anew.
            model: column.form === "list" ? column.page.displays.length : 0

            delegate: IslandWallpaperDisplayCard {
                page: column.page
            }
        }
    }
}
