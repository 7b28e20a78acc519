// A scrolling view of one item (a page taller than its window, a text editor) with the desktop's
// fading scroll bars at its trailing and bottom edges; flashScrollBars() shows them for a scroll
// the program makes. Built on Qt Quick's templates alone.
import QtQuick
import QtQuick.Templates as T

T.ScrollView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Shows the bars that can scroll as a scroll of `milliseconds` does.
    function flashScrollBars(milliseconds) {
        verticalBar.flash(milliseconds)
        horizontalBar.flash(milliseconds)
    }

    T.ScrollBar.vertical: FadingScrollBar {
        id: verticalBar

        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: control.T.ScrollBar.horizontal.active
    }
    T.ScrollBar.horizontal: FadingScrollBar {
        id: horizontalBar

        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: control.T.ScrollBar.vertical.active
    }
}
