// The island look of a row or card that keeps its own hover and press state (a download row, a
// clipboard card): a faint light over the content while lit and dimming while pressed. The caller
// passes the state in; the light comes and goes over `fadeMilliseconds`, easing out (at once when
// 0), and the press dims at once. IslandHoverColor inside follows `isLit`.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: surface

    property real cornerRadius: 0
    property bool isLit: false
    property bool isPressed: false
    property bool increasedContrast: IslandAccessibility.increasedContrast
    property int fadeMilliseconds: 0
    default property alias content: body.data

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height
    opacity: look.opacity

    IslandHover.lit: surface.isLit

    IslandSurfaceLook {
        id: look

        isLit: surface.isLit
        isPressed: surface.isPressed
        increasedContrast: surface.increasedContrast
    }

    Item {
        id: body

        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        radius: surface.cornerRadius
        color: ThemeColours.islandHighlight
        opacity: look.aboveOpacity
        // Out of the scene while fully faded: the software renderer works on every node in it.
        visible: opacity > 0
        enabled: surface.isLit

        Behavior on opacity {
            enabled: surface.fadeMilliseconds > 0
            NumberAnimation {
                duration: surface.fadeMilliseconds
                easing.type: Easing.OutQuad
            }
        }
    }
}
