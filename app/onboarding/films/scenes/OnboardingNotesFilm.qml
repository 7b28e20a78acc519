// The notes film, all inside the open island: its Meetings page lists the day's meetings while the
// current one is recorded with a live transcript, then the card turns into written notes with
// action items.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.App
import Korvane.Ui

OnboardingScreen {
    id: film

    property var frame
    property bool still: false
    readonly property color indigo: ThemeColourRoles.onboardingTint(OnboardingColourRole.Indigo)

    clock: film.frame.clock

    island: OnboardingFilmIsland {
        islandWidth: film.frame.islandWidth
        islandHeight: film.frame.islandHeight
        still: film.still

        Column {
            x: OnboardingFilmTheme.islandContentSide
            y: OnboardingFilmTheme.islandContentTop
            width: parent.width - 2 * OnboardingFilmTheme.islandContentSide
            spacing: OnboardingFilmTheme.islandContentSpacing

            OnboardingIslandBand {
                width: parent.width
                leftIcons: film.frame.bandLeft
                rightIcons: film.frame.bandRight
            }
            Row {
                height: 142
                spacing: OnboardingFilmTheme.islandContentSpacing

                Column {
                    width: 128
                    spacing: OnboardingFilmTheme.meetingSpacing

                    Repeater {
                        model: [{ "time": "10:00", "line": 52 }, { "time": "14:30", "line": 40 }, { "time": "16:00", "line": 58 }]

                        Rectangle {
                            id: meeting

                            required property var modelData
                            required property int index
                            readonly property bool lit: index === 0 && film.frame.recording

                            width: 128
                            height: 24
                            radius: OnboardingFilmTheme.meetingRadius
                            color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, lit ? 0.12 : 0.05)

                            Row {
                                x: OnboardingFilmTheme.meetingSide
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: OnboardingFilmTheme.meetingRowSpacing

                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 6
                                    height: 6
                                    radius: width / 2
                                    color: meeting.lit ? OnboardingFilmTheme.recordingRed : film.indigo
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: meeting.modelData.time
                                    font.pixelSize: OnboardingFilmTheme.meetingFont
                                    font.weight: Font.DemiBold
                                    color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.75)
                                }
                                OnboardingSkeletonLine {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: meeting.modelData.line
                                    height: 5
                                    fade: 0.4
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    width: parent.parent.width - 128 - parent.spacing
                    height: 142
                    radius: OnboardingFilmTheme.notesRadius
                    color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.08)
                    clip: true

                    Column {
                        x: OnboardingFilmTheme.notesInset
                        y: OnboardingFilmTheme.notesInset
                        width: parent.width - 2 * OnboardingFilmTheme.notesInset
                        visible: film.frame.recording
                        spacing: OnboardingFilmTheme.notesSpacing

                        Row {
                            width: parent.width
                            spacing: OnboardingFilmTheme.meetingSpacing

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 7
                                height: 7
                                radius: width / 2
                                color: OnboardingFilmTheme.recordingRed
                            }
                            Text {
                                width: parent.width - 7 - 30 - 2 * parent.spacing
                                text: qsTr("Recording…")
                                elide: Text.ElideRight
                                font.pixelSize: OnboardingFilmTheme.notesFont
                                font.weight: Font.DemiBold
                                color: OnboardingFilmTheme.islandInk
                            }
                            OnboardingVoiceBars {
                                anchors.verticalCenter: parent.verticalCenter
                                tint: OnboardingFilmTheme.recordingRed
                                count: 4
                                tallest: 9
                                still: film.still
                            }
                        }
                        OnboardingAnswerLines {
                            opacity: 0.7
                            widths: [200, 170, 186, 120]
                        }
                    }
                    Column {
                        x: OnboardingFilmTheme.notesInset
                        y: OnboardingFilmTheme.notesInset
                        width: parent.width - 2 * OnboardingFilmTheme.notesInset
                        visible: !film.frame.recording
                        spacing: OnboardingFilmTheme.notesSpacing

                        Text {
                            width: parent.width
                            text: qsTr("Meeting Notes")
                            elide: Text.ElideRight
                            font.pixelSize: OnboardingFilmTheme.notesFont
                            font.bold: true
                            color: OnboardingFilmTheme.islandInk
                        }
                        OnboardingAnswerLines {
                            widths: [210, 180, 150]
                        }
                        Text {
                            width: parent.width
                            topPadding: OnboardingFilmTheme.actionsTop
                            text: qsTr("Action items")
                            elide: Text.ElideRight
                            font.pixelSize: OnboardingFilmTheme.meetingFont
                            font.weight: Font.DemiBold
                            color: ThemeColours.withAlpha(OnboardingFilmTheme.islandInk, 0.85)
                        }
                        Repeater {
                            model: [140, 118]

                            Row {
                                id: action

                                required property real modelData

                                spacing: OnboardingFilmTheme.meetingSpacing

                                SymbolIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: "circle"
                                    size: OnboardingFilmTheme.badgeFont
                                    weight: Font.DemiBold
                                    color: ThemeColours.withAlpha(film.indigo, 0.9)
                                }
                                OnboardingSkeletonLine {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: action.modelData
                                    height: 5
                                    fade: 0.5
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
