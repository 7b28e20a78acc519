// A text button of the Notifications page's header: 12-point semibold text, brighter while the
// pointer is on it.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string title

    kind: IslandButtonStyle.Text
    Accessible.name: title

    contentItem: Text {
        text: button.title
        color: ThemeColours.withAlpha(ThemeColours.islandText, button.hovered ? 0.9 : 0.55)
        font.pixelSize: IslandNotificationsLook.textButtonFontSize
        font.weight: Font.DemiBold
    }
}
