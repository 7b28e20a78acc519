// A picture viewer's floating toolbar: its row of controls in a capsule of the window's material
// with a faint edge and a soft shadow, lying over the picture.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Item {
    id: bar

    default property alias content: row.data
    property bool dark: false
    readonly property color tint: dark ? ThemeColours.islandText : ThemeColours.textPrimary

    implicitWidth: row.implicitWidth + 2 * AssistantPicturesTheme.barSideInset
    implicitHeight: row.implicitHeight + 2 * AssistantPicturesTheme.barInset

    // A shadow of a few soft layers below the capsule.
    Repeater {
        model: 3
        Rectangle {
            required property int index
            x: -index
            y: 2 - index + 1
            width: bar.width + 2 * index
            height: bar.height + 2 * index
            radius: height / 2
            color: ThemeColours.withAlpha(AssistantPicturesTheme.barShadow, AssistantPicturesTheme.barShadow.a / (index + 2))
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.dark ? AssistantPicturesTheme.barFillDark : AssistantPicturesTheme.barFillLight
        border.width: 1
        border.color: ThemeColours.withAlpha(bar.tint, 0.08)
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: AssistantPicturesTheme.barSpacing
    }
}
