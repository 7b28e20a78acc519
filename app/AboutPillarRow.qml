// One pillar of the About card: its badge, title, description and the strip of feature symbols.
// Clicking anywhere on the row runs `activated`.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App

Rectangle {
    id: row

    // {pillar, title, subtitle, symbol, tint, features: [{id, title, symbol}]}
    required property var pillar
    readonly property color primary: "#1d1d1f"

    signal activated

    implicitHeight: content.implicitHeight + 18
    color: hover.hovered ? Qt.rgba(primary.r, primary.g, primary.b, 0.05) : "transparent"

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
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 10

        Rectangle {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.alignment: Qt.AlignVCenter
            radius: 7
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(row.pillar.tint, 1.25) }
                GradientStop { position: 1; color: row.pillar.tint }
            }

            SymbolIcon {
                anchors.centerIn: parent
                symbol: row.pillar.symbol
                color: "white"
                size: 15
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: row.pillar.title
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: row.primary
            }
            Text {
                Layout.fillWidth: true
                text: row.pillar.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 11
                color: "#6e6e73"
            }
            AboutStrip {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: 6
                lineSpacing: 4

                Repeater {
                    model: row.pillar.features

                    SymbolIcon {
                        required property var modelData

                        symbol: modelData.symbol
                        size: 13
                        color: "#6e6e73"
                        Accessible.name: modelData.title
                        ToolTip.text: modelData.title
                        ToolTip.visible: featureHover.hovered
                        ToolTip.delay: 500

                        HoverHandler {
                            id: featureHover
                        }
                    }
                }
            }
        }

        SymbolIcon {
            Layout.preferredWidth: 7
            Layout.alignment: Qt.AlignVCenter
            symbol: "chevron.right"
            size: 10
            color: "#aeaeb2"
        }
    }
}
