import QtQuick
import QtQuick.Controls
import Korvane.Capture
import Korvane.Ui

// A pinned screenshot: the picture with rounded corners and a thin edge, see-through on demand,
// and while the pointer is over it a toolbar of Close, Copy, Markup and See-Through over its
// top-left corner. Dragging moves the pin, a double click opens it in markup, the context menu
// copies, marks up or closes it. Assistive tools see one element, "Pinned Screenshot".
Item {
    id: root

    property ScreenshotPinModel viewModel

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Pinned Screenshot")

    Item {
        id: picture

        anchors.fill: parent
        opacity: root.viewModel ? root.viewModel.pictureOpacity : 1
        Accessible.ignored: true

        // Turning see-through and back moves on the short critically damped spring.
        Behavior on opacity {
            NumberAnimation {
                objectName: "pictureFade"
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }
        }

        RoundedPicture {
            objectName: "picture"
            anchors.fill: parent
            image: root.viewModel ? root.viewModel.picture : undefined
            radius: CaptureTheme.pinCornerRadius
        }

        Rectangle {
            objectName: "pinEdge"
            anchors.fill: parent
            radius: CaptureTheme.pinCornerRadius
            color: "transparent"
            border.width: 1
            border.color: root.viewModel && root.viewModel.hovered ? CaptureTheme.pinEdgeHovered
                                                                   : CaptureTheme.pinEdge

            // It follows the pointer as the toolbar does.
            Behavior on border.color {
                ColorAnimation {
                    duration: CaptureTheme.pinHoverFade
                    easing.type: Easing.OutQuad
                }
            }
        }
    }

    // The pointer over the pin, its toolbar included.
    HoverHandler {
        objectName: "hover"
        onHoveredChanged: root.viewModel.hovered = hovered
    }

    MouseArea {
        id: pointer

        property point pressedAt

        objectName: "pointer"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        Accessible.ignored: true
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y)
            if (mouse.button === Qt.RightButton)
                contextMenu.popup()
        }
        onPositionChanged: mouse => {
            if (!(mouse.buttons & Qt.LeftButton))
                return
            const dx = mouse.x - pressedAt.x
            const dy = mouse.y - pressedAt.y
            if (dx * dx + dy * dy < 4)
                return
            root.viewModel.dragTo(mapToGlobal(mouse.x, mouse.y))
        }
        onReleased: root.viewModel.endDrag()
        onDoubleClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                root.viewModel.markup()
        }
    }

    Row {
        id: toolbar

        objectName: "toolbar"
        x: CaptureTheme.pinToolbarPadding
        y: CaptureTheme.pinToolbarPadding
        spacing: CaptureTheme.pinToolbarSpacing
        opacity: root.viewModel && root.viewModel.hovered ? 1 : 0
        visible: opacity > 0
        enabled: !!root.viewModel && root.viewModel.hovered
        Accessible.ignored: true

        Behavior on opacity {
            NumberAnimation {
                duration: CaptureTheme.pinHoverFade
                easing.type: Easing.OutQuad
            }
        }

        Repeater {
            model: root.viewModel ? [
                { "title": qsTr("Close"), "symbol": "xmark", "name": "close" },
                { "title": qsTr("Copy"), "symbol": root.viewModel.copySymbol, "name": "copy" },
                { "title": qsTr("Markup"), "symbol": "pencil.tip.crop.circle", "name": "markup" },
                { "title": root.viewModel.fadeTitle, "symbol": root.viewModel.fadeSymbol,
                  "name": "fade" }
            ] : []

            delegate: AbstractButton {
                id: button

                required property var modelData

                objectName: modelData.name
                width: CaptureTheme.pinButtonSide
                height: CaptureTheme.pinButtonSide
                hoverEnabled: true
                HoverToolTip {
                    control: button
                    hovering: button.hovered
                    text: button.modelData.title
                }
                Accessible.ignored: true
                Accessible.name: modelData.title
                Accessible.onPressAction: clicked()
                onClicked: {
                    switch (modelData.name) {
                    case "close":
                        return root.viewModel.close()
                    case "copy":
                        return root.viewModel.copyFromToolbar()
                    case "markup":
                        return root.viewModel.markup()
                    default:
                        return root.viewModel.toggleFaded()
                    }
                }
                background: Rectangle {
                    radius: width / 2
                    color: CaptureTheme.pinButtonFill
                    border.width: 1
                    border.color: CaptureTheme.pinButtonEdge
                }
                contentItem: SymbolIcon {
                    symbol: button.modelData.symbol
                    size: CaptureTheme.pinButtonSymbol
                    weight: Font.Bold
                    color: CaptureTheme.pinButtonSymbolColor
                }
            }
        }
    }

    Menu {
        id: contextMenu

        MenuItem {
            text: qsTr("Copy")
            Accessible.onPressAction: triggered()
            onTriggered: root.viewModel.copy()
        }
        MenuItem {
            text: qsTr("Markup")
            Accessible.onPressAction: triggered()
            onTriggered: root.viewModel.markup()
        }
        MenuSeparator {}
        MenuItem {
            text: qsTr("Close")
            Accessible.onPressAction: triggered()
            onTriggered: root.viewModel.close()
        }
    }
}
