// The Battery widget's faces while a battery reads. Small: the icon row (the battery symbol in
// the charge's colour, or the kind's icon with the accessory's symbol at its end), then at the
// bottom the charge, the widget's title and the time left, state or accessory name. Medium: the
// header, then the computer's block (charge and glyph, state, time left) beside the first three
// accessories' rows. Everything it shows comes from the widget's model.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandBatteryWidgetModel.
    property var face: null
    property bool medium: false

    // Small.
    Column {
        anchors.fill: parent
        anchors.margins: IslandBatteryLook.widgetPadding
        visible: !layout.medium
        spacing: 0

        Item {
            width: parent.width
            height: IslandBatteryLook.widgetIconRow

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: layout.face ? layout.face.smallSymbol : ""
                size: IslandBatteryLook.widgetIconFont
                weight: Font.DemiBold
                color: layout.face ? layout.face.smallIconColor : IslandBatteryLook.white
            }
            SymbolIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: layout.face !== null && layout.face.smallAccessory !== ""
                symbol: layout.face ? layout.face.smallAccessory : ""
                size: IslandBatteryLook.widgetAccessoryFont
                weight: Font.Medium
                color: IslandBatteryLook.accessorySymbol
                Accessible.ignored: true
            }
        }
        Item {
            width: parent.width
            height: parent.height - IslandBatteryLook.widgetIconRow - smallTexts.height
        }
        Column {
            id: smallTexts

            width: parent.width

            Text {
                width: parent.width
                text: layout.face ? layout.face.smallValue : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.widgetValueFont
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(IslandBatteryLook.widgetValueFont * 0.6)
                maximumLineCount: 1
                color: layout.face ? layout.face.smallValueColor : IslandBatteryLook.white
                Accessible.name: layout.face ? layout.face.smallHeard : ""
            }
            Text {
                width: parent.width
                text: layout.face ? layout.face.title : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.widgetTitleFont
                font.weight: Font.DemiBold
                color: IslandBatteryLook.widgetTitle
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: layout.face ? layout.face.smallCaption : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.widgetCaptionFont
                font.weight: Font.Medium
                color: IslandBatteryLook.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    // Medium.
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: IslandBatteryLook.widgetPadding
        visible: layout.medium
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: IslandBatteryLook.widgetHeaderGap

            SymbolIcon {
                symbol: layout.face ? layout.face.symbol : ""
                size: IslandBatteryLook.widgetIconFont
                weight: Font.DemiBold
                color: layout.face ? layout.face.tint : IslandBatteryLook.white
            }
            Text {
                Layout.fillWidth: true
                text: layout.face ? layout.face.title : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.widgetTitleFont
                font.weight: Font.DemiBold
                color: IslandBatteryLook.widgetTitle
                elide: Text.ElideRight
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: IslandBatteryLook.widgetHeaderGap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandBatteryLook.widgetColumnsGap

            ColumnLayout {
                id: block

                readonly property var computer: layout.face ? layout.face.computer : ({})

                Layout.alignment: Qt.AlignBottom
                visible: block.computer.value !== undefined
                spacing: IslandBatteryLook.widgetBlockGap
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("This Computer")
                Accessible.description: block.computer.heard ?? ""

                Row {
                    spacing: IslandBatteryLook.widgetGlyphGap

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: block.computer.value ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: IslandBatteryLook.widgetValueFont
                        font.weight: Font.DemiBold
                        color: block.computer.color ?? IslandBatteryLook.white
                        Accessible.ignored: true
                    }
                    IslandBatteryGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        percent: block.computer.percent ?? 0
                        tint: block.computer.tint ?? 0
                        badge: block.computer.badge ?? ""
                        bodyWidth: IslandBatteryLook.bandGlyphWidth
                    }
                }
                Text {
                    text: block.computer.state ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandBatteryLook.widgetStateFont
                    font.weight: Font.DemiBold
                    color: IslandBatteryLook.widgetTitle
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
                Text {
                    visible: text !== ""
                    text: block.computer.remaining ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandBatteryLook.widgetCaptionFont
                    font.weight: Font.Medium
                    color: IslandBatteryLook.secondary
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                visible: layout.face !== null && layout.face.accessories.length > 0
                spacing: IslandBatteryLook.widgetListGap

                Repeater {
                    model: layout.face ? layout.face.accessories : []

                    RowLayout {
                        id: accessory

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredHeight: IslandBatteryLook.widgetRowHeight
                        spacing: IslandBatteryLook.widgetRowGap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData.name
                        Accessible.description: modelData.heard

                        SymbolIcon {
                            Layout.preferredWidth: IslandBatteryLook.widgetSymbolWidth
                            symbol: accessory.modelData.symbol
                            size: IslandBatteryLook.widgetRowFont
                            weight: Font.Medium
                            color: IslandBatteryLook.accessorySymbol
                        }
                        Text {
                            Layout.fillWidth: true
                            text: accessory.modelData.name
                            textFormat: Text.PlainText
                            font.pixelSize: IslandBatteryLook.widgetRowFont
                            font.weight: Font.Medium
                            color: IslandBatteryLook.widgetTitle
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Accessible.ignored: true
                        }
                        IslandBatteryLevel {
                            visible: accessory.modelData.level !== ""
                            text: accessory.modelData.level
                            color: accessory.modelData.levelColor
                            charging: accessory.modelData.charging
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
