// The compact strip while a dictation runs, from an IslandDictationViewModel: on the left the
// live mark (the voice bars, the thinking dots, a tick, or the muted microphone in warning red),
// the badge in the middle when `showsBadge` lets it and the dictation needs room, and on the
// right the elapsed time while recording or the mode's symbol while processing; below, when
// `badgeRow` is above 0, a row of its own with the badge. Assistive tools read it as one
// element, "Dictate".
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    required property var dictation
    // The main row's height.
    property real rowHeight: 32
    property bool showsBadge: true
    // The second row's height; 0: none.
    property real badgeRow: 0
    property bool reduceMotion: IslandAccessibility.reduceMotion

    readonly property var face: {
        strip.dictation.revision
        return strip.dictation.strip(strip.rowHeight)
    }
    readonly property bool badgeInRow: showsBadge && face.badgeInRow

    implicitHeight: rowHeight + Math.max(0, badgeRow)
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Dictate")

    component Mark: Item {
        id: mark

        property bool shown: false
        property bool still: false

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: opacity > 0
        enabled: shown
        opacity: shown ? 1 : 0

        Behavior on opacity {
            enabled: !mark.still

            NumberAnimation {
                duration: ThemeMotion.dictationStripSpring.duration
                easing: ThemeMotion.dictationStripSpring.easing
            }
        }
    }

    Item {
        id: row

        width: strip.width
        height: strip.rowHeight
        Accessible.ignored: true

        Item {
            id: leading

            x: IslandDictationTheme.stripInset
            width: IslandDictationTheme.stripLeading
            height: parent.height

            Mark {
                still: strip.reduceMotion
                shown: strip.face.leading === IslandDictationViewModel.LeadingMutedMicrophone
                width: muted.width
                height: muted.height

                SymbolIcon {
                    id: muted

                    symbol: "mic.slash.fill"
                    size: strip.face.leading === IslandDictationViewModel.LeadingMutedMicrophone
                          ? strip.face.leadingSize : 0
                    weight: Font.DemiBold
                    color: ThemeColours.stopRed
                }
            }
            Mark {
                still: strip.reduceMotion
                shown: strip.face.leading === IslandDictationViewModel.LeadingBars
                width: bars.implicitWidth
                height: bars.height

                IslandVoiceBars {
                    id: bars

                    visible: parent.shown
                    tint: strip.dictation.tint
                    count: IslandDictationTheme.stripBars
                    tallest: strip.face.leading === IslandDictationViewModel.LeadingBars
                             ? strip.face.leadingSize : 0
                    recorder: strip.dictation.recorder
                    reduceMotion: strip.reduceMotion
                }
            }
            Mark {
                still: strip.reduceMotion
                shown: strip.face.leading === IslandDictationViewModel.LeadingDots
                width: dots.implicitWidth
                height: dots.implicitHeight

                IslandThinkingDots {
                    id: dots

                    visible: parent.shown
                    tint: strip.dictation.tint
                    diameter: IslandDictationTheme.stripDot
                    reduceMotion: strip.reduceMotion
                }
            }
            Mark {
                still: strip.reduceMotion
                shown: strip.face.leading === IslandDictationViewModel.LeadingCheckmark
                width: tick.width
                height: tick.height
                // It grows in from nothing about its centre as it fades in, and leaves the same way.
                scale: shown ? 1 : 0.00001

                Behavior on scale {
                    enabled: !strip.reduceMotion

                    NumberAnimation {
                        duration: ThemeMotion.dictationStripSpring.duration
                        easing: ThemeMotion.dictationStripSpring.easing
                    }
                }

                SymbolIcon {
                    id: tick

                    symbol: "checkmark.circle.fill"
                    size: strip.face.leading === IslandDictationViewModel.LeadingCheckmark
                          ? strip.face.leadingSize : 0
                    weight: Font.DemiBold
                    color: strip.dictation.tint
                }
            }
        }

        IslandDictationBadge {
            readonly property real fromX: leading.x + leading.width + IslandDictationTheme.stripSpacing
            readonly property real toX: trailing.x - IslandDictationTheme.stripSpacing

            visible: strip.badgeInRow
            dictation: strip.dictation
            fontSize: IslandDictationTheme.stripBadgeFont
            availableWidth: Math.max(0, toX - fromX)
            x: fromX + (toX - fromX - width) / 2
            anchors.verticalCenter: parent.verticalCenter
        }

        Item {
            id: trailing

            x: row.width - IslandDictationTheme.stripInset - width
            width: IslandDictationTheme.stripTrailing
            height: parent.height

            IslandElapsed {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: strip.face.trailing === IslandDictationViewModel.TrailingElapsed
                since: strip.dictation.since
                horizontalAlignment: Text.AlignRight
                font.pixelSize: IslandDictationTheme.stripClockFont
                font.bold: true
                color: strip.dictation.tint
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(IslandDictationTheme.stripClockFont
                                             * IslandDictationTheme.stripClockShrink)
            }
            SymbolIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: (strip.face.trailing === IslandDictationViewModel.TrailingGlobe
                          || strip.face.trailing === IslandDictationViewModel.TrailingSparkles)
                         && strip.face.trailingSize > 0
                symbol: strip.face.trailing === IslandDictationViewModel.TrailingGlobe ? "globe"
                                                                                      : "sparkles"
                size: strip.face.trailingSize
                weight: Font.Bold
                color: strip.dictation.tint
            }
        }
    }

    Item {
        y: strip.rowHeight
        width: strip.width
        height: Math.max(0, strip.badgeRow)
        visible: strip.badgeRow > 0
        Accessible.ignored: true

        IslandDictationBadge {
            anchors.centerIn: parent
            dictation: strip.dictation
            fontSize: IslandDictationTheme.badgeRowFont
            availableWidth: Math.max(0, parent.width - 2 * IslandDictationTheme.badgeRowInset)
        }
    }
}
