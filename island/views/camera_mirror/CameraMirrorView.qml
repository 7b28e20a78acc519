// The camera mirror: the picture in its outline (painted by CameraPreview, which also draws the
// black fill, the guides and the outline), and in every state without a picture the status in
// the room the view model gives it: a spinner, or the symbol with its message and button as far
// as they fit. While the pointer is over the mirror, or its options are open, a bar at the bottom
// offers Close and Options (a right click opens and closes the options too); the bar fades and the
// outline brightens over 0.15 s, easing out. Its edges and corners resize it; dragging anywhere
// else, once the press has travelled 2 points, moves the panel; the wheel and a pinch scale it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: view

    required property CameraMirrorViewModel viewModel
    // The pointer over the bar is over the mirror too, though the bar's buttons then take its
    // hover from the mirror's own area.
    readonly property bool controlsShown: viewModel.controls === CameraMirrorViewModel.Shown
                                         || viewModel.controls === CameraMirrorViewModel.FollowPointer
                                         && (pointer.containsMouse || edges.containsMouse
                                             || edges.pressed || barHover.hovered
                                             || viewModel.optionsOpen)

    onWidthChanged: viewModel.setSize(width, height)
    onHeightChanged: viewModel.setSize(width, height)
    Component.onCompleted: viewModel.setSize(width, height)

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Camera Mirror")
    Accessible.description: view.viewModel.accessibleValue

    // A round button of the mirror: its symbol on a circle `diameter` across, its help as its tip
    // and accessible name.
    component RoundButton: IslandButton {
        id: round

        property string symbol
        property real diameter
        property color fill
        property real symbolSize: IslandCameraMirrorTheme.buttonSymbolSize
        property int symbolWeight: Font.Bold
        property color symbolColor: ThemeColours.islandText
        property string help

        HoverToolTip {
            control: round
            hovering: round.hovered && round.help !== ""
            text: round.help
            delay: 0
        }
        Accessible.name: help

        contentItem: Rectangle {
            implicitWidth: round.diameter
            implicitHeight: round.diameter
            radius: width / 2
            color: round.fill

            IslandSymbol {
                anchors.centerIn: parent
                symbol: round.symbol
                size: round.symbolSize
                weight: round.symbolWeight
                color: round.symbolColor
            }
        }
    }

    CameraPreview {
        id: preview

        anchors.fill: parent
        source: view.viewModel.frames
        circular: view.viewModel.circular
        cornerRadius: view.viewModel.cornerRadius
        mirrored: view.viewModel.mirrored
        guides: view.viewModel.guides
        pictureOpacity: view.viewModel.live ? 1 : 0
        outlineOpacity: view.controlsShown ? 0.3 : 0.12

        Behavior on outlineOpacity {
            NumberAnimation {
                duration: IslandCameraMirrorTheme.hoverMs
                easing.type: Easing.OutQuad
            }
        }
        Behavior on pictureOpacity {
            NumberAnimation {
                duration: IslandCameraMirrorTheme.fadeMs
                easing.type: Easing.OutQuad
            }
        }
    }

    MouseArea {
        id: pointer

        property bool dragging: false
        property point pressedAt

        anchors.fill: parent
        hoverEnabled: true
        containmentMask: preview
        Accessible.name: qsTr("Move Camera Mirror")
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) {
                view.viewModel.toggleOptions()
                return
            }
            dragging = false
            pressedAt = Qt.point(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            if (!pressed || pressedButtons !== Qt.LeftButton)
                return
            if (!dragging && !view.viewModel.passesDragDistance(mouse.x - pressedAt.x,
                                                                mouse.y - pressedAt.y))
                return
            dragging = true
            const global = mapToGlobal(mouse.x, mouse.y)
            view.viewModel.drag(global.x, global.y)
        }
        onReleased: {
            if (dragging)
                view.viewModel.endDrag()
            dragging = false
        }
        onWheel: wheel => view.viewModel.wheel(wheel.angleDelta.y, wheel.pixelDelta.y)
    }

    PinchHandler {
        property real lastScale: 1

        target: null
        onActiveChanged: lastScale = scale
        onScaleChanged: {
            if (!active)
                return
            view.viewModel.scaleBy(scale / lastScale)
            lastScale = scale
        }
    }

    Item {
        id: status

        x: view.viewModel.statusRoom.x
        y: view.viewModel.statusRoom.y
        width: view.viewModel.statusRoom.width
        height: view.viewModel.statusRoom.height
        visible: opacity > 0
        enabled: !view.viewModel.live
        opacity: view.viewModel.live ? 0 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: IslandCameraMirrorTheme.fadeMs
                easing.type: Easing.OutQuad
            }
        }

        ProgressSpinner {
            anchors.centerIn: parent
            visible: view.viewModel.spinner
            color: IslandCameraMirrorTheme.message
        }

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: IslandCameraMirrorTheme.statusSpacing
            visible: !view.viewModel.spinner && view.viewModel.statusLayout !== "symbolOnly"

            Item {
                width: parent.width
                height: IslandCameraMirrorTheme.symbolFrame

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: view.viewModel.statusSymbol
                    size: IslandCameraMirrorTheme.symbolSize
                    weight: Font.Medium
                    color: IslandCameraMirrorTheme.symbol
                }
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: view.viewModel.statusMessage
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: IslandCameraMirrorTheme.messageSize
                font.weight: Font.DemiBold
                color: IslandCameraMirrorTheme.message
            }
            // The text button: its title on up to two lines on a faint capsule.
            IslandButton {
                id: textButton

                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.viewModel.statusButtonTitle !== "" && view.viewModel.statusLayout === "full"
                kind: IslandButtonStyle.Capsule
                Accessible.name: view.viewModel.statusButtonTitle
                onClicked: view.viewModel.performStatusAction()

                contentItem: Rectangle {
                    implicitWidth: buttonTitle.implicitWidth + 2 * IslandCameraMirrorTheme.buttonPaddingX
                    implicitHeight: buttonTitle.implicitHeight + 2 * IslandCameraMirrorTheme.buttonPaddingY
                    radius: height / 2
                    color: IslandCameraMirrorTheme.buttonFill

                    Text {
                        id: buttonTitle

                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, status.width - 2 * IslandCameraMirrorTheme.buttonPaddingX)
                        text: view.viewModel.statusButtonTitle
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        font.pixelSize: IslandCameraMirrorTheme.buttonTitleSize
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                    }
                }
            }
            RoundButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.viewModel.statusButtonTitle !== "" && view.viewModel.statusLayout === "iconButton"
                kind: IslandButtonStyle.Tool
                symbol: view.viewModel.statusButtonSymbol
                diameter: IslandCameraMirrorTheme.iconButtonSize
                fill: IslandCameraMirrorTheme.buttonFill
                help: view.viewModel.statusButtonTitle
                onClicked: view.viewModel.performStatusAction()
            }
        }

        Item {
            anchors.centerIn: parent
            width: IslandCameraMirrorTheme.symbolButtonSize
            height: IslandCameraMirrorTheme.symbolButtonSize
            visible: !view.viewModel.spinner && view.viewModel.statusLayout === "symbolOnly"

            IslandSymbol {
                anchors.centerIn: parent
                visible: view.viewModel.statusButtonTitle === ""
                symbol: view.viewModel.statusSymbol
                size: IslandCameraMirrorTheme.symbolSize
                weight: Font.Medium
                color: IslandCameraMirrorTheme.symbol
            }
            // The symbol alone, itself the button where the state offers an action.
            RoundButton {
                anchors.centerIn: parent
                visible: view.viewModel.statusButtonTitle !== ""
                kind: IslandButtonStyle.Tool
                symbol: view.viewModel.statusSymbol
                diameter: IslandCameraMirrorTheme.symbolButtonSize
                fill: IslandCameraMirrorTheme.buttonFill
                symbolSize: IslandCameraMirrorTheme.symbolSize
                symbolWeight: Font.Medium
                symbolColor: IslandCameraMirrorTheme.symbol
                help: view.viewModel.statusButtonTitle
                onClicked: view.viewModel.performStatusAction()
            }
        }
    }

    // The edges and corners: dragging one makes the mirror larger or smaller, at its aspect.
    MouseArea {
        id: edges

        property int cursor: Qt.ArrowCursor

        anchors.fill: parent
        hoverEnabled: true
        containmentMask: QtObject {
            function contains(point: point): bool {
                return view.viewModel.isEdge(point.x, point.y)
            }
        }
        Accessible.name: qsTr("Resize Camera Mirror")
        cursorShape: cursor
        onPositionChanged: mouse => {
            if (pressed) {
                const global = mapToGlobal(mouse.x, mouse.y)
                view.viewModel.resize(global.x, global.y)
            } else {
                cursor = view.viewModel.edgeCursor(mouse.x, mouse.y)
            }
        }
        onPressed: mouse => {
            const global = mapToGlobal(mouse.x, mouse.y)
            view.viewModel.beginResize(mouse.x, mouse.y, global.x, global.y)
        }
        onReleased: view.viewModel.endResize()
        onCanceled: view.viewModel.endResize()
    }

    Rectangle {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: view.viewModel.controlsPadding
        width: controls.implicitWidth + 2 * IslandCameraMirrorTheme.barPadding
        height: controls.implicitHeight + 2 * IslandCameraMirrorTheme.barPadding
        radius: height / 2
        color: IslandCameraMirrorTheme.barFill
        border.width: 1
        border.color: IslandCameraMirrorTheme.barEdge
        visible: opacity > 0
        enabled: view.controlsShown
        opacity: view.controlsShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: IslandCameraMirrorTheme.hoverMs
                easing.type: Easing.OutQuad
            }
        }

        HoverHandler {
            id: barHover
        }

        Row {
            id: controls

            anchors.centerIn: parent
            spacing: IslandCameraMirrorTheme.barSpacing

            RoundButton {
                objectName: "cameraMirrorClose"
                kind: IslandButtonStyle.Tab
                symbol: "xmark"
                diameter: IslandCameraMirrorTheme.buttonSize
                fill: ThemeColours.withAlpha(ThemeColours.islandText, 0)
                help: qsTr("Close")
                onClicked: view.viewModel.close()
            }
            RoundButton {
                objectName: "cameraMirrorOptions"
                kind: IslandButtonStyle.Tab
                symbol: "slider.horizontal.3"
                diameter: IslandCameraMirrorTheme.buttonSize
                fill: ThemeColours.withAlpha(ThemeColours.islandText, view.viewModel.optionsOpen ? 1 : 0)
                symbolColor: view.viewModel.optionsOpen ? ThemeColours.islandFill : ThemeColours.islandText
                help: qsTr("Options")
                Accessible.selected: view.viewModel.optionsOpen
                onClicked: view.viewModel.toggleOptions()
            }
        }
    }
}
