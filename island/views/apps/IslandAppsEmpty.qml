// The Apps page while nothing is pinned: what the page is for, "Add Apps" to open the picker and,
// while the desktop keeps favorite apps (GNOME's dash), "Add Favorite Apps" to pin them all.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: empty

    property IslandAppsPageModel apps

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * ThemeMetrics.spacingXxl, IslandAppsTheme.emptyWidth)
        spacing: ThemeMetrics.spacingM

        IslandSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "square.grid.3x3.fill"
            size: IslandAppsTheme.emptySymbol
            weight: Font.Medium
            color: IslandAppsTheme.emptyGlyph
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Your apps, a click away")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: ThemeColours.islandText
            font.pixelSize: ThemeType.fontTitle3
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Add the apps you use most. A click opens one — or brings it to the front when it's open already.")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: IslandAppsTheme.emptyText
            font.pixelSize: ThemeType.fontCallout
            font.weight: Font.Medium
            wrapMode: Text.Wrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: ThemeMetrics.spacingXxs
            spacing: ThemeMetrics.spacingM

            IslandProminentCapsule {
                title: qsTr("Add Apps")
                tint: IslandAppsTheme.accent
                contentColor: ThemeColours.islandOnAccent
                onClicked: empty.apps.openPicker()
            }
            IslandCapsuleButton {
                visible: empty.apps !== null && empty.apps.showsDockButton
                title: qsTr("Add Favorite Apps")
                onClicked: empty.apps.addDockSuggestions()
            }
        }
    }
}
