// A feature tour step: its film, the title and line under it, a card per film when the step has
// more than one (a click plays that film), and on the island step the hint.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.App
import Korvane.Ui

Item {
    id: page

    required property OnboardingTourViewModel tour
    required property OnboardingFilmPlayer player
    required property string title
    required property string subtitle

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: OnboardingFilmTheme.tourTop
        width: 632

        OnboardingFilm {
            demo: page.player.demo
            frame: page.player.frame
            still: page.player.still
            title: page.player.title
            dark: OnboardingTheme.dark
            outgoingDemo: page.player.outgoingDemo
            outgoingFrame: page.player.outgoingFrame
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: OnboardingFilmTheme.tourTitleTop
            text: page.title
            textFormat: Text.PlainText
            font.pixelSize: OnboardingFilmTheme.tourTitleFont
            font.bold: true
            color: OnboardingTheme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            topPadding: OnboardingFilmTheme.tourSubtitleTop
            horizontalAlignment: Text.AlignHCenter
            text: page.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: OnboardingFilmTheme.tourSubtitleFont
            color: OnboardingTheme.textSecondary
        }
        Item {
            width: parent.width
            height: cards.height + OnboardingFilmTheme.tourCardsTop
            visible: page.player.cards.length > 1

            Row {
                id: cards

                readonly property real tallest: {
                    let most = 0
                    for (let i = 0; i < repeater.count; ++i)
                        most = Math.max(most, repeater.itemAt(i) ? repeater.itemAt(i).implicitHeight : 0)
                    return most
                }

                anchors.horizontalCenter: parent.horizontalCenter
                y: OnboardingFilmTheme.tourCardsTop
                spacing: OnboardingFilmTheme.demoCardSpacing

                Repeater {
                    id: repeater

                    // By count, so that a change of the chosen film updates the cards in place
                    // and the card the keyboard is on keeps the focus.
                    model: page.player.cards.length

                    OnboardingDemoCard {
                        required property int index

                        demo: page.player.cards[index]
                        height: cards.tallest
                        onChosen: page.player.select(demo.id)
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: hint.height + OnboardingFilmTheme.tourAccessoryTop
            visible: page.tour.islandStep

            OnboardingIslandHint {
                id: hint

                anchors.horizontalCenter: parent.horizontalCenter
                y: OnboardingFilmTheme.tourAccessoryTop
                tour: page.tour
            }
        }
    }
}
