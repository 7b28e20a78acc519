// One drawn key: its label on one line, named as every key cap names it ("Right Ctrl"), on a key
// cap whose depth runs from 0 at rest to 1 fully pressed: a pressed key fills with the tint, turns
// its label white, sits 1.5 points lower and shrinks by 4 %. Every measure scales with `size`.
import QtQuick
import Korvane.Ui

Item {
    id: key

    property string label
    property real depth: 0
    property color tint: ThemeColours.link
    property real size: 26
    property bool dark: false

    readonly property color ink: key.depth > 0.5 ? ThemeColours.onAccent
                                                 : key.dark ? OnboardingFilmTheme.keycapInkDark
                                                            : OnboardingFilmTheme.keycapInkLight

    implicitWidth: Math.max(key.size, label.implicitWidth + 0.32 * key.size)
    implicitHeight: key.size
    Accessible.ignored: true

    Item {
        anchors.fill: parent
        transform: [
            Scale {
                origin.x: key.width / 2
                origin.y: key.height / 2
                xScale: 1 - 0.04 * key.depth
                yScale: 1 - 0.04 * key.depth
            },
            Translate {
                y: 1.5 * key.depth
            }
        ]

        // The key's soft shadow, rising, tightening and fading as it goes down: the shadow at rest
        // (opacity 0.27, blur 2) gives way to the pressed one (0.07, blur 0.5), so that two
        // pictures serve every depth and their sum is the depth's own opacity.
        SoftShadow {
            x: -margin
            y: -margin + 0.5 + 1.5 * (1 - key.depth)
            shapeWidth: key.width
            shapeHeight: key.height
            cornerRadius: 0.24 * key.size
            radius: OnboardingFilmTheme.keycapShadowRadius
            color: OnboardingFilmTheme.islandFill
            opacity: 0.27 * (1 - key.depth)
        }
        SoftShadow {
            x: -margin
            y: -margin + 0.5 + 1.5 * (1 - key.depth)
            shapeWidth: key.width
            shapeHeight: key.height
            cornerRadius: 0.24 * key.size
            radius: OnboardingFilmTheme.keycapPressedShadowRadius
            color: OnboardingFilmTheme.islandFill
            opacity: 0.07 * key.depth
        }
        Rectangle {
            anchors.fill: parent
            radius: 0.24 * key.size
            color: key.dark ? OnboardingFilmTheme.keycapDark : OnboardingFilmTheme.keycapLight
            border.width: 0.5
            border.color: key.dark ? OnboardingFilmTheme.keycapEdgeDark : OnboardingFilmTheme.keycapEdgeLight
        }
        Rectangle {
            anchors.fill: parent
            radius: 0.24 * key.size
            color: ThemeColours.withAlpha(key.tint, 0.92 * key.depth)
        }
        Text {
            id: label

            anchors.centerIn: parent
            text: key.label
            textFormat: Text.PlainText
            font.pixelSize: Math.round(0.5 * key.size)
            font.weight: Font.Medium
            color: key.ink
        }
    }
}
