// The Battery page's card of the computer's own battery: its title with the service or Low Power
// Mode tag, the glyph with the charge, state and time left, and at the bottom its three figures.
// Everything shown is the page model's reading of the battery.
import QtQuick
import QtQuick.Layouts
import Korvane.Island

Item {
    id: card

    // The page model's `computer`.
    required property var computer

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandBatteryLook.cardPadding
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: IslandBatteryLook.titleHeight
            spacing: IslandBatteryLook.headerGap

            IslandPanelTitle {
                text: qsTr("This Computer")
            }
            Item {
                Layout.fillWidth: true
            }
            IslandBatteryTag {
                visible: card.computer.tagShown === true
                text: card.computer.tagText ?? ""
                symbol: card.computer.tagSymbol ?? ""
                tint: card.computer.tagColor ?? IslandBatteryLook.white
            }
        }
        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandBatteryLook.levelRowGap
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Battery")
            Accessible.description: card.computer.heard ?? ""

            IslandBatteryGlyph {
                percent: card.computer.percent ?? 0
                tint: card.computer.tint ?? 0
                badge: card.computer.badge ?? ""
                bodyWidth: IslandBatteryLook.glyphWidth
            }
            Text {
                text: card.computer.percentText ?? ""
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.percentFont
                font.weight: Font.DemiBold
                color: IslandBatteryLook.white
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: IslandBatteryLook.stateGap

                Text {
                    Layout.fillWidth: true
                    text: card.computer.state ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandBatteryLook.stateFont
                    font.weight: Font.DemiBold
                    color: IslandBatteryLook.white
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(IslandBatteryLook.stateFont * 0.8)
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: card.computer.remaining ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandBatteryLook.remainingFont
                    color: IslandBatteryLook.secondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(IslandBatteryLook.remainingFont * 0.8)
                    Accessible.ignored: true
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        // The figures keep their ideal height, each as tall as the tallest.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: IslandBatteryLook.statsGap

            Repeater {
                model: card.computer.stats ?? []

                IslandBatteryStat {
                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    value: modelData.value
                    total: modelData.total
                    label: modelData.label
                }
            }
        }
    }
}
