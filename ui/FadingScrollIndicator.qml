// A scroll indicator of the desktop's kind: a thin line at the view's edge that shows where the
// view stands while it scrolls, and fades over 200 ms after. Built on Qt Quick's templates alone.
import QtQuick
import QtQuick.Templates as T

T.ScrollIndicator {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: ThemeMetrics.spacingXxs

    contentItem: Rectangle {
        implicitWidth: ThemeMetrics.scrollIndicator
        implicitHeight: ThemeMetrics.scrollIndicator
        color: ThemeColours.textTertiary
        visible: control.size < 1
        opacity: control.active ? ThemeMetrics.scrollHandleOpacity : 0

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
    }
}
