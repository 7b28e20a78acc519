// The dictation strip in the mock island: voice bars and a running time while listening, working
// dots (and the action's symbol) while working, a check mark when done; a translation's badge of
// languages under it until it is done. Everything is in the tint.
import QtQuick
import Korvane.App
import Korvane.Ui

Column {
    id: strip

    property int phase: OnboardingFilmPhase.NoStrip
    property color tint: OnboardingFilmTheme.islandInk
    property string badge
    property string workingSymbol
    property bool still: false

    width: parent ? parent.width : 214
    Accessible.ignored: true

    Item {
        width: strip.width
        height: 20

        Item {
            x: OnboardingFilmTheme.stripSide
            width: 40
            height: parent.height

            OnboardingVoiceBars {
                anchors.verticalCenter: parent.verticalCenter
                visible: strip.phase === OnboardingFilmPhase.Listening
                tint: strip.tint
                count: 5
                tallest: 11
                still: strip.still
            }
            OnboardingThinkingDots {
                anchors.verticalCenter: parent.verticalCenter
                visible: strip.phase === OnboardingFilmPhase.Working
                tint: strip.tint
                diameter: 4
                still: strip.still
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "checkmark.circle.fill"
                size: OnboardingFilmTheme.stripSymbolFont
                weight: Font.DemiBold
                color: strip.tint
                opacity: strip.phase === OnboardingFilmPhase.Done ? 1 : 0
                scale: strip.phase === OnboardingFilmPhase.Done ? 1 : 0.00001

                Behavior on scale {
                    enabled: !strip.still
                    NumberAnimation {
                        duration: ThemeMotion.filmBeatSpring.duration
                        easing: ThemeMotion.filmBeatSpring.easing
                    }
                }
                Behavior on opacity {
                    enabled: !strip.still
                    NumberAnimation { duration: ThemeMotion.filmBeatSpring.duration }
                }
            }
        }
        Item {
            anchors.right: parent.right
            anchors.rightMargin: OnboardingFilmTheme.stripSide
            width: 40
            height: parent.height

            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: strip.phase === OnboardingFilmPhase.Listening
                text: "0:03"
                font.pixelSize: OnboardingFilmTheme.stripTimeFont
                font.bold: true
                color: strip.tint
            }
            SymbolIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: strip.phase === OnboardingFilmPhase.Working && strip.workingSymbol !== ""
                symbol: strip.workingSymbol
                size: OnboardingFilmTheme.badgeFont
                weight: Font.Bold
                color: strip.tint
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 14
        spacing: OnboardingFilmTheme.badgeSpacing
        visible: strip.badge !== "" && strip.phase !== OnboardingFilmPhase.Done

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "globe"
            size: OnboardingFilmTheme.badgeFont
            weight: Font.Bold
            color: strip.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: strip.badge
            textFormat: Text.PlainText
            font.pixelSize: OnboardingFilmTheme.badgeFont
            font.bold: true
            color: strip.tint
        }
    }
}
