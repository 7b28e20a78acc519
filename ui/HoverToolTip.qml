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
// the bottom edge), so that it covers none of the buttons beside or above it. The tip has the
// program's one look wherever it shows, on the light windows and on the island's black: light
// text on a dark grey card with a faint light edge and a soft drop. It is drawn on Qt Quick's
// templates alone, so that a window of such controls loads no control style.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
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

    // Set as the control's popover opens; cleared once the pointer leaves the control.
    property bool dismissed: false

    // The tip once made; null until the control is first hovered.
    property QtObject tip: null

    readonly property Component tipMaker: Component {
        T.ToolTip {
            id: tipItem

            x: parent ? (parent.width - implicitWidth) / 2 : 0
            y: -implicitHeight - ThemeMetrics.toolTipGap
            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    contentWidth + leftPadding + rightPadding)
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
        tip = tipMaker.createObject(hoverTip, {
            parent: hoverTip.control,
            text: Qt.binding(() => hoverTip.text),
            delay: Qt.binding(() => hoverTip.delay),
            visible: Qt.binding(() => hoverTip.hovering && hoverTip.text !== ""
                                && !hoverTip.popupOpen && !hoverTip.dismissed)
        });
        if (clearOf)
            tip.y = Qt.binding(() => hoverTip.clearY(hoverTip.tip));
    }

    onHoveringChanged: {
        if (!hovering)
            dismissed = false
        makeTipOnHover()
    }
    onPopupOpenChanged: if (popupOpen && hovering) dismissed = true
    Component.onCompleted: makeTipOnHover()
}
