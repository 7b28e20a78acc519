// A progress bar of the desktop's kind: a thin rounded track filled in the accent colour as far as
// the work has gone; while the share is unknown a short fill slides along it, across in 1.2 s.
// Built on Qt Quick's templates alone. Assistive tools read it as a progress bar with its value.
import QtQuick
import QtQuick.Templates as T

T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Item {
        implicitWidth: ThemeMetrics.progressWidth
        implicitHeight: ThemeMetrics.progressHeight
        scale: control.mirrored ? -1 : 1
        clip: control.indeterminate

        Rectangle {
            height: parent.height
            width: (control.indeterminate ? ThemeMetrics.progressSlideShare : control.position) * parent.width
            radius: height / 2
            color: ThemeColours.activeFill

            NumberAnimation on x {
                running: control.indeterminate && control.visible
                from: -control.availableWidth * ThemeMetrics.progressSlideShare
                to: control.availableWidth
                loops: Animation.Infinite
                duration: 1200
            }
        }
    }
    background: Rectangle {
        implicitWidth: ThemeMetrics.progressWidth
        implicitHeight: ThemeMetrics.progressHeight
        radius: height / 2
        color: ThemeColours.controlTrack
    }
}
