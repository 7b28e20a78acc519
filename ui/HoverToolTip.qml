// A control's tooltip whose text stays bound: it shows after the usual delay while `hovering`
// holds and its words follow `text` through the delay and while it is open. Qt's attached
// ToolTip copies its text only as it is asked to show, so help that changed within the delay (a
// press turning Start listening into Stop, Copy into Copied) opened with the words of the state
// just left. Declared inside the control:
//     HoverToolTip { control: button; hovering: button.hovered; text: button.help }
// The tip itself is made on the first hover, so that lists of controls carry no popup each until
// one is pointed at; an empty text shows no tip. A control that opens a popover or menu says so in
// `popupOpen`: its tip hides as that opens, so that it never lies over what the click showed, and
// stays hidden until the pointer has left the control. A control among neighbours the pointer
// moves along (the open island's band and tools row) names their area in `clearOf`: its tip
// stands centred under that area, or over it where the window has no room under it (an island at
// the bottom edge), so that it covers none of the buttons beside or above it. On the desktop the
// tip shows in a small window of its own, as desktop toolkits' tips do, above the program's other
// windows (those of the island's pages lie over the island's window, under its tools row) and
// taking no press; it is made as the pointer comes onto the control and goes as it leaves. Where
// no compositor blends that window, it is clipped to the tip's card (WindowDrawnOutline) and the
// drop falls outside it. Offscreen (the tests, the views' pictures) the tip is drawn in the
// control's window. The tip has the program's one look wherever it shows, on the light windows
// and on the island's black: light text on a dark grey card with a faint light edge and a soft
// drop. It is drawn on Qt Quick's templates alone, so that a window of such controls loads no
// control style.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
// The soft shadow is a type of this module's C++ side, which its files see only through it.
import Korvane.Ui

