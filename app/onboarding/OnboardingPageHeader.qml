// The top of an onboarding page: the symbol on its tinted tile, the title and the line under it,
// which wraps to as many lines as it needs.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: header

    property string symbol
    property int tint
    property string title
    property string subtitle

    spacing: OnboardingTheme.headerSpacing

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: OnboardingTheme.headerTile
        implicitHeight: OnboardingTheme.headerTile
        radius: OnboardingTheme.headerTileRadius
        color: ThemeColourRoles.onboardingTint(header.tint)

        SymbolIcon {
            anchors.centerIn: parent
            symbol: header.symbol
            size: OnboardingTheme.headerSymbol
            weight: Font.DemiBold
            color: ThemeColours.onAccent
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: OnboardingTheme.headerLineSpacing

        Text {
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: OnboardingTheme.headerTitleFont
            font.bold: true
            color: OnboardingTheme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            text: header.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: OnboardingTheme.headerSubtitleFont
            color: OnboardingTheme.textSecondary
        }
    }
}
