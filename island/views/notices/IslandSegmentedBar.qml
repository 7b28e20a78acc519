// A level bar of `count` segments, 2 points apart, each filled by its share of `value` (0...1):
// the segments below the value full, the one at it in part, those above empty; the fill is faint
// while `dimmed` (a muted volume). `lit` is the whole segments the value amounts to. A segment is
// at least 1 point wide, so a narrow bar overflows rather than vanish.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: bar

    property int count: 16
    property int lit: 0
    property real value: 0
    property bool dimmed: false
    readonly property real segmentWidth: Math.max(
        (width - (count - 1) * segments.spacing) / Math.max(count, 1), 1)

    implicitHeight: IslandNoticeViewLook.barHeight
    Accessible.ignored: true

    Row {
        id: segments

        height: parent.height
        spacing: ThemeMetrics.spacingXxs

        Repeater {
            model: Math.max(bar.count, 0)

            Item {
                id: segment

                required property int index
                readonly property real share: Math.min(Math.max(bar.value * bar.count - index, 0), 1)
                // The share drawn: a new level moves it on a spring of 0.12 s, while the bar's
                // own width, as it is laid out, takes it at once.
                property real shownShare: share

                Behavior on shownShare {
                    NumberAnimation {
                        duration: ThemeMotion.spring012.duration
                        easing: ThemeMotion.spring012.easing
                    }
                }

                width: bar.segmentWidth
                height: bar.height

                Rectangle {
                    anchors.fill: parent
                    radius: IslandNoticeViewLook.segmentRadius
                    color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.trackOpacity)
                }
                Rectangle {
                    width: parent.width * segment.shownShare
                    height: parent.height
                    radius: IslandNoticeViewLook.segmentRadius
                    color: bar.dimmed ? ThemeColours.withAlpha(ThemeColours.islandText,
                                                        IslandNoticeViewLook.dimmedFillOpacity)
                                      : ThemeColours.islandText
                }
            }
        }
    }
}
