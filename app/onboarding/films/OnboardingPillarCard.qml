// A pillar of the welcome page: its symbol on a tinted tile, its title and line, and at the card's
// foot a strip of its features' symbols (their titles in tooltips and for assistive tools).
import QtQuick
import Korvane.App
import Korvane.Ui

Rectangle {
    id: card

    // An OnboardingPillarData.
    required property var pillar
    // The page's entrance has started: the tile's symbol bounces once.
    property bool shown: false
    property bool still: false

    onShownChanged: {
        if (!card.still)
            bounce.bounce()
    }

    width: 196
    // The strip stands at the foot, below the texts.
    implicitHeight: column.implicitHeight + OnboardingFilmTheme.pillarLineSpacing + OnboardingFilmTheme.pillarStripTop
                    + strip.implicitHeight + 2 * OnboardingFilmTheme.pillarVertical
    radius: OnboardingFilmTheme.pillarRadius
    color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingFilmTheme.pillarFillOpacity)

    Column {
        id: column

        x: OnboardingFilmTheme.pillarSide
        y: OnboardingFilmTheme.pillarVertical
        width: card.width - 2 * OnboardingFilmTheme.pillarSide
        spacing: OnboardingFilmTheme.pillarLineSpacing

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 46
            height: 46
            radius: OnboardingFilmTheme.pillarTileRadius
            color: ThemeColourRoles.onboardingTint(card.pillar.tint)

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: ThemeColours.badgeLight }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
            SymbolIcon {
                anchors.centerIn: parent
                symbol: card.pillar.symbol
                size: 20
                weight: Font.DemiBold
                color: ThemeColours.onAccent
                transform: SymbolBounce {
                    id: bounce

                    lift: OnboardingFilmTheme.pillarBounce
                }
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.pillar.title
            textFormat: Text.PlainText
            font.pixelSize: OnboardingFilmTheme.pillarTitleFont
            font.weight: Font.DemiBold
            color: OnboardingTheme.textPrimary
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.pillar.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: OnboardingFilmTheme.pillarLineFont
            color: OnboardingTheme.textSecondary
        }
    }
    AboutStrip {
        id: strip

        anchors.bottom: parent.bottom
        anchors.bottomMargin: OnboardingFilmTheme.pillarVertical
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, column.width)
        spacing: OnboardingFilmTheme.pillarStripSpacing
        lineSpacing: OnboardingFilmTheme.pillarStripRowSpacing

        Repeater {
            model: card.pillar.features

            SymbolIcon {
                id: feature

                required property var modelData

                symbol: modelData.symbol
                size: 12
                color: OnboardingTheme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.title

                HoverHandler {
                    id: featureHover
                }
                HoverToolTip {
                    control: feature
                    hovering: featureHover.hovered
                    text: feature.modelData.title
                    delay: 500
                }
            }
        }
    }
}
