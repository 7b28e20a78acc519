// A compact button of a picture viewer's toolbar: a symbol with its label as tooltip and
// accessible name.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

AbstractButton {
    id: button

    property string symbol
    property string label
    property bool disabled: false
    // The toolbar's text colour, which follows the diagram's appearance.
    property color tint: ThemeColours.textPrimary

    enabled: !disabled
    implicitWidth: AssistantPicturesTheme.buttonSize
    implicitHeight: AssistantPicturesTheme.buttonSize
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.label
        delay: 0
    }
    Accessible.name: label
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: height / 2
        color: button.down || button.hovered
               ? ThemeColours.withAlpha(button.tint, button.down ? 0.16 : 0.08)
               : "transparent"
    }
    contentItem: SymbolIcon {
        symbol: button.symbol
        size: AssistantPicturesTheme.symbolSize
        color: button.enabled ? button.tint
                              : ThemeColours.withAlpha(button.tint, 0.3)
    }
}
