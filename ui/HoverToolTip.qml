// A control's tooltip whose text stays bound: it shows after the usual delay while `hovering`
// holds and its words follow `text` through the delay and while it is open. Qt's attached
// ToolTip copies its text only as it is asked to show, so help that changed within the delay (a
// press turning Start listening into Stop, Copy into Copied) opened with the words of the state
// just left. Declared inside the control:
//     HoverToolTip { control: button; hovering: button.hovered; text: button.help }
// The tip itself is made on the first hover, so that lists of controls carry no popup each until
// one is pointed at; an empty text shows no tip. A control that opens a popover or menu says so in
// `popupOpen`: its tip hides as that opens, so that it never lies over what the click showed, and
// stays hidden until the pointer has left the control. A control in a row whose neighbours below
// must stay in sight (the island's band over its tool row) sets `beside`: its tip stands at its
// trailing side, level with it, or at its leading side where the window has no room. The tip is
// drawn here on Qt Quick's templates alone (the desktop's tooltip colours, a faint shadow), so
// that a window of such controls loads no control style.
import QtQuick
import QtQuick.Templates as T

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
    // The tip beside the control rather than above or below it.
    property bool beside: false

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
            padding: ThemeMetrics.spacingS
            closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                         | T.Popup.CloseOnReleaseOutsideParent

            contentItem: Text {
                text: tipItem.text
                textFormat: Text.PlainText
                font: tipItem.font
                wrapMode: Text.Wrap
                color: tipItem.palette.toolTipText
            }
            background: Rectangle {
                color: tipItem.palette.toolTipBase
                border.color: tipItem.palette.toolTipText

                Rectangle {
                    z: -1
                    x: ThemeMetrics.spacingHairline
                    y: ThemeMetrics.spacingHairline
                    width: parent.width
                    height: parent.height
                    color: tipItem.palette.shadow
                    opacity: ThemeMetrics.toolTipShadowOpacity
                }
            }
        }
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
        if (beside) {
            tip.x = Qt.binding(() => hoverTip.control.width + ThemeMetrics.spacingXs);
            tip.y = Qt.binding(() => (hoverTip.control.height - hoverTip.tip.implicitHeight) / 2);
        }
    }

    onHoveringChanged: {
        if (!hovering)
            dismissed = false
        makeTipOnHover()
    }
    onPopupOpenChanged: if (popupOpen && hovering) dismissed = true
    Component.onCompleted: makeTipOnHover()
}
