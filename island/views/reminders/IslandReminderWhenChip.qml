// The when chip of the new-reminder field, 20 high on a faint accent capsule: a clock (or, for a
// repeating phrase, the repeat mark), the due the phrase gives and its repeat rule, all in the
// accent, never shortened. Read as one element by assistive tools.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: chip

    property string symbol: "clock"
    property string due
    property string repeatTitle

    implicitWidth: line.implicitWidth + 2 * IslandRemindersLook.whenChipPadding
    implicitHeight: IslandRemindersLook.whenChipHeight
    radius: height / 2
    color: ThemeColours.withAlpha(IslandRemindersLook.accent, 0.16)
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.due !== "" && chip.repeatTitle !== "" ? chip.due + ", " + chip.repeatTitle
                                                            : chip.due + chip.repeatTitle

    Row {
        id: line

        anchors.centerIn: parent
        spacing: IslandRemindersLook.whenChipSpacing

        IslandSymbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: chip.symbol
            size: IslandRemindersLook.whenChipSymbolFont
            weight: Font.Bold
            color: IslandRemindersLook.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.due !== ""
            text: chip.due
            textFormat: Text.PlainText
            color: IslandRemindersLook.accent
            font.pixelSize: IslandRemindersLook.whenChipFont
            font.weight: Font.DemiBold
            maximumLineCount: 1
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.repeatTitle !== ""
            text: chip.repeatTitle
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(IslandRemindersLook.accent, 0.75)
            font.pixelSize: IslandRemindersLook.whenChipFont
            font.weight: Font.DemiBold
            maximumLineCount: 1
        }
    }
}
