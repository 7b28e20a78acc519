// The settings' drop-down: the chosen item on a white face with the up-and-down chevron at its
// end, cut short with an ellipsis where the face is narrower than the text; its list opens below
// it, as wide as its widest item, the chosen one ticked. As wide as its widest item unless the
// row gives it less. Items that carry a symbol (`symbolRole`, for a list of records) show it
// before their text in the open list. A page that draws its items its own way hands its own
// delegate.
// Qt 6.4's qmllint takes ids used inside this file's delegate for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T

T.ComboBox {
    id: control

    // The role of an item's symbol name, for a model of records; empty: items without symbols.
    property string symbolRole: ""

    // The widest of its items and the text it shows: Qt's own measure of the widest item needs a
    // text input as the content, which cannot end in an ellipsis. A pixel more than the metrics
    // say: the shown text is laid out in whole pixels, and one that lands a fraction past its
    // room is cut ("Für imm…").
    readonly property real widestText: {
        let widest = metrics.advanceWidth(control.displayText)
        for (let index = 0; control.model !== undefined && index < control.count; ++index)
            widest = Math.max(widest, metrics.advanceWidth(control.textAt(index)))
        return Math.ceil(widest) + 1
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            widestText + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    leftPadding: ThemeMetrics.spacingM
    rightPadding: ThemeMetrics.spacingM + ThemeType.fontCaption + ThemeMetrics.spacingS
    font.pixelSize: ThemeType.fontBody
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

    FontMetrics {
        id: metrics

        font: control.font
    }

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: control.font
        color: ThemeColours.textPrimary
        verticalAlignment: Text.AlignVCenter
    }
    indicator: SymbolIcon {
        x: control.width - width - ThemeMetrics.spacingM
        y: (control.height - height) / 2
        symbol: "chevron.up.chevron.down"
        size: ThemeType.fontCaption
        color: ThemeColours.textSecondary
    }
    background: Rectangle {
        implicitWidth: ThemeMetrics.controlHeight * 3
        implicitHeight: ThemeMetrics.controlHeight
        radius: ThemeMetrics.controlRadius
        color: control.pressed ? ThemeColours.controlPressedFill
                               : control.hovered ? ThemeColours.controlHoverFill : ThemeColours.controlFill
        border.width: ThemeMetrics.spacingHairline
        border.color: control.visualFocus ? ThemeColours.focusFrame : ThemeColours.controlEdge
    }
    delegate: T.ItemDelegate {
        id: item

        required property int index

        width: ListView.view ? ListView.view.width : implicitWidth
        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        leftPadding: ThemeMetrics.spacingS
        rightPadding: ThemeMetrics.spacingM
        topPadding: ThemeMetrics.spacingXs
        bottomPadding: ThemeMetrics.spacingXs
        text: control.textAt(item.index)
        highlighted: control.highlightedIndex === item.index
        Accessible.name: item.text
        Accessible.onPressAction: item.clicked()

        background: Rectangle {
            radius: ThemeMetrics.radiusSmall
            color: item.highlighted || item.hovered ? ThemeColours.activeRowFill : "transparent"
        }
        contentItem: Row {
            spacing: ThemeMetrics.spacingS

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "checkmark"
                size: ThemeType.fontCaption
                color: ThemeColours.textPrimary
                opacity: control.currentIndex === item.index ? 1 : 0
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.symbolRole !== ""
                symbol: visible ? control.model[item.index][control.symbolRole] : ""
                size: ThemeType.fontBody
                color: ThemeColours.textSecondary
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                textFormat: Text.PlainText
                font: control.font
                color: ThemeColours.textPrimary
            }
        }
    }
    popup: T.Popup {
        y: control.height + ThemeMetrics.spacingXxs
        // As wide as the widest item with its tick, so that no item is cut in the open list.
        width: Math.max(control.width, control.widestText + ThemeType.fontCaption
                        + 2 * ThemeMetrics.spacingS + ThemeMetrics.spacingM + leftPadding + rightPadding
                        + (control.symbolRole !== "" ? ThemeType.fontBody + ThemeMetrics.spacingS : 0))
        implicitHeight: Math.min(implicitContentHeight + topPadding + bottomPadding,
                                 control.Window.height - topMargin - bottomMargin)
        padding: ThemeMetrics.spacingXs
        margins: ThemeMetrics.spacingS

        contentItem: ListView {
            // Qt's unseen highlight jumps: its glide kept the window drawing.
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds

            T.ScrollIndicator.vertical: FadingScrollIndicator {}
        }
        background: Rectangle {
            radius: ThemeMetrics.radiusMedium
            color: ThemeColours.controlFill
            border.width: ThemeMetrics.spacingHairline
            border.color: ThemeColours.controlEdge
        }
    }
}
