// A Focus mode's fill on a circle: no fill without colours, one colour plain, two a gradient from
// the top-leading to the bottom-trailing corner. Decorative.
import QtQuick
import QtQuick.Shapes

Shape {
    id: fill

    // The fill's colours (IslandFocusViewModel.fillColors, an entry's fill).
    property var colors: []

    visible: colors.length > 0
    Accessible.ignored: true

    ShapePath {
        strokeColor: "transparent"
        fillColor: fill.colors.length > 0 ? fill.colors[0] : "transparent"
        fillGradient: fill.colors.length > 1 ? gradient : null

        PathAngleArc {
            centerX: fill.width / 2
            centerY: fill.height / 2
            radiusX: fill.width / 2
            radiusY: fill.height / 2
            startAngle: 0
            sweepAngle: 360
        }
    }

    LinearGradient {
        id: gradient

        x1: 0
        y1: 0
        x2: fill.width
        y2: fill.height

        GradientStop {
            position: 0
            color: fill.colors.length > 1 ? fill.colors[0] : "transparent"
        }
        GradientStop {
            position: 1
            color: fill.colors.length > 1 ? fill.colors[1] : "transparent"
        }
    }
}
