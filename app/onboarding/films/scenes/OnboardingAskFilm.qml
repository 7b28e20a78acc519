// The ask film: the user's ask shortcut is pressed and the island opens on its chat page with the
// question, the assistant's mark and the ask bar; the assistant thinks, then answers.
import QtQuick
import Korvane.App
import Korvane.Ui

OnboardingScreen {
    id: film

    property var frame
    property bool still: false
    readonly property color mint: ThemeColourRoles.onboardingTint(OnboardingColourRole.Mint)

    clock: film.frame.clock

    OnboardingKeys {
        anchors.right: parent.right
        anchors.rightMargin: OnboardingFilmTheme.deskSide
        anchors.bottom: parent.bottom
        anchors.bottomMargin: OnboardingFilmTheme.askKeysBottom
        shortcutKeys: film.frame.keys
        tint: film.mint
        size: 26
        dark: film.dark
        still: film.still
    }

    island: OnboardingFilmIsland {
        islandWidth: film.frame.islandWidth
        islandHeight: film.frame.islandHeight
        still: film.still

        Item {
            anchors.fill: parent
            opacity: film.frame.open ? 1 : 0
            visible: opacity > 0
            enabled: film.frame.open

            Behavior on opacity {
                enabled: !film.still
                NumberAnimation { duration: ThemeMotion.filmIslandSpring.duration }
            }

            OnboardingIslandBand {
                x: 22
                y: 6
                width: parent.width - 44
                leftIcons: film.frame.bandLeft
                rightIcons: film.frame.bandRight
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: OnboardingFilmTheme.chatSide
                y: 36
                width: question.implicitWidth + 2 * OnboardingFilmTheme.questionSide
                height: question.implicitHeight + 2 * OnboardingFilmTheme.questionVertical
                radius: OnboardingFilmTheme.questionRadius
                color: ThemeColours.withAlpha(film.mint, OnboardingFilmTheme.questionOpacity)

                Text {
                    id: question

                    anchors.centerIn: parent
                    text: qsTr("How do I politely decline a meeting?")
                    font.pixelSize: OnboardingFilmTheme.questionFont
                    font.weight: Font.Medium
                    color: OnboardingFilmTheme.islandInk
                }
            }
            Row {
                x: 22
                y: 72
                spacing: OnboardingFilmTheme.answerRowSpacing

                SymbolIcon {
                    symbol: "sparkles"
                    size: OnboardingFilmTheme.askBarFont
                    weight: Font.DemiBold
                    color: film.mint
                }
                OnboardingThinkingDots {
                    topPadding: OnboardingFilmTheme.answerTop
                    visible: film.frame.answer === OnboardingFilmPhase.Thinking
                    tint: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.8)
                    still: film.still
                }
                OnboardingAnswerLines {
                    visible: film.frame.answer === OnboardingFilmPhase.Answered
                    widths: [290, 250, 270, 150]
                }
            }
            Rectangle {
                x: 22
                width: parent.width - 44
                anchors.bottom: parent.bottom
                anchors.bottomMargin: OnboardingFilmTheme.askBarBottom
                height: 28
                radius: height / 2
                color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, OnboardingFilmTheme.askBarFillOpacity)

                Text {
                    x: OnboardingFilmTheme.askBarSide
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Ask anything…")
                    font.pixelSize: OnboardingFilmTheme.askBarFont
                    color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.45)
                }
                SymbolIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: OnboardingFilmTheme.askBarSide
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.up.circle.fill"
                    size: OnboardingFilmTheme.askBarSymbolFont
                    color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.3)
                }
            }
        }
    }
}
