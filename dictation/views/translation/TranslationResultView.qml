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
    readonly property int shadowRoom: ThemeMetrics.spacingXxxl

    implicitWidth: 380 + 2 * shadowRoom
    implicitHeight: card.implicitHeight + 2 * shadowRoom

    // A soft shadow below the card: a few widening, fading outlines.
    Repeater {
        model: 4

        Rectangle {
            required property int index

            x: root.shadowRoom - index * ThemeMetrics.spacingXxs
            y: root.shadowRoom + ThemeMetrics.spacingM - index * ThemeMetrics.spacingXxs
            width: card.width + 2 * index * ThemeMetrics.spacingXxs
            height: card.height + 2 * index * ThemeMetrics.spacingXxs
            radius: ThemeMetrics.radiusLarge + index * ThemeMetrics.spacingXxs
            color: "transparent"
            border.width: ThemeMetrics.spacingXxs
            border.color: DictationTheme.cardShadow
            opacity: 0.3 - index * 0.07
        }
    }
    Rectangle {
        id: card

        x: root.shadowRoom
        y: root.shadowRoom
        width: 380
        implicitHeight: content.implicitHeight + 2 * ThemeMetrics.spacingXxl
        radius: ThemeMetrics.radiusLarge
        color: ThemeColours.windowBackground
        border.color: ThemeColours.groupEdge
        border.width: 1

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: ThemeMetrics.spacingXxl
            spacing: ThemeMetrics.spacingXl

            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingM

                SymbolIcon {
                    symbol: "globe"
                    size: ThemeType.fontCallout
                    weight: Font.DemiBold
                    color: DictationTheme.translationAccent
                }
                Text {
                    Layout.fillWidth: true
                    text: root.viewModel.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.DemiBold
                    color: ThemeColours.textSecondary
                }
                SymbolIcon {
                    id: closeSymbol

                    symbol: "xmark.circle.fill"
                    size: ThemeType.fontTitle3
                    color: ThemeColours.textTertiary
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Close")
                    Accessible.onPressAction: root.viewModel.close()

                    HoverHandler {
                        id: closeHover
                    }
                    TapHandler {
                        onTapped: root.viewModel.close()
                    }

                    HoverToolTip {
                        control: closeSymbol
                        hovering: closeHover.hovered
                        text: qsTr("Close")
                        delay: 500
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: ThemeColours.separator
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
                    spacing: ThemeMetrics.spacingXl

                    TextEdit {
                        Layout.fillWidth: true
                        text: root.viewModel.translation
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: ThemeType.fontTitle3
                        color: ThemeColours.textPrimary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingXs

                        Text {
                            text: qsTr("Original").toUpperCase()
                            font.pixelSize: ThemeType.fontCaption
                            font.weight: Font.DemiBold
                            color: ThemeColours.textTertiary
                        }
                        TextEdit {
                            Layout.fillWidth: true
                            text: root.viewModel.original
                            textFormat: TextEdit.PlainText
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: ThemeType.fontBody
                            color: ThemeColours.textSecondary
                        }
                    }
                }
            }
            PushButton {
                id: copyButton

                Layout.fillWidth: true
                implicitHeight: ThemeMetrics.spacingXxl * 2
                text: root.viewModel.copyTitle
                onClicked: root.viewModel.copy()
                background: Rectangle {
                    radius: ThemeMetrics.radiusSmall
                    color: copyButton.down ? DictationTheme.buttonFillPressed : DictationTheme.buttonFill
                }
                contentItem: RowLayout {
                    spacing: ThemeMetrics.spacingS

                    Item {
                        Layout.fillWidth: true
                    }
                    SymbolIcon {
                        symbol: root.viewModel.copySymbol
                        size: ThemeType.fontBody
                        color: ThemeColours.onAccent
                    }
                    Text {
                        text: copyButton.text
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        font.weight: Font.Medium
                        color: ThemeColours.onAccent
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
