// The island step's hint under its film: how to open the island (with the island's keys once they
// can work), turning green into a confirmation once the user has opened it.
import QtQuick
import Korvane.App
import Korvane.Ui

Rectangle {
    id: hint

    required property OnboardingTourViewModel tour

    implicitWidth: row.implicitWidth + 2 * OnboardingFilmTheme.hintSide
    implicitHeight: Math.max(row.implicitHeight, 20) + 2 * OnboardingFilmTheme.hintVertical
    radius: height / 2
    color: hint.tour.islandOpened ? ThemeColours.withAlpha(ThemeColours.success, OnboardingFilmTheme.hintOpenedFill)
                                  : ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingFilmTheme.hintFill)
    Accessible.role: Accessible.StaticText
    Accessible.name: hint.tour.islandHint

    Behavior on color {
        ColorAnimation {
            duration: ThemeMotion.islandHintSpring.duration
            easing: ThemeMotion.islandHintSpring.easing
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: OnboardingFilmTheme.hintSpacing

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: OnboardingFilmTheme.meetingSpacing

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: hint.tour.islandOpened ? "checkmark.circle.fill" : "cursorarrow.click"
                size: OnboardingFilmTheme.hintFont
                color: hint.tour.islandOpened ? ThemeColours.success : OnboardingTheme.textSecondary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: hint.tour.islandHint
                textFormat: Text.PlainText
                font.pixelSize: OnboardingFilmTheme.hintFont
                font.weight: Font.Medium
                color: hint.tour.islandOpened ? ThemeColours.success : OnboardingTheme.textSecondary
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            visible: hint.tour.islandKeysShown
            width: 1
            height: 18
            color: OnboardingTheme.separator
        }
        // The shortcut's key caps, as every window draws them.
        KeycapView {
            anchors.verticalCenter: parent.verticalCenter
            visible: hint.tour.islandKeysShown
            caps: hint.tour.islandKeys.caps
            spoken: hint.tour.islandKeys.spoken
            dark: OnboardingTheme.dark
            small: true
        }
    }
}
