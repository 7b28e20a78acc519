// The zoom controls of a picture viewer's toolbar: zoom out, the magnification as a percentage,
// zoom in, and a button that shows the actual size at fit and fits again otherwise. Noto Sans
// draws its digits at one width, so the percentage does not jitter as it changes.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Row {
    id: controls

    required property ImageZoomModel zoom
    property color tint: ThemeColours.textPrimary

    spacing: AssistantPicturesTheme.barSpacing

    ImageViewerButton {
        symbol: "minus.magnifyingglass"
        label: qsTr("Zoom Out")
        tint: controls.tint
        disabled: !controls.zoom.canZoomOut
        onClicked: controls.zoom.zoomOut()
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(AssistantPicturesTheme.percentWidth, implicitWidth)
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("%1%").arg(controls.zoom.magnificationText)
        font.pixelSize: ThemeType.fontCaption
        font.weight: Font.DemiBold
        color: ThemeColours.withAlpha(controls.tint, 0.6)
    }
    ImageViewerButton {
        symbol: "plus.magnifyingglass"
        label: qsTr("Zoom in")
        tint: controls.tint
        disabled: !controls.zoom.canZoomIn
        onClicked: controls.zoom.zoomIn()
    }
    ImageViewerDivider {
        tint: controls.tint
    }
    ImageViewerButton {
        symbol: controls.zoom.atFit ? "1.magnifyingglass"
                                       : "arrow.up.left.and.down.right.magnifyingglass"
        label: controls.zoom.atFit ? qsTr("Actual size") : qsTr("Zoom to fit")
        tint: controls.tint
        onClicked: controls.zoom.toggleFit()
    }
}
