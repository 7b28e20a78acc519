// The island's Timer page: the timer's card beside the "Quick Start" card. With no countdown the
// timer's card shows the dial and Start (offered from one second on); with one, the clock face,
// the length asked for with its end time (or "Paused", or the line naming the timer that ended)
// and its controls: Pause, Resume or Stop, one and five more minutes, and Cancel or Restart.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: timerPage

    // The island content's view model (or a preview's), which hands the page its models.
    property var viewModel
    readonly property IslandTimerViewModel timer: viewModel && viewModel.timer ? viewModel.timer
                                                                               : null
    readonly property IslandTimerPageModel dial: viewModel && viewModel.timerPage
                                                 ? viewModel.timerPage : null
    readonly property bool idle: timer !== null && timer.standing === IslandTimerViewModel.Off

    implicitWidth: 784
    implicitHeight: 204
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Timer")

    Loader {
        anchors.fill: parent
        active: timerPage.timer !== null && timerPage.dial !== null
        sourceComponent: cards
    }

    Component {
        id: cards

        Row {
            spacing: ThemeMetrics.spacingL

            IslandCard {
                id: timerCard

                width: parent.width - quick.width - parent.spacing
                height: parent.height

                // No countdown: the dial and Start.
                Row {
                    id: idleRow

                    x: IslandTimerTheme.cardPadding
                    height: parent.height
                    spacing: IslandTimerTheme.dialGap
                    visible: timerPage.idle

                    IslandTimerDial {
                        id: idleDial

                        anchors.verticalCenter: parent.verticalCenter
                        page: timerPage.dial
                    }
                    // The title and hint at the top, Start at the bottom, 18 in from the card's
                    // edges; a hint longer than the card's room beside the dial wraps.
                    Item {
                        y: IslandTimerTheme.textsInset
                        width: Math.min(Math.max(idleTitle.implicitWidth, idleHint.implicitWidth,
                                                 start.implicitWidth),
                                        timerCard.width - 2 * IslandTimerTheme.cardPadding
                                        - idleDial.width - idleRow.spacing)
                        height: parent.height - 2 * IslandTimerTheme.textsInset

                        Column {
                            id: idleTexts

                            width: parent.width
                            spacing: IslandTimerTheme.lineGap

                            Text {
                                id: idleTitle

                                text: qsTr("Timer")
                                textFormat: Text.PlainText
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                font.pixelSize: IslandTimerTheme.titleFont
                                font.weight: Font.DemiBold
                                color: ThemeColours.islandText
                            }
                            Text {
                                id: idleHint

                                width: parent.width
                                text: timerPage.dial.dialHint
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                font.pixelSize: IslandTimerTheme.hintFont
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                            }
                        }
                        IslandTimerCapsule {
                            id: start

                            anchors.bottom: parent.bottom
                            title: qsTr("Start")
                            symbol: "play.fill"
                            prominent: true
                            enabled: timerPage.dial !== null && timerPage.dial.canStart
                            onClicked: timerPage.dial.startDial()
                        }
                    }
                }

                // A countdown: the face, its texts and controls.
                Row {
                    id: countdownRow

                    x: IslandTimerTheme.cardPadding
                    height: parent.height
                    spacing: IslandTimerTheme.faceGap
                    visible: timerPage.timer !== null && !timerPage.idle

                    IslandTimerFace {
                        id: countdownFace

                        anchors.verticalCenter: parent.verticalCenter
                        timer: timerPage.timer
                    }
                    // The title and subtitle at the top, the controls at the bottom, 18 in from
                    // the card's edges; a subtitle longer than the room beside the face wraps.
                    Item {
                        y: IslandTimerTheme.textsInset
                        width: Math.min(Math.max(countdownTitle.implicitWidth,
                                                 countdownSubtitle.implicitWidth,
                                                 controls.implicitWidth),
                                        timerCard.width - 2 * IslandTimerTheme.cardPadding
                                        - countdownFace.width - countdownRow.spacing)
                        height: parent.height - 2 * IslandTimerTheme.textsInset

                        Column {
                            id: countdownTexts

                            width: parent.width
                            spacing: IslandTimerTheme.lineGap

                            Text {
                                id: countdownTitle

                                width: parent.width
                                elide: Text.ElideRight
                                text: timerPage.timer ? timerPage.timer.title : ""
                                textFormat: Text.PlainText
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                font.pixelSize: IslandTimerTheme.titleFont
                                font.weight: Font.DemiBold
                                color: ThemeColours.islandText
                                maximumLineCount: 1
                            }
                            Text {
                                id: countdownSubtitle

                                width: parent.width
                                text: timerPage.timer ? timerPage.timer.subtitle : ""
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                                font.pixelSize: IslandTimerTheme.hintFont
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                                maximumLineCount: 2
                            }
                        }
                        Row {
                            id: controls

                            anchors.bottom: parent.bottom
                            spacing: ThemeMetrics.spacingM

                            IslandTimerCapsule {
                                anchors.verticalCenter: parent.verticalCenter
                                title: timerPage.timer ? timerPage.timer.primaryTitle : ""
                                symbol: timerPage.timer ? timerPage.timer.primarySymbol : ""
                                prominent: true
                                onClicked: timerPage.timer.primary()
                            }
                            IslandTimerCapsule {
                                anchors.verticalCenter: parent.verticalCenter
                                title: timerPage.timer ? timerPage.timer.plusOneTitle : ""
                                onClicked: timerPage.timer.add(60)
                            }
                            IslandTimerCapsule {
                                anchors.verticalCenter: parent.verticalCenter
                                title: timerPage.timer ? timerPage.timer.plusFiveTitle : ""
                                onClicked: timerPage.timer.add(300)
                            }
                            IslandTimerMiniButton {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: timerPage.timer ? timerPage.timer.miniSymbol : ""
                                help: timerPage.timer ? timerPage.timer.miniHelp : ""
                                onClicked: timerPage.timer.mini()
                            }
                        }
                    }
                }
            }

            IslandCard {
                id: quick

                width: IslandTimerTheme.quickWidth
                height: parent.height

                Column {
                    x: ThemeMetrics.spacingXl
                    y: ThemeMetrics.spacingXl
                    width: parent.width - 2 * ThemeMetrics.spacingXl
                    spacing: ThemeMetrics.spacingM

                    IslandPanelTitle {
                        height: IslandTimerTheme.quickTitleHeight
                        text: qsTr("Quick Start")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    IslandTimerLengths {
                        width: parent.width
                        page: timerPage.dial
                    }
                }
            }
        }
    }
}
