// A symbol in an island button's label: it bounces up once each time the pointer arrives on a tool
// or tab button it sits in (IslandHover.bounces).
import QtQuick
import Korvane.Island
import Korvane.Ui

SymbolIcon {
    id: symbol

    transform: Translate {
        id: lift
    }

    IslandHover.onBouncesChanged: bounce.restart()

    SequentialAnimation {
        id: bounce

        NumberAnimation {
            target: lift
            property: "y"
            to: -IslandControlsTheme.symbolBounce
            duration: IslandControlsTheme.symbolBounceRise
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: lift
            property: "y"
            to: 0
            duration: IslandControlsTheme.symbolBounceFall
            easing.type: Easing.OutBounce
        }
    }
}
