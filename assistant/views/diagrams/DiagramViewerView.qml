// The diagram viewer's window: the diagram on its framed canvas, zoomed and panned by dragging,
// closed by a click; over its bottom edge the floating toolbar with the zoom controls, Copy Image
// and Open, over the fill of the diagram's appearance.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property DiagramViewerViewModel viewModel
    readonly property color tint: viewModel.dark ? ThemeColours.islandText : ThemeColours.textPrimary

    color: viewModel.background

    ZoomableImageView {
        id: picture

        anchors.fill: parent
        zoom: root.viewModel.zoom
        imageSize: root.viewModel.canvas
        pansByDragging: true
        clickable: true
        label: qsTr("Diagram")
        onClicked: root.viewModel.close()

        DiagramViewerPicture {
            viewer: root.viewModel
            x: root.viewModel.picture.x * picture.magnification
            y: root.viewModel.picture.y * picture.magnification
            width: root.viewModel.picture.width * picture.magnification
            height: root.viewModel.picture.height * picture.magnification
        }
    }
    ImageViewerToolbar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ThemeMetrics.viewerBarBottom
        dark: root.viewModel.dark

        ImageZoomControls {
            zoom: root.viewModel.zoom
            tint: root.tint
        }
        ImageViewerDivider {
            visible: root.viewModel.hasActions
            tint: root.tint
        }
        ImageViewerButton {
            id: copyButton

            visible: root.viewModel.hasActions
            label: qsTr("Copy Image")
            tint: root.tint
            onClicked: root.viewModel.copy()
            // The check mark cross-fades in and out on its springs.
            contentItem: Item {
                AssistantCopiedLook {
                    anchors.centerIn: parent
                    copied: root.viewModel.copied
                    symbolSize: AssistantPicturesTheme.symbolSize
                    color: copyButton.tint
                }
            }
        }
        ImageViewerButton {
            visible: root.viewModel.hasActions
            symbol: "arrow.up.forward.app"
            label: qsTr("Open in Default App")
            tint: root.tint
            onClicked: root.viewModel.open()
        }
    }
}
