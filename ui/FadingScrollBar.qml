// A scroll bar of the desktop's kind: a thin rounded handle that shows while the view scrolls or
// the pointer is on it, and fades a moment after (it stays 450 ms, then fades over 200 ms); a
// scroll the program makes (which moves no flick) shows it through flash(). Built on Qt Quick's
// templates alone.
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

    // Shows the handle as a scroll of `milliseconds` does, then lets it fade as after one.
    function flash(milliseconds) {
        flashing.interval = Math.max(1, milliseconds)
        flashing.restart()
    }

    Timer {
        id: flashing
    }

    contentItem: Rectangle {
        implicitWidth: control.interactive ? ThemeMetrics.scrollHandle : ThemeMetrics.scrollIndicator
        implicitHeight: control.interactive ? ThemeMetrics.scrollHandle : ThemeMetrics.scrollIndicator
        radius: width / 2
        color: control.pressed ? ThemeColours.textSecondary : ThemeColours.textTertiary
        opacity: 0

        states: State {
            name: "active"
            when: control.policy === T.ScrollBar.AlwaysOn
                  || ((control.active || flashing.running) && control.size < 1)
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
