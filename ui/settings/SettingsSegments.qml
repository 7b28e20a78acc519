// The settings' segmented picker: one segment per choice on a faint capsule track, the chosen one
// raised on a white face. `chosen` asks the page to choose the segment at that index; the page
// moves `current`. Tab reaches each segment, Space presses the focused one, and the Left and Right
// arrows choose the segment beside the focused one and take the keyboard there. Assistive tools
// see a list of tabs named `name`, each a tab they can press, the chosen one selected.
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

    // The arrows' step from the segment at `from`: chooses its neighbour `by` away, if there is
    // one, and hands it the keyboard.
    function step(from, by) {
        const to = from + by
        if (to < 0 || to >= segments.choices.length)
            return
        segments.chosen(to)
        segmentItems.itemAt(to).forceActiveFocus(Qt.TabFocusReason)
    }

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
            id: segmentItems

            model: segments.choices

            // A tab to assistive tools, selected while chosen; the page alone moves the choice,
            // so a press checks nothing itself.
            T.TabButton {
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
                checkable: false
                Accessible.name: segment.modelData
                Accessible.selected: segment.isCurrent
                Accessible.onPressAction: segments.chosen(segment.index)
                onClicked: segments.chosen(segment.index)
                Keys.onLeftPressed: segments.step(segment.index, -1)
                Keys.onRightPressed: segments.step(segment.index, 1)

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
