// The picture viewer's window: the picture filling it, zoomed by the controls, the keys and a
// double-click and scrolled by wheel and scroll bars; over its bottom edge the floating bar with
// the zoom controls, the capture's size in pixels when it is known, Copy Image and Save Image, all
// over the grey under a page.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property ScreenshotViewerViewModel viewModel

    color: AssistantPicturesTheme.underPage

    ZoomableImageView {
        id: view

        anchors.fill: parent
        zoom: root.viewModel.zoom
        imageSize: root.viewModel.pictureSize

        // Drawn once at the picture's own size and magnified, never drawn again for a zoom.
        PictureThumbnailItem {
            width: root.viewModel.pictureSize.width
            height: root.viewModel.pictureSize.height
            transformOrigin: Item.TopLeft
            scale: view.magnification
            textureSize: root.viewModel.textureSize
            image: root.viewModel.picture
        }
    }
    ImageViewerToolbar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ThemeMetrics.viewerBarBottom

        ImageZoomControls {
            zoom: root.viewModel.zoom
        }
        ImageViewerDivider {
            visible: root.viewModel.showsPixelSize
        }
        Text {
            visible: root.viewModel.showsPixelSize
            anchors.verticalCenter: parent.verticalCenter
            text: root.viewModel.pixelSizeText
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
            Accessible.name: qsTr("Capture size in pixels")
        }
        ImageViewerDivider {
        }
        ImageViewerButton {
            symbol: "doc.on.doc"
            label: qsTr("Copy Image")
            onClicked: root.viewModel.copy()
        }
        ImageViewerButton {
            symbol: "square.and.arrow.down"
            label: qsTr("Save Image…")
            onClicked: root.viewModel.save()
        }
    }
}
