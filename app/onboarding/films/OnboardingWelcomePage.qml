// The first step: the program's icon, its name and what it does, and the three pillars side by
// side, playing a short entrance as the page appears (the icon grows in, the texts fade in, the
// cards rise one after another); all at once with reduced motion.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.App
import Korvane.Ui

Item {
    id: page

    required property OnboardingTourViewModel tour
    required property bool reduceMotion
    required property string title
    required property string subtitle
    property bool shown: false

    Component.onCompleted: page.shown = true

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * OnboardingFilmTheme.welcomeSide

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 104
            sourceSize.width: 208
            sourceSize.height: 208
            source: page.tour.iconSource
            scale: page.shown ? 1 : 0.6
            opacity: page.shown ? 1 : 0

            // Under the icon's tile, growing and fading with it.
            SoftShadow {
                z: -1
                x: (parent.width - shapeWidth) / 2 - margin
                y: (parent.height - shapeHeight) / 2 - margin + OnboardingFilmTheme.welcomeIconShadowY
                shapeWidth: OnboardingFilmTheme.welcomeIconTile
                shapeHeight: OnboardingFilmTheme.welcomeIconTile
                cornerRadius: OnboardingFilmTheme.welcomeIconTileRadius
                radius: OnboardingFilmTheme.welcomeIconShadowRadius
                color: OnboardingFilmTheme.welcomeIconShadow
            }
            Behavior on scale {
                enabled: !page.reduceMotion
                NumberAnimation {
                    duration: ThemeMotion.welcomeEntranceSpring.duration
                    easing: ThemeMotion.welcomeEntranceSpring.easing
                }
            }
            Behavior on opacity {
                enabled: !page.reduceMotion
                NumberAnimation { duration: ThemeMotion.welcomeEntranceSpring.duration }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: OnboardingFilmTheme.welcomeTitleTop
            text: page.title
            textFormat: Text.PlainText
            font.pixelSize: OnboardingFilmTheme.welcomeTitleFont
            font.bold: true
            color: OnboardingTheme.textPrimary
            opacity: page.shown ? 1 : 0
            Accessible.role: Accessible.Heading
            Accessible.name: text

            Behavior on opacity {
                enabled: !page.reduceMotion
                NumberAnimation { duration: ThemeMotion.welcomeEntranceSpring.duration }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(632, parent.width)
            topPadding: OnboardingFilmTheme.welcomeLineTop
            horizontalAlignment: Text.AlignHCenter
            text: page.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: OnboardingFilmTheme.welcomeLineFont
            color: OnboardingTheme.textSecondary
            opacity: page.shown ? 1 : 0

            Behavior on opacity {
                enabled: !page.reduceMotion
                NumberAnimation { duration: ThemeMotion.welcomeEntranceSpring.duration }
            }
        }
        Item {
            width: parent.width
            height: OnboardingFilmTheme.welcomeCardsTop
        }
        Row {
            id: cards

            readonly property real tallest: {
                let most = 0
                for (let i = 0; i < pillars.count; ++i)
                    most = Math.max(most, pillars.itemAt(i) ? pillars.itemAt(i).implicitHeight : 0)
                return most
            }

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: OnboardingFilmTheme.pillarSpacing

            Repeater {
                id: pillars

                model: page.tour.pillars

                Item {
                    id: slot

                    required property var modelData
                    required property int index

                    width: 196
                    height: cards.tallest
                    implicitHeight: pillar.implicitHeight

                    OnboardingPillarCard {
                        id: pillar

                        pillar: slot.modelData
                        shown: page.shown
                        still: page.reduceMotion
                        height: parent.height
                        opacity: page.shown ? 1 : 0
                        y: page.shown ? 0 : 18

                        Behavior on opacity {
                            enabled: !page.reduceMotion
                            SequentialAnimation {
                                PauseAnimation { duration: 350 + 120 * slot.index }
                                NumberAnimation { duration: ThemeMotion.welcomeCardSpring.duration }
                            }
                        }
                        Behavior on y {
                            enabled: !page.reduceMotion
                            SequentialAnimation {
                                PauseAnimation { duration: 350 + 120 * slot.index }
                                NumberAnimation {
                                    duration: ThemeMotion.welcomeCardSpring.duration
                                    easing: ThemeMotion.welcomeCardSpring.easing
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
