// A code block of an answer: the code in the monospaced family two points below the answer's
// text (at least 10), wrapping and never cut; with a language, a header row above it holds the
// language word as written and the copy button; without one, the copy button sits at the end of
// the first line. The block fills its width, inset 8 points, on a faint rounded tint.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    property AssistantCodeBlockModel viewModel: null
    property real textSize: ThemeType.fontBody
    property bool dark: true

    readonly property color primary: dark ? ThemeColours.islandText : ThemeColours.textPrimary
    readonly property color secondary: ThemeColours.withAlpha(primary, 0.6)
    readonly property real inset: ThemeMetrics.spacingM
    readonly property real codeSize: Math.max(textSize - 2, 10)

    implicitWidth: 320
    implicitHeight: content.implicitHeight + 2 * inset
    radius: ThemeMetrics.assistantDiagramRadius
    color: ThemeColours.withAlpha(primary, 0.28 * 0.35)

    component CopyButton: IslandButton {
        id: copyCode

        visible: root.viewModel && root.viewModel.canCopy
        kind: IslandButtonStyle.Text
        Accessible.name: qsTr("Copy code")
        onClicked: root.viewModel.copyCode()
        contentItem: Item {
            implicitWidth: label.implicitWidth
            implicitHeight: label.implicitHeight

            AssistantCopiedLook {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                copied: root.viewModel !== null && root.viewModel.copied
                idleText: qsTr("Copy")
                copiedText: qsTr("Copied")
                symbolSize: ThemeType.assistantNoteFont
                textSize: ThemeType.assistantNoteFont
                color: tint.color
            }
            IslandHoverColor {
                id: tint

                resting: root.secondary
                hovered: root.primary
            }
        }

        HoverToolTip {
            control: copyCode
            hovering: copyCode.hovered
            text: qsTr("Copy code")
        }
    }

    Column {
        id: content

        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: ThemeMetrics.spacingS

        Row {
            id: header

            visible: root.viewModel && root.viewModel.hasLanguage
            width: parent.width
            spacing: ThemeMetrics.spacingM

            Text {
                id: language

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, header.width - headerCopy.width - 2 * header.spacing)
                text: root.viewModel ? root.viewModel.language : ""
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.assistantNoteFont
                font.weight: Font.Medium
                font.family: ThemeType.monospaceFamily
                color: root.secondary
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Item {
                width: Math.max(header.width - language.width - headerCopy.width - 2 * header.spacing, ThemeMetrics.spacingM)
                height: 1
            }
            CopyButton {
                id: headerCopy

                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Item {
            width: parent.width
            implicitHeight: Math.max(code.implicitHeight, lineCopy.visible ? lineCopy.implicitHeight : 0)

            TextEdit {
                id: code

                width: parent.width - (lineCopy.visible ? lineCopy.width + ThemeMetrics.spacingM : 0)
                readOnly: true
                selectByMouse: true
                text: root.viewModel ? root.viewModel.richCode : ""
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.Wrap
                font.pixelSize: root.codeSize
                font.family: ThemeType.monospaceFamily
                // Code as typed: the monospaced face's ligatures would draw "-->" as one arrow.
                font.preferShaping: false
                color: root.primary
                selectionColor: ThemeColours.withAlpha(root.primary, 0.3)
                selectedTextColor: root.primary
            }
            CopyButton {
                id: lineCopy

                visible: root.viewModel && root.viewModel.canCopy && !root.viewModel.hasLanguage
                anchors.right: parent.right
                // On the first line of code.
                y: Math.max((code.font.pixelSize * 1.3 - implicitHeight) / 2, 0)
            }
        }
    }
}
