// The Home editor: the header (title, the hint of what lies under the pointer, Reset and Done)
// over the board: the widgets on Home as tiles with their remove badges and size choices, the
// shelf caption and the shelf of the others with their add badges, and the dashed drop area
// while a dragged tile is over the shelf. A tile that leaves the page or the shelf plays its way
// out before its place goes. The island's grid input over the board hands the pointer to the
// editor's model, which decides every click and drag.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: editorView

    property IslandHomeEditorModel editor
    // Tiles made after the editor is up fade in; the first ones are simply there.
    property bool settled: false
    // True while the tiles are laid out for a new width: they take their new places at once.
    property bool relayingOut: false

    Component.onCompleted: settled = true

    function layOut() {
        if (!editor)
            return
        relayingOut = true
        editor.setWidth(width)
        relayingOut = false
    }

    onEditorChanged: layOut()
    onWidthChanged: layOut()

    Connections {
        target: editorView.editor

        // A drag near the board's top or bottom edge scrolls it in its spring (at once with
        // reduced motion).
        function onScrollRequested() {
            autoScrollGlide.stop()
            if (IslandAccessibility.reduceMotion) {
                flick.contentY = editorView.editor.scrollTarget
                return
            }
            autoScrollGlide.to = editorView.editor.scrollTarget
            autoScrollGlide.start()
        }
    }

    NumberAnimation {
        id: autoScrollGlide

        target: flick
        property: "contentY"
        duration: ThemeMotion.spring025.duration
        easing: ThemeMotion.spring025.easing
    }

    Item {
        id: header

        width: parent.width
        height: IslandHomeTheme.editorHeader

        Column {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - buttons.width - ThemeMetrics.spacingM
            spacing: ThemeMetrics.spacingHairline

            Text {
                width: parent.width
                text: qsTr("Edit Widgets")
                font.pixelSize: IslandHomeTheme.editorTitle
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: editorView.editor ? editorView.editor.hint : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandHomeTheme.editorHint
                font.weight: Font.Medium
                color: IslandHomeTheme.editorHintColor
                elide: Text.ElideRight
            }
        }

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ThemeMetrics.spacingM

            IslandHomeCapsule {
                id: resetCapsule

                title: editorView.editor ? editorView.editor.resetTitle : ""
                destructive: editorView.editor !== null && editorView.editor.resetDestructive
                enabled: editorView.editor !== null && editorView.editor.resetEnabled
                onClicked: editorView.editor.reset()

                HoverToolTip {
                    control: resetCapsule
                    hovering: resetCapsule.hovered
                    text: qsTr("Put Home back the way Korvane first had it.")
                    delay: 500
                }
            }
            IslandHomeCapsule {
                title: qsTr("Done")
                prominent: true
                onClicked: editorView.editor.done()
            }
        }
    }

    Flickable {
        id: flick

        anchors.top: header.bottom
        anchors.topMargin: ThemeMetrics.spacingM
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        interactive: false
        contentWidth: width
        contentHeight: editorView.editor ? editorView.editor.contentHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: report()
        onHeightChanged: report()
        onContentHeightChanged: report()

        function report() {
            if (editorView.editor)
                editorView.editor.setScroll(contentY, height, Math.max(contentHeight - height, 0))
        }

        Item {
            width: flick.width
            height: flick.contentHeight

            IslandHomeEditorEmpty {
                width: parent.width
                height: editorView.editor ? editorView.editor.pageHeight : 0
                visible: editorView.editor !== null && editorView.editor.pageEmpty
            }

            Repeater {
                model: editorView.editor ? editorView.editor.pageTileModel : null

                IslandHomeSlidingTile {
                    id: pagePlace

                    required property var row

                    frame: row
                    appears: editorView.settled
                    relayingOut: editorView.relayingOut
                    z: row.lifted ? 2 : 0
                    onGone: editorView.editor.pageTileModel.finishLeaving(row.widget)

                    IslandWidgetPreview {
                        anchors.fill: parent
                        tile: pagePlace.row
                        editor: editorView.editor
                    }
                }
            }

            Text {
                x: ThemeMetrics.spacingXxs
                y: editorView.editor ? editorView.editor.headerY : 0
                height: IslandHomeTheme.editorHeader - ThemeMetrics.spacingS
                verticalAlignment: Text.AlignBottom
                text: editorView.editor ? editorView.editor.shelfCaption.toUpperCase() : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandHomeTheme.shelfCaption
                font.weight: Font.Bold
                font.letterSpacing: 0.6
                color: IslandHomeTheme.shelfCaptionColor
            }

            Repeater {
                model: editorView.editor ? editorView.editor.shelfTileModel : null

                IslandHomeSlidingTile {
                    id: shelfPlace

                    required property var row

                    frame: row
                    appears: editorView.settled
                    relayingOut: editorView.relayingOut
                    onGone: editorView.editor.shelfTileModel.finishLeaving(row.widget)

                    IslandWidgetShelfTile {
                        anchors.fill: parent
                        tile: shelfPlace.row
                        editor: editorView.editor
                    }
                }
            }

            IslandHomeDashedOutline {
                y: editorView.editor ? editorView.editor.headerY : 0
                width: parent.width
                height: editorView.editor ? editorView.editor.dropHeight : 0
                visible: editorView.editor !== null && editorView.editor.dropShown
                edge: IslandHomeTheme.dropEdge
                cornerRadius: IslandHomeTheme.shelfRadius
                z: 1
            }

            IslandGridInput {
                anchors.fill: parent
                z: 3
                input: editorView.editor ? editorView.editor.input : null
                scrolled: flick
            }
        }
    }

    IslandHomeScrollFade {
        anchors.top: flick.top
        width: parent.width
        atTop: true
        visible: flick.contentY > 4
    }
    IslandHomeScrollFade {
        anchors.bottom: flick.bottom
        width: parent.width
        atTop: false
        visible: flick.contentY < Math.max(flick.contentHeight - flick.height, 0) - 4
    }
}
