// The mock screen's top panel, as this desktop's panels draw it: the applications menu, four
// placeholder menus, the status symbols and the clock in the program's time format, on a band
// whose top corners are the screen's.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Item {
    id: bar

    property bool dark: false
    // The clock's text (OnboardingFilmFrame.clock).
    property string clock: ""
    readonly property color ink: bar.dark ? OnboardingFilmTheme.menuInkDark : OnboardingFilmTheme.menuInkLight

    height: OnboardingFilmTheme.menuBarHeight
    clip: true

    // Rounded at all four corners, the bottom two below the bar's edge.
    Rectangle {
        width: bar.width
        height: bar.height + OnboardingFilmTheme.screenRadius
        radius: OnboardingFilmTheme.screenRadius
        color: bar.dark ? OnboardingFilmTheme.menuFillDark : OnboardingFilmTheme.menuFillLight
    }

    Row {
        x: OnboardingFilmTheme.menuBarSide
        anchors.verticalCenter: parent.verticalCenter
        spacing: OnboardingFilmTheme.menuBarSpacing

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "square.grid.3x3.fill"
            size: OnboardingFilmTheme.menuBarFont
            color: bar.ink
        }
        Repeater {
            model: [30, 24, 30, 22]

            OnboardingSkeletonLine {
                required property real modelData

                anchors.verticalCenter: parent.verticalCenter
                width: modelData
                height: 4.5
                tint: bar.ink
                fade: OnboardingFilmTheme.menuTitleOpacity * bar.ink.a
            }
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: OnboardingFilmTheme.menuBarSide
        anchors.verticalCenter: parent.verticalCenter
        spacing: OnboardingFilmTheme.menuBarSpacing

        Repeater {
            model: ["waveform", "wifi", "battery.75percent"]

            SymbolIcon {
                required property string modelData

                anchors.verticalCenter: parent.verticalCenter
                symbol: modelData
                size: OnboardingFilmTheme.menuBarFont
                weight: Font.DemiBold
                color: bar.ink
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: bar.clock
            textFormat: Text.PlainText
            font.pixelSize: OnboardingFilmTheme.menuBarFont
            font.weight: Font.DemiBold
            color: bar.ink
        }
    }
}
