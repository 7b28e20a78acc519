// The brightness slider of the Displays page and widget: a faint capsule track with a white fill
// that grows from a circle at the leading end to the whole track, and a sun at the leading end.
// A press or drag sets the level whose fill ends under the pointer, every movement calling
// `changeRequested`; while dragging it shows the level under the pointer, then the `value` its
// owner passes in again. For assistive tools it is one slider with its `label`, its percentage
// as value, and steps of a sixteenth.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: slider

    // The level shown, 0 to 1; `hasValue` false: it is not known.
    property real value: 0
    property bool hasValue: false
    property bool isEnabled: true
    property string label
    // The level as text for assistive tools ("50%", "—").
    property string valueText
    // The level under the pointer while a drag is on.
    property real dragValue: 0
    property bool dragging: false
    readonly property real shown: IslandBrightnessSliderLook.shownLevel(
                                      dragging ? dragValue : (hasValue ? value : 0))

    signal changeRequested(real level)

    implicitHeight: ThemeMetrics.islandDisplaySlider
    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.description: valueText
    Accessible.onIncreaseAction: slider.step(true)
    Accessible.onDecreaseAction: slider.step(false)

    function step(up) {
        if (slider.isEnabled && slider.hasValue)
            slider.changeRequested(IslandBrightnessSliderLook.steppedLevel(slider.value, up))
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.12)
    }

    Rectangle {
        visible: slider.hasValue || slider.dragging
        height: slider.height
        width: IslandBrightnessSliderLook.fillWidth(slider.shown, slider.width, slider.height)
        radius: height / 2
        color: ThemeColours.withAlpha(ThemeColours.islandHighlight, slider.isEnabled ? 0.92 : 0.3)
    }

    SymbolIcon {
        x: (slider.height - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        symbol: slider.shown < 0.5 ? "sun.min.fill" : "sun.max.fill"
        size: slider.height * IslandControlsTheme.brightnessIconScale
        weight: Font.DemiBold
        color: slider.hasValue ? ThemeColours.withAlpha(ThemeColours.islandFill, 0.65)
                               : ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
        Accessible.ignored: true
    }

    MouseArea {
        anchors.fill: parent
        enabled: slider.isEnabled
        preventStealing: true
        // Assistive tools step the slider itself.
        Accessible.ignored: true
        onPressed: mouse => {
            slider.dragging = true
            slider.dragValue = IslandBrightnessSliderLook.dragLevel(mouse.x, slider.width,
                                                                    slider.height)
            slider.changeRequested(slider.dragValue)
        }
        onPositionChanged: mouse => {
            if (!slider.dragging)
                return
            slider.dragValue = IslandBrightnessSliderLook.dragLevel(mouse.x, slider.width,
                                                                    slider.height)
            slider.changeRequested(slider.dragValue)
        }
        onReleased: mouse => {
            slider.changeRequested(IslandBrightnessSliderLook.dragLevel(mouse.x, slider.width,
                                                                        slider.height))
            slider.dragging = false
        }
        onCanceled: slider.dragging = false
    }
}