QtObject {
    id: hoverTip

    // The item the tip stands by.
    required property Item control
    // Whether the pointer rests on the control (its `hovered`, or a HoverHandler's).
    required property bool hovering
    property string text
    property int delay: 600
    // True while a popover or menu this control opened is showing.
    property bool popupOpen: false
    // The area the tip stands clear of, under it or over it; none: the tip stands over the control.
    property Item clearOf: null
    // What else places the control on screen, for a tip in a window of its own to follow (a view
    // scrolling it): the tip stands anew whenever it changes.
    property var placeKey

    // Set as the control's popover opens; cleared once the pointer leaves the control.
    property bool dismissed: false

    // The tip once made; null until the control is first hovered. In a window of its own, the
    // tip is made with its window once the pointer has rested on the control for the delay, and
    // goes with it: a pointer passing along a row of controls makes no window.
    property QtObject tip: null
    // The tip's own window while the pointer rests on the control; null otherwise.
    property Window tipWindow: null
    // A window of the tip's own on a desktop (X11), where other windows of the program can lie
    // over the control's; offscreen the tip is drawn in the control's window.
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    readonly property Component tipMaker: Component {
        T.ToolTip {
            id: tipItem

            x: parent ? (parent.width - implicitWidth) / 2 : 0
            y: -implicitHeight - ThemeMetrics.toolTipGap
            implicitWidth: Math.min(ThemeMetrics.toolTipMaxWidth,
                                    Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                             contentWidth + leftPadding + rightPadding))
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     contentHeight + topPadding + bottomPadding)
            margins: ThemeMetrics.spacingS
            topPadding: ThemeMetrics.spacingXs
            bottomPadding: ThemeMetrics.spacingXs
            leftPadding: ThemeMetrics.spacingS
            rightPadding: ThemeMetrics.spacingS
            font.pixelSize: ThemeType.fontCallout
            closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                         | T.Popup.CloseOnReleaseOutsideParent

            contentItem: Text {
                text: tipItem.text
                textFormat: Text.PlainText
                font: tipItem.font
                wrapMode: Text.Wrap
                color: ThemeColours.toolTipText
            }
            background: Item {
                implicitHeight: ThemeMetrics.toolTipMinimumHeight

                SoftShadow {
                    x: -margin
                    y: -margin + ThemeMetrics.toolTipShadowDrop
                    shapeWidth: parent.width
                    shapeHeight: parent.height
                    cornerRadius: ThemeMetrics.toolTipRadius
                    radius: ThemeMetrics.toolTipShadowRadius
                    color: ThemeColours.toolTipShadow
                }
                Rectangle {
                    anchors.fill: parent
                    radius: ThemeMetrics.toolTipRadius
                    color: ThemeColours.toolTipFill
                    border.width: ThemeMetrics.spacingHairline
                    border.color: ThemeColours.toolTipEdge
                }
            }
        }
    }

    readonly property Component windowMaker: Component {
        Window {
            id: windowItem

            // Room around the card for its drop, which a compositor blends.
            readonly property int room: ThemeMetrics.toolTipWindowRoom
            // The place of the tip's card on screen: where it would stand by the control in the
            // control's window, kept inside the control's screen.
            readonly property point cardOnScreen: {
                const shown = hoverTip.tip;
                if (!shown)
                    return Qt.point(0, 0);
                const window = hoverTip.control.Window.window;
                void [hoverTip.control.x, hoverTip.control.y, hoverTip.control.height,
                      hoverTip.placeKey, window ? window.x : 0, window ? window.y : 0];
                const x = (hoverTip.control.width - shown.implicitWidth) / 2;
                const y = hoverTip.clearOf ? hoverTip.clearY(shown)
                                           : -shown.implicitHeight - ThemeMetrics.toolTipGap;
                const placed = hoverTip.control.mapToGlobal(x, y);
                const screen = hoverTip.control.Screen;
                const left = screen.virtualX + ThemeMetrics.spacingS;
                const right = screen.virtualX + screen.width - ThemeMetrics.spacingS
                              - shown.implicitWidth;
                // Over a control at the screen's top edge there is no room: the tip stands
                // under it, and never outside the screen.
                const top = screen.virtualY + ThemeMetrics.spacingS;
                const bottom = screen.virtualY + screen.height - ThemeMetrics.spacingS
                               - shown.implicitHeight;
                const under = hoverTip.control.mapToGlobal(0, hoverTip.control.height).y
                              + ThemeMetrics.toolTipGap;
                const standing = placed.y < top && !hoverTip.clearOf ? under : placed.y;
                return Qt.point(Math.max(left, Math.min(placed.x, right)),
                                Math.max(top, Math.min(standing, bottom)));
            }

            transientParent: hoverTip.control.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
                   | Qt.WindowTransparentForInput
            color: "transparent"
            x: cardOnScreen.x - room
            y: cardOnScreen.y - room
            width: Math.max(1, (hoverTip.tip ? hoverTip.tip.implicitWidth : 0) + 2 * room)
            height: Math.max(1, (hoverTip.tip ? hoverTip.tip.implicitHeight : 0) + 2 * room)
            // Shown once the tip opens, after its delay.
            visible: hoverTip.tip !== null && hoverTip.tip.opened
            onVisibleChanged: if (visible) raise()

            WindowDrawnOutline {
                window: windowItem
                rect: Qt.rect(windowItem.room, windowItem.room,
                              hoverTip.tip ? hoverTip.tip.implicitWidth : 0,
                              hoverTip.tip ? hoverTip.tip.implicitHeight : 0)
                radius: ThemeMetrics.toolTipRadius
            }
        }
    }

    // Where the tip stands clear of the area: under it, or over it where the window's bottom
    // edge leaves no room under it. Read as a binding, it follows the area and the control as
    // they are laid out and moved.
    function clearY(shown) {
        // The geometry the answer follows.
        void [clearOf.y, clearOf.height, control.y, control.height, shown.implicitHeight,
              control.Window.height]
        const gap = ThemeMetrics.toolTipGap;
        const under = control.mapFromItem(clearOf, 0, clearOf.height).y + gap;
        const over = control.mapFromItem(clearOf, 0, 0).y - shown.implicitHeight - gap;
        const underInWindow = control.mapToItem(null, 0, under).y;
        const room = control.Window.height - ThemeMetrics.spacingS;
        return underInWindow + shown.implicitHeight <= room ? under : over;
    }

    function makeTipOnHover() {
        if (!hovering || tip)
            return;
        const shows = () => hoverTip.hovering && hoverTip.text !== "" && !hoverTip.popupOpen
                            && !hoverTip.dismissed;
        if (!ownWindow) {
            tip = tipMaker.createObject(hoverTip, {
                parent: hoverTip.control,
                text: Qt.binding(() => hoverTip.text),
                delay: Qt.binding(() => hoverTip.delay),
                visible: Qt.binding(shows)
            });
            if (clearOf)
                tip.y = Qt.binding(() => hoverTip.clearY(hoverTip.tip));
            return;
        }
        windowDue.restart();
    }

    readonly property Timer windowDue: Timer {
        interval: hoverTip.delay
        onTriggered: hoverTip.makeTipWindow()
    }

    // The card stands in its window with room around it; the window stands where the card would
    // stand by the control. The delay has passed already.
    function makeTipWindow() {
        if (!hovering || tip)
            return;
        tipWindow = windowMaker.createObject(hoverTip);
        tip = tipMaker.createObject(tipWindow, {
            parent: tipWindow.contentItem,
            x: tipWindow.room,
            y: tipWindow.room,
            text: Qt.binding(() => hoverTip.text),
            delay: 0,
            visible: Qt.binding(() => hoverTip.hovering && hoverTip.text !== ""
                                && !hoverTip.popupOpen && !hoverTip.dismissed)
        });
    }

    function dropTipWindow() {
        if (!tipWindow)
            return;
        const going = tipWindow;
        // Hidden for good at once: until it is deleted, its binding would show it again for the
        // next tip. Off its transient parent first: Qt keeps a window shown, and later shows it,
        // while the parent it is transient for is hidden (a sheet closed with a tip up).
        going.transientParent = null;
        going.visible = false;
        tip = null;
        tipWindow = null;
        going.destroy();
    }

    onHoveringChanged: {
        if (!hovering) {
            dismissed = false
            windowDue.stop()
            dropTipWindow()
        }
        makeTipOnHover()
    }
    onPopupOpenChanged: if (popupOpen && hovering) dismissed = true
    Component.onCompleted: makeTipOnHover()
}
