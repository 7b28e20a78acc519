// A symbol in an island button's label: it bounces up once each time the pointer arrives on a tool
// or tab button it sits in (IslandHover.bounces).
import QtQuick
import Korvane.Island
import Korvane.Ui

SymbolIcon {
    id: symbol

    transform: SymbolBounce {
        id: bounce

        lift: IslandControlsTheme.symbolBounce
        rise: IslandControlsTheme.symbolBounceRise
        fall: IslandControlsTheme.symbolBounceFall
    }

    IslandHover.onBouncesChanged: bounce.bounce()
}
