// The faintly lit panel behind the sections of island pages: a rounded rectangle of
// `cornerRadius` filled with a faint white, with a 1-point border of the same white drawn inside
// its bounds. Pages that need another radius than the card's use it directly.
import QtQuick
import Korvane.Island

Rectangle {
    property real cornerRadius: IslandChromeLook.cardCornerRadius

    radius: cornerRadius
    color: IslandChromeLook.cardFill
    border.color: IslandChromeLook.cardBorder
    border.width: 1
}
