// The open mock island's band of page icons: the island's pages on the left and its system pages
// on the right of the room where the island hangs, the page the film is on lit.
import QtQuick
import Korvane.Ui

Item {
    id: band

    property var leftIcons: []
    property var rightIcons: []

    height: 20

    component BandIcon: Rectangle {
        id: icon

        required property var modelData

        width: 20
        height: 20
        radius: width / 2
        color: modelData.lit ? ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, OnboardingFilmTheme.bandLitOpacity)
                             : "transparent"

        SymbolIcon {
            anchors.centerIn: parent
            symbol: icon.modelData.symbol
            size: OnboardingFilmTheme.bandSymbolFont
            weight: Font.DemiBold
            color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk,
                                          icon.modelData.lit ? 1 : OnboardingFilmTheme.bandDimOpacity)
        }
    }

    Row {
        anchors.left: parent.left
        spacing: OnboardingFilmTheme.bandSpacing

        Repeater {
            model: band.leftIcons

            BandIcon {}
        }
    }
    Row {
        anchors.right: parent.right
        spacing: OnboardingFilmTheme.bandSpacing

        Repeater {
            model: band.rightIcons

            BandIcon {}
        }
    }
}
