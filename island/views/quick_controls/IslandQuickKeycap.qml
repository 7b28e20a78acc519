// A key cap of the Quick Controls page: a shortcut's caps (shrinking to 60% before it is cut)
// and, for a hold, the hold symbol, on a small rounded plate; dimmed while its control is off.
// It takes a click for itself, so that a click never reaches a control behind it, unless
// `passesClicks` (inside a button, whose click it then is).
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Rectangle {
    id: cap

    property string caps
    property bool held: false
    property bool dimmed: false
    property string help
    property bool passesClicks: false

    readonly property color ink: dimmed ? IslandQuickControlsTheme.capDimmed
                                        : IslandQuickControlsTheme.capText

    implicitWidth: Math.ceil(natural.advanceWidth) + (held ? hold.width + IslandQuickControlsTheme.capGap : 0)
                   + 2 * IslandQuickControlsTheme.capPadding
    implicitHeight: IslandQuickControlsTheme.capHeight
    radius: IslandQuickControlsTheme.capRadius
    color: IslandQuickControlsTheme.capFill
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: caps

    TextMetrics {
        id: natural

        text: cap.caps
        font: capsText.font
    }

    Row {
        id: row

        x: IslandQuickControlsTheme.capPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandQuickControlsTheme.capGap

        Text {
            id: capsText

            anchors.verticalCenter: parent.verticalCenter
            // The room the cap is given: a narrower one shrinks the caps, then cuts them.
            width: Math.max(0, cap.width - 2 * IslandQuickControlsTheme.capPadding
                               - (cap.held ? hold.width + row.spacing : 0))
            // Shrunk caps stay in the middle of the plate.
            height: IslandQuickControlsTheme.capHeight
            verticalAlignment: Text.AlignVCenter
            text: cap.caps
            textFormat: Text.PlainText
            font.pixelSize: IslandQuickControlsTheme.capFont
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(IslandQuickControlsTheme.capFont * IslandQuickControlsTheme.capShrink)
            elide: Text.ElideRight
            maximumLineCount: 1
            color: cap.ink
        }
        SymbolIcon {
            id: hold

            anchors.verticalCenter: parent.verticalCenter
            visible: cap.held
            symbol: "hand.tap.fill"
            size: IslandQuickControlsTheme.capHold
            weight: Font.Bold
            color: cap.ink
            Accessible.ignored: true
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !cap.passesClicks
        hoverEnabled: enabled
        acceptedButtons: Qt.LeftButton
        Accessible.ignored: true
    }
    HoverToolTip {
        control: cap
        hovering: hoverArea.hovered && cap.help !== ""
        text: cap.help
        delay: 0
    }

    HoverHandler {
        id: hoverArea
    }
}
