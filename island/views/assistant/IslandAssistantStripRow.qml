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

        x: IslandAssistantTheme.stripInset
        anchors.verticalCenter: parent.verticalCenter
        width: symbol.implicitWidth
        height: symbol.implicitHeight

        SymbolIcon {
            id: symbol

            symbol: row.assistant.modeSymbol
            size: row.assistant.stripSymbolSize(row.height)
            weight: Font.DemiBold
            color: ThemeColours.assistantAccent
        }
        // At the symbol's top-trailing corner, moved out from it.
        IslandRecordingDot {
            blink: row.assistant
            diameter: IslandAssistantTheme.stripDot
            x: mode.width - width + IslandAssistantTheme.stripDotShiftX
            y: -IslandAssistantTheme.stripDotShiftY
        }
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: IslandAssistantTheme.stripInset
        anchors.verticalCenter: parent.verticalCenter
        width: IslandAssistantTheme.elapsedWidth
        visible: row.assistant.hasStart
        text: row.assistant.elapsed
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        font.pixelSize: IslandAssistantTheme.elapsedFont
        font.bold: true
        color: ThemeColours.assistantAccent
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(IslandAssistantTheme.elapsedFont * 0.7)
        elide: Text.ElideRight
    }
}
