// A widget on the editor's page: its icon in a tinted well and its title (dimmed, with "Off in
// Settings", while its setting keeps it off), the remove badge in the top-left corner and, for a
// kind with two sizes, the size choice along the bottom; larger and shadowed while dragged. It
// draws what the editor's model passes in; the board's pointer area acts for it. Assistive tools
// see the widget with its size and the editor's actions for it, except while it leaves the page.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: preview

    // One of IslandHomeEditorModel.pageTiles.
    required property var tile
    property IslandHomeEditorModel editor
    // On its way out: nothing of it is offered to assistive tools any more.
    readonly property bool leaving: tile.leaving === true

    scale: tile.lifted ? 1.04 : 1
    Behavior on scale {
        enabled: !IslandAccessibility.reduceMotion

        NumberAnimation {
            duration: ThemeMotion.spring015.duration
            easing: ThemeMotion.spring015.easing
        }
    }
    Accessible.role: Accessible.Grouping
    Accessible.ignored: leaving
    Accessible.name: tile.title
    Accessible.description: tile.sizeTitle

    // Lifted, it casts a soft shadow, blurred by 10 and 4 points down, which comes and goes
    // with the lift.
    SoftShadow {
        x: -margin
        y: -margin + IslandHomeTheme.liftShadowY
        shapeWidth: preview.width
        shapeHeight: preview.height
        cornerRadius: ThemeMetrics.islandHomeTileRadius
        radius: IslandHomeTheme.liftShadowRadius
        color: IslandHomeTheme.shadow
        visible: opacity > 0
        enabled: preview.tile.lifted
        opacity: preview.tile.lifted ? 1 : 0

        Behavior on opacity {
            enabled: !IslandAccessibility.reduceMotion

            NumberAnimation {
                duration: ThemeMotion.spring015.duration
                easing: ThemeMotion.spring015.easing
            }
        }
    }

    IslandWidgetBackground {
        anchors.fill: parent
        lit: preview.tile.lit
        whole: preview.scale !== 1
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: preview.tile.choices.length > 1 ? -ThemeMetrics.spacingL : 0
        width: parent.width - 2 * ThemeMetrics.spacingL
        spacing: ThemeMetrics.spacingS
        opacity: preview.tile.available ? 1 : 0.6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: IslandHomeTheme.previewIcon
            height: IslandHomeTheme.previewIcon
            radius: width / 2
            color: ThemeColours.withAlpha(preview.tile.tint, IslandHomeTheme.wellAlpha)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: preview.tile.symbol
                size: IslandHomeTheme.previewSymbol
                weight: Font.DemiBold
                color: preview.tile.tint
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: preview.tile.title
            textFormat: Text.PlainText
            Accessible.ignored: preview.leaving
            font.pixelSize: IslandHomeTheme.widgetTitle
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: !preview.tile.available
            text: qsTr("Off in Settings")
            Accessible.ignored: preview.leaving
            font.pixelSize: IslandHomeTheme.previewOff
            font.weight: Font.Medium
            color: IslandHomeTheme.editorHintColor
        }
    }

    Rectangle {
        x: ThemeMetrics.spacingS
        y: ThemeMetrics.spacingS
        width: IslandHomeTheme.badge
        height: IslandHomeTheme.badge
        radius: width / 2
        scale: preview.tile.badgePressed ? 0.88 : 1
        color: IslandHomeTheme.badgeFill
        opacity: preview.tile.badgeLit ? 1 : 0.7

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "minus"
            size: IslandHomeTheme.badgeSymbol
            weight: Font.Black
            color: IslandHomeTheme.capsuleDark
        }
        // The editor's action for assistive tools, where the badge shows.
        NamedAction {
            visible: !preview.leaving
            name: qsTr("Remove from Home")
            onTriggered: preview.editor.remove(preview.tile.widget)
        }
    }

    Repeater {
        model: preview.tile.choices

        Rectangle {
            required property var modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            radius: height / 2
            color: modelData.current ? IslandHomeTheme.segmentCurrent
                 : modelData.lit ? IslandHomeTheme.segmentLit : IslandHomeTheme.segmentRest

            SymbolIcon {
                anchors.centerIn: parent
                symbol: modelData.symbol
                size: IslandHomeTheme.segmentSymbol
                weight: Font.Bold
                color: modelData.current ? IslandHomeTheme.capsuleDark
                     : modelData.lit ? ThemeColours.islandText : IslandHomeTheme.segmentSymbolRest
            }
            // The other size, for assistive tools, where its segment shows.
            NamedAction {
                visible: !preview.leaving && !modelData.current
                name: modelData.title
                onTriggered: preview.editor.setSize(preview.tile.widget, modelData.size)
            }
        }
    }

    // The editor's moves for assistive tools, which a pointer makes by dragging: over the tile's
    // leading and trailing halves, between the badge's row and the sizes.
    Item {
        id: moves

        y: ThemeMetrics.spacingS + IslandHomeTheme.badge
        width: parent.width
        height: (preview.tile.choices.length > 1 ? preview.tile.choices[0].y : parent.height) - y
    }
    NamedAction {
        x: moves.x
        y: moves.y
        width: moves.width / 2
        height: moves.height
        visible: !preview.leaving && preview.tile.canMoveEarlier
        name: qsTr("Move Earlier")
        onTriggered: preview.editor.moveBy(preview.tile.widget, -1)
    }
    NamedAction {
        x: moves.x + moves.width / 2
        y: moves.y
        width: moves.width / 2
        height: moves.height
        visible: !preview.leaving && preview.tile.canMoveLater
        name: qsTr("Move Later")
        onTriggered: preview.editor.moveBy(preview.tile.widget, 1)
    }
}
