// A text button of the Notifications page's header: 12-point semibold text, brightening from 55 %
// to 90 % white over the button's hover fade while the pointer is on it.
// The content item carries an id and so is made at once, not deferred.
// qmllint disable deferred-property-id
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
        color: ink.color

        IslandHoverColor {
            id: ink

            resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
        }
        font.pixelSize: IslandNotificationsLook.textButtonFontSize
        font.weight: Font.DemiBold
    }
}
