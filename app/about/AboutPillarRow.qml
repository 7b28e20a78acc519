// One pillar of the About card: its badge, title, description and the strip of feature symbols.
// Clicking anywhere on the row runs `activated`; Tab reaches the row, framed, and Space or Return
// then runs it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Rectangle {
    id: row

    // An AboutPillarItem.
    required property var pillar
    readonly property int badgeSize: 28
    // Where the row's text starts: the dividers between rows are indented to it.
    readonly property real textIndent: content.anchors.leftMargin + badgeSize + content.spacing

    signal activated

    implicitHeight: content.implicitHeight + 2 * AboutTheme.pillarInset
    radius: ThemeMetrics.radiusMedium
    color: hover.hovered ? ThemeColours.hoverFill : "transparent"

    Accessible.role: Accessible.Button
    Accessible.name: row.pillar.title
    Accessible.description: row.pillar.subtitle
    Accessible.onPressAction: row.activated()
    activeFocusOnTab: true
    Keys.onSpacePressed: row.activated()
    Keys.onReturnPressed: row.activated()
    Keys.onEnterPressed: row.activated()

    FocusFrame {
        inside: true
        cornerRadius: row.radius
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: row.activated()
    }

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: ThemeMetrics.spacingXl
        anchors.rightMargin: ThemeMetrics.spacingXl
        spacing: ThemeMetrics.spacingL

        // The badge: the pillar's tint, lit towards the top. The light is a second rounded
        // rectangle over a plain one, since a gradient-filled rounded rectangle loses its
        // antialiased corners in the software renderer.
        Rectangle {
            Layout.preferredWidth: row.badgeSize
            Layout.preferredHeight: row.badgeSize
            Layout.alignment: Qt.AlignVCenter
            radius: ThemeMetrics.radiusSmall
            color: row.pillar.tint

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
                symbol: row.pillar.symbol
                color: ThemeColours.onAccent
                size: 17
                weight: Font.DemiBold
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXxs

            Text {
                Layout.fillWidth: true
                text: row.pillar.title
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            Text {
                Layout.fillWidth: true
                text: row.pillar.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontSubheadline
                color: ThemeColours.textSecondary
            }
            AboutStrip {
                Layout.fillWidth: true
                Layout.topMargin: ThemeMetrics.spacingXs
                spacing: ThemeMetrics.spacingS
                lineSpacing: ThemeMetrics.spacingXs

                Repeater {
                    model: row.pillar.features

                    SymbolIcon {
                        id: featureSymbol

                        required property var modelData

                        symbol: modelData.symbol
                        size: 17
                        color: ThemeColours.textSecondary
                        Accessible.name: modelData.title

                        HoverHandler {
                            id: featureHover
                        }

                        HoverToolTip {
                            control: featureSymbol
                            hovering: featureHover.hovered
                            text: featureSymbol.modelData.title
                            delay: 500
                        }
                    }
                }
            }
        }

        // Tabler's chevron fills only the middle quarter of its square, so it is drawn larger
        // than its 7-pixel frame, which it overhangs with transparent margins only.
        SymbolIcon {
            Layout.preferredWidth: 7
            Layout.alignment: Qt.AlignVCenter
            symbol: "chevron.right"
            size: 20
            weight: Font.DemiBold
            color: ThemeColours.textTertiary
        }
    }
}
