// A saved-session row's filing suggestion: a proposed meeting or series as a small capsule with a
// dashed edge, its symbol and one line of its text (the meeting's title or the label), a tick that
// files the session under it and a cross that dismisses it.
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: chip

    property string symbol
    property string text
    property string acceptHelp

    signal accepted()
    signal dismissed()

    // Whether the pointer rests on the tick or the cross, whose help then shows.
    readonly property bool pointsAtControl: accept.hovered || dismiss.hovered
    readonly property color tint: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)

    implicitWidth: Math.min(content.implicitWidth + 2 * AssistantSidebarLook.suggestionPadding,
                            chip.maximumWidth)
    implicitHeight: content.implicitHeight + 2 * AssistantSidebarLook.suggestionVerticalPadding
    width: implicitWidth
    // The text is cut to one line at the row's width.
    property real maximumWidth: 1e6

    // The capsule's edge, inside it: dashes 2.5 on, 2 off, white at 30%.
    Shape {
        anchors.fill: parent
        // Qt's software scene graph paints a shape that its clip hides whole (a row the list made
        // out of sight) without that clip, and the pixels stay until that part of the window is
        // drawn again. Through a layer the edge is an image the clip applies to.
        layer.enabled: GraphicsInfo.api === GraphicsInfo.Software

        ShapePath {
            id: edge

            readonly property real inset: AssistantSidebarLook.suggestionStroke / 2
            readonly property real r: (chip.height - AssistantSidebarLook.suggestionStroke) / 2

            strokeWidth: AssistantSidebarLook.suggestionStroke
            strokeColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [AssistantSidebarLook.suggestionDash, AssistantSidebarLook.suggestionGap]
            startX: inset + r
            startY: inset
            PathLine { x: chip.width - edge.inset - edge.r; y: edge.inset }
            PathArc {
                x: chip.width - edge.inset - edge.r
                y: chip.height - edge.inset
                radiusX: edge.r
                radiusY: edge.r
            }
            PathLine { x: edge.inset + edge.r; y: chip.height - edge.inset }
            PathArc {
                x: edge.inset + edge.r
                y: edge.inset
                radiusX: edge.r
                radiusY: edge.r
            }
        }
    }

    Row {
        id: content

        x: AssistantSidebarLook.suggestionPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: AssistantSidebarLook.suggestionSpacing

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: chip.symbol
            size: AssistantSidebarLook.suggestionSymbol
            color: chip.tint
            Accessible.ignored: true
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, chip.maximumWidth
                            - 2 * AssistantSidebarLook.suggestionPadding - x - accept.width
                            - dismiss.width - 2 * content.spacing)
            text: chip.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: chip.tint
            font.pixelSize: AssistantSidebarLook.metaFont
            font.weight: Font.Medium
        }
        IslandButton {
            id: accept

            anchors.verticalCenter: parent.verticalCenter
            kind: IslandButtonStyle.Text
            Accessible.name: chip.acceptHelp
            HoverToolTip {
                control: accept
                hovering: accept.hovered
                text: chip.acceptHelp
                delay: 500
            }
            onClicked: chip.accepted()
            contentItem: SymbolIcon {
                symbol: "checkmark"
                size: AssistantSidebarLook.suggestionSymbol
                weight: Font.Bold
                color: ThemeColours.islandAccent
            }
        }
        IslandButton {
            id: dismiss

            anchors.verticalCenter: parent.verticalCenter
            kind: IslandButtonStyle.Text
            Accessible.name: qsTr("Dismiss the Suggestion")
            HoverToolTip {
                control: dismiss
                hovering: dismiss.hovered
                text: qsTr("Dismiss the Suggestion")
                delay: 500
            }
            onClicked: chip.dismissed()
            contentItem: SymbolIcon {
                symbol: "xmark"
                size: AssistantSidebarLook.suggestionSymbol
                weight: Font.Bold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }
        }
    }
}
