// The assistant's compact strip: the leading mode's symbol in the accent colour with the
// recording dot at its corner, and at the trailing end the time since listening began (absent
// without a start). Assistive tools read it as one element, "AI Assistant", "Listening".
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    // An IslandAssistantViewModel.
    required property var assistant

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("AI Assistant")
    Accessible.description: qsTr("Listening")

    Item {
        id: mode

        x: Theme.assistantStripInset
        anchors.verticalCenter: parent.verticalCenter
        width: symbol.implicitWidth
        height: symbol.implicitHeight

        SymbolIcon {
            id: symbol

            symbol: row.assistant.modeSymbol
            size: row.assistant.stripSymbolSize(row.height)
            weight: Font.DemiBold
            color: Theme.assistantAccent
        }
        IslandRecordingDot {
            blink: row.assistant
            diameter: Theme.assistantStripDot
            x: mode.width - width / 2 + Theme.assistantStripDotShiftX
            y: -height / 2 - Theme.assistantStripDotShiftY
        }
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: Theme.assistantStripInset
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.assistantElapsedWidth
        visible: row.assistant.hasStart
        text: row.assistant.elapsed
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.assistantElapsedFont
        font.bold: true
        color: Theme.assistantAccent
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(Theme.assistantElapsedFont * 0.7)
        elide: Text.ElideRight
    }
}
