// The colour picker's button among the island's tools, from an IslandColorPickerButtonModel: the
// eyedropper on a clear capsule (black on white while the Colours page shows) with a dot of the
// newest kept colour at its corner. A click picks a colour; holding it opens the Colours page
// (and swallows the click that ends the hold). Assistive tools press it like a click; its "Show
// Colors" opens the page.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandColorPickerButtonModel.
    required property var colorPicker

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.colorPicker.help
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Color Picker")
    Accessible.description: colorPicker.accessibilityValue
    Accessible.checkable: colorPicker.selected
    Accessible.checked: colorPicker.selected

    onClicked: colorPicker.clicked()
    onPressed: colorPicker.pressed(pressX, pressY)
    onReleased: colorPicker.released()
    onCanceled: colorPicker.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) colorPicker.moved(pressX, pressY)
    onPressYChanged: if (down) colorPicker.moved(pressX, pressY)

    // "Show Colors" for assistive tools.
    NamedAction {
        name: qsTr("Show Colors")
        onTriggered: button.colorPicker.showPage()
    }

    contentItem: Rectangle {
        implicitWidth: ThemeMetrics.islandToolButtonSize
        implicitHeight: ThemeMetrics.islandToolButtonSize
        radius: height / 2
        color: button.colorPicker.selected ? ThemeColours.islandText : "transparent"

        IslandSymbol {
            anchors.centerIn: parent
            symbol: "eyedropper"
            size: ThemeType.fontBody
            weight: Font.Medium
            color: button.colorPicker.selected ? ThemeColours.islandFill
                                               : ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: -ThemeMetrics.spacingHairline
            anchors.bottomMargin: -ThemeMetrics.spacingHairline
            visible: button.colorPicker.hasDot
            width: IslandColorsTheme.buttonDot + 2 * IslandColorsTheme.buttonDotRing
            height: width
            radius: width / 2
            color: ThemeColours.islandFill

            Rectangle {
                anchors.centerIn: parent
                width: IslandColorsTheme.buttonDot
                height: width
                radius: width / 2
                color: button.colorPicker.dot
                border.width: IslandColorsTheme.swatchEdge / 2
                border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
            }
        }
    }
}
