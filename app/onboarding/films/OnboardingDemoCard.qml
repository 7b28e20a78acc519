// A card under a tour step's film that chooses the film: the demo's symbol on its tile, its title,
// and the user's keys for it (or, for the meeting notes, "Meetings"); the selected card is lit in
// the demo's tint.
import QtQuick
import Korvane.App
import Korvane.Ui

Rectangle {
    id: card

    // An OnboardingDemoCardData.
    required property var demo
    readonly property color tint: ThemeColourRoles.onboardingTint(card.demo.tint)

    signal chosen

    width: 196
    implicitHeight: Math.max(64, content.implicitHeight + 2 * OnboardingFilmTheme.demoCardInset)
    radius: OnboardingFilmTheme.demoCardRadius
    color: card.demo.selected ? ThemeColours.withAlpha(card.tint, OnboardingFilmTheme.demoSelectedFill)
                              : ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingFilmTheme.demoFill)
    border.width: card.demo.selected ? 1.5 : 0
    border.color: ThemeColours.withAlpha(card.tint, OnboardingFilmTheme.demoEdgeOpacity)

    Behavior on color {
        ColorAnimation { duration: 200 }
    }

    Accessible.role: Accessible.Button
    Accessible.name: card.demo.title
    Accessible.checkable: true
    Accessible.checked: card.demo.selected
    Accessible.onPressAction: card.chosen()
    activeFocusOnTab: true
    Keys.onSpacePressed: card.chosen()

    TapHandler {
        onTapped: card.chosen()
    }
    FocusFrame {
        darkSurface: OnboardingTheme.dark
        cornerRadius: card.radius
    }

    Row {
        id: content

        x: OnboardingFilmTheme.demoCardInset
        anchors.verticalCenter: parent.verticalCenter
        spacing: OnboardingFilmTheme.demoCardInset

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: OnboardingFilmTheme.demoIconRadius
            color: card.demo.selected ? card.tint : ThemeColours.withAlpha(card.tint, OnboardingFilmTheme.demoIconFill)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: card.demo.symbol
                size: OnboardingFilmTheme.demoTitleFont
                weight: Font.DemiBold
                color: card.demo.selected ? ThemeColours.onAccent : card.tint
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 196 - 2 * OnboardingFilmTheme.demoCardInset - 30 - OnboardingFilmTheme.demoCardInset
            spacing: OnboardingFilmTheme.demoLineSpacing

            Text {
                width: parent.width
                text: card.demo.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                font.pixelSize: OnboardingFilmTheme.demoTitleFont
                font.weight: Font.DemiBold
                color: OnboardingTheme.textPrimary
            }
            // The shortcut's key caps, as every window draws them.
            KeycapView {
                visible: card.demo.hasKeys
                caps: card.demo.keys.caps
                spoken: card.demo.keys.spoken
                dark: OnboardingTheme.dark
                small: true
            }
            Row {
                visible: card.demo.meetings !== ""
                spacing: OnboardingFilmTheme.badgeSpacing

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "person.2.fill"
                    size: OnboardingFilmTheme.demoMeetingsFont
                    color: OnboardingTheme.textSecondary
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.demo.meetings
                    textFormat: Text.PlainText
                    font.pixelSize: OnboardingFilmTheme.demoMeetingsFont
                    font.weight: Font.Medium
                    color: OnboardingTheme.textSecondary
                }
            }
        }
    }
}
