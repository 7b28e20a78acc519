// A soft glow in `tint` around the item it fills: two widening rounded fills fading out behind it,
// the near one stronger, in place of a blurred shadow.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Item {
    id: glow

    property color tint
    property real cornerRadius

    Repeater {
        model: [{ "spread": 2, "alpha": 0.22 }, { "spread": 5, "alpha": 0.1 }]

        Rectangle {
            required property var modelData

            x: -modelData.spread
            y: -modelData.spread
            width: glow.width + 2 * modelData.spread
            height: glow.height + 2 * modelData.spread
            radius: glow.cornerRadius + modelData.spread
            color: ThemeColours.withAlpha(glow.tint, modelData.alpha)
        }
    }
}
