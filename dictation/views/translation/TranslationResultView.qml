// The floating card of a translated selection: the target language, the translation, the original
// and a Copy button. The window around it is the controller's.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

Item {
    id: root

    required property TranslationResultViewModel viewModel

    // Room around the card for its shadow.
    readonly property int shadowRoom: Theme.spacingXxxl

    implicitWidth: 380 + 2 * shadowRoom
    implicitHeight: card.implicitHeight + 2 * shadowRoom

    // A soft shadow below the card: a few widening, fading outlines.
    Repeater {
        model: 4

        Rectangle {
            required property int index

            x: root.shadowRoom - index * Theme.spacingXxs
            y: root.shadowRoom + Theme.spacingM - index * Theme.spacingXxs
            width: card.width + 2 * index * Theme.spacingXxs
            height: card.height + 2 * index * Theme.spacingXxs
            radius: Theme.radiusLarge + index * Theme.spacingXxs
            color: "transparent"
            border.width: Theme.spacingXxs
            border.color: Theme.cardShadow
            opacity: 0.3 - index * 0.07
        }
    }
    Rectangle {
        id: card

        x: root.shadowRoom
        y: root.shadowRoom
        width: 380
        implicitHeight: content.implicitHeight + 2 * Theme.spacingXxl
        radius: Theme.radiusLarge
        color: Theme.windowBackground
        border.color: Theme.groupEdge
        border.width: 1

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: Theme.spacingXxl
            spacing: Theme.spacingXl

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingM

                SymbolIcon {
                    symbol: "globe"
                    size: Theme.fontCallout
                    weight: Font.DemiBold
                    color: Theme.translationAccent
                }
                Text {
                    Layout.fillWidth: true
                    text: root.viewModel.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontCallout
                    font.weight: Font.DemiBold
                    color: Theme.textSecondary
                }
                SymbolIcon {
                    symbol: "xmark.circle.fill"
                    size: Theme.fontTitle3
                    color: Theme.textTertiary
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Close")
                    Accessible.onPressAction: root.viewModel.close()
                    ToolTip.text: qsTr("Close")
                    ToolTip.visible: closeHover.hovered
                    ToolTip.delay: 500

                    HoverHandler {
                        id: closeHover
                    }
                    TapHandler {
                        onTapped: root.viewModel.close()
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.separator
            }
            ScrollView {
                id: scroll

                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(texts.implicitHeight, 260)
                contentWidth: availableWidth
                ScrollBar.vertical.policy: texts.implicitHeight > 260 ? ScrollBar.AlwaysOn
                                                                       : ScrollBar.AsNeeded

                ColumnLayout {
                    id: texts

                    width: scroll.availableWidth
                    spacing: Theme.spacingXl

                    TextEdit {
                        Layout.fillWidth: true
                        text: root.viewModel.translation
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: Theme.fontTitle3
                        color: Theme.textPrimary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Theme.spacingXs

                        Text {
                            text: qsTr("Original").toUpperCase()
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.DemiBold
                            color: Theme.textTertiary
                        }
                        TextEdit {
                            Layout.fillWidth: true
                            text: root.viewModel.original
                            textFormat: TextEdit.PlainText
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: Theme.fontBody
                            color: Theme.textSecondary
                        }
                    }
                }
            }
            PushButton {
                id: copyButton

                Layout.fillWidth: true
                implicitHeight: Theme.spacingXxl * 2
                text: root.viewModel.copyTitle
                onClicked: root.viewModel.copy()
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: copyButton.down ? Theme.buttonFillPressed : Theme.buttonFill
                }
                contentItem: RowLayout {
                    spacing: Theme.spacingS

                    Item {
                        Layout.fillWidth: true
                    }
                    SymbolIcon {
                        symbol: root.viewModel.copySymbol
                        size: Theme.fontBody
                        color: Theme.onAccent
                    }
                    Text {
                        text: copyButton.text
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Medium
                        color: Theme.onAccent
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
