// The settings' segmented picker: one segment per choice on a faint capsule track, the chosen one
// raised on a white face. `chosen` asks the page to choose the segment at that index; the page
// moves `current`. Assistive tools see a list of tabs named `name`, each a tab they can press.
// Qt 6.4's qmllint takes ids used inside this file's delegate for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts

Rectangle {
    id: segments

    // The choices' titles, left to right, and the index of the one chosen (-1: none).
    property var choices: []
    property int current: -1
    property string name

    signal chosen(int index)

    implicitWidth: row.implicitWidth + 2 * ThemeMetrics.spacingXxs
    implicitHeight: ThemeMetrics.controlHeight
    radius: ThemeMetrics.controlRadius
    color: ThemeColours.controlSegmentsFill
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity
    Accessible.role: Accessible.PageTabList
    Accessible.name: segments.name

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXxs
        spacing: 0

        Repeater {
            model: segments.choices

            T.AbstractButton {
                id: segment

                required property string modelData
                required property int index

                readonly property bool isCurrent: segment.index === segments.current

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight
                leftPadding: ThemeMetrics.spacingL
                rightPadding: ThemeMetrics.spacingL
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: segment.modelData
                Accessible.selected: segment.isCurrent
                Accessible.ignored: !segments.enabled
                Accessible.onPressAction: segments.chosen(segment.index)
                onClicked: segments.chosen(segment.index)

                background: Rectangle {
                    radius: ThemeMetrics.controlRadius - ThemeMetrics.spacingXxs
                    visible: segment.isCurrent || segment.hovered
                    color: segment.isCurrent ? ThemeColours.controlFill : ThemeColours.hoverFill
                    border.width: segment.isCurrent || segment.visualFocus ? ThemeMetrics.spacingHairline : 0
                    border.color: segment.visualFocus ? ThemeColours.focusFrame : ThemeColours.controlEdge
                }
                contentItem: Text {
                    text: segment.modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: ThemeType.fontBody
                    font.weight: segment.isCurrent ? Font.Medium : Font.Normal
                    color: ThemeColours.textPrimary
                }
            }
        }
    }
}
