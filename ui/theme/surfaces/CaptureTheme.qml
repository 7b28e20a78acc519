// CaptureTheme: the look of the markup editor and the pinned screenshots, which no other surface
// uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and
// ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The markup canvas's in-place text field: black at 0.35 over the picture.
    readonly property color markupTextFieldFill: Qt.rgba(0, 0, 0, 0.35)
    // The markup editor: its two bars' height, the tool and weight buttons' frames, a colour
    // swatch with its faint ring, padding and spacing, the dividers between the rows, Done's least width,
    // the colour row while colours mean nothing, the chosen weight's tile and the crop hint.
    readonly property int markupBarHeight: 46
    readonly property int markupToolWidth: 30
    readonly property int markupToolHeight: 28
    readonly property int markupToolSymbol: 14
    readonly property int markupWeightSide: 28
    readonly property int markupWeightBarWidth: 16
    readonly property int markupSwatchSide: 16
    readonly property int markupSwatchPadding: 3
    readonly property int markupColorSpacing: 5
    readonly property int markupBarDividerHeight: 24
    readonly property int markupDoneMinimumWidth: 56
    readonly property real markupDimmedOpacity: 0.35
    readonly property color markupSwatchEdge: Qt.rgba(ThemeColours.textPrimary.r, ThemeColours.textPrimary.g, ThemeColours.textPrimary.b, 0.25)
    readonly property color markupWeightSelectedFill: Qt.rgba(ThemeColours.textPrimary.r, ThemeColours.textPrimary.g, ThemeColours.textPrimary.b, 0.15)
    readonly property color markupCropHintFill: Qt.rgba(0, 0, 0, 0.7)
    // A pinned screenshot: the picture's corners, its edge (brighter while the pointer is over
    // it), and the toolbar of round buttons over its top-left corner.
    readonly property int pinCornerRadius: 8
    readonly property color pinEdge: Qt.rgba(1, 1, 1, 0.12)
    readonly property color pinEdgeHovered: Qt.rgba(1, 1, 1, 0.35)
    // The edge and the toolbar follow the pointer over 0.15 s, easing out (milliseconds).
    readonly property int pinHoverFade: 150
    readonly property int pinToolbarSpacing: 4
    readonly property int pinToolbarPadding: 6
    readonly property int pinButtonSide: 24
    readonly property int pinButtonSymbol: 11
    readonly property color pinButtonFill: Qt.rgba(0, 0, 0, 0.65)
    readonly property color pinButtonEdge: Qt.rgba(1, 1, 1, 0.2)
    readonly property color pinButtonSymbolColor: "white"
}
