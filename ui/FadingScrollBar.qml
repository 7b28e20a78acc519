// A scroll bar of the desktop's kind: a thin rounded handle that shows while the view scrolls or
// the pointer is on it, and fades a moment after (it stays 450 ms, then fades over 200 ms). Built
// on Qt Quick's templates alone.
import QtQuick
import QtQuick.Templates as T

T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: ThemeMetrics.spacingXxs
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: control.interactive ? ThemeMetrics.scrollHandle : ThemeMetrics.scrollIndicator
        implicitHeight: control.interactive ? ThemeMetrics.scrollHandle : ThemeMetrics.scrollIndicator
        radius: width / 2
        color: control.pressed ? ThemeColours.textSecondary : ThemeColours.textTertiary
        opacity: 0

        states: State {
            name: "active"
            when: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1)
            PropertyChanges { control.contentItem.opacity: ThemeMetrics.scrollHandleOpacity }
        }
        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation {
                    target: control.contentItem
                    property: "opacity"
                    to: 0
                    duration: 200
                }
            }
        }
    }
}
