// The small layout of a Home widget: the icon row (the icon, or the round button in its place when
// they share a symbol; the accessory, or a recording dot, and the button at its end), then at the
// bottom the value, the widget's title and the caption; a colour value shows as a swatch
// labelled with its code, a picture as a strip (a faint fill until it is read), work under way
// as the working dots; dimmed while a request it made is under way. Everything it shows comes
// from the widget's face model.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    property IslandWidgetFaceModel face
    // A view of the widget's own in the value's place (the wallpaper's picture); none: the value.
    property Component valueView: null

    opacity: face !== null && face.working ? IslandHomeTheme.widgetWorkingOpacity : 1

    Column {
        anchors.fill: parent
        anchors.margins: IslandHomeTheme.widgetPadding
        spacing: 0

        Item {
            width: parent.width
            height: IslandHomeTheme.widgetIconRow

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: layout.face !== null && !layout.face.buttonTakesIcon
                symbol: layout.face ? layout.face.symbol : ""
                size: IslandHomeTheme.widgetIcon
                weight: Font.DemiBold
                color: layout.face ? layout.face.tint : ThemeColours.islandText
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.spacingS
                layoutDirection: Qt.RightToLeft

                IslandWidgetButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: layout.face !== null && layout.face.buttonSymbol !== ""
                             && !layout.face.buttonTakesIcon
                    symbol: layout.face ? layout.face.buttonSymbol : ""
                    label: layout.face ? layout.face.buttonLabel : ""
                    tint: layout.face ? layout.face.buttonTint : ThemeColours.islandText
                    isOn: layout.face !== null && layout.face.buttonOn
                    onClicked: layout.face.pressButton()
                }
                IslandRecordingDot {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: layout.face !== null && layout.face.recordingDot
                    diameter: IslandHomeTheme.widgetRecordingDot
                }
                IslandWidgetButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: layout.face !== null && layout.face.accessorySymbol !== ""
                    symbol: layout.face ? layout.face.accessorySymbol : ""
                    label: layout.face ? layout.face.accessoryLabel : ""
                    tint: ThemeColours.islandText
                    diameter: IslandHomeTheme.widgetAccessory
                    onClicked: layout.face.pressAccessory()
                }
                // The applications' icons in the accessory's place, overlapping a little.
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: layout.face !== null && layout.face.accessoryIcons.length > 0
                    spacing: -ThemeMetrics.spacingXs
                    Accessible.ignored: true

                    Repeater {
                        model: layout.face ? layout.face.accessoryIcons : []

                        Image {
                            required property string modelData

                            visible: modelData !== ""
                            width: visible ? 20 : 0
                            height: 20
                            source: modelData
                            smooth: true
                            mipmap: true
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }

            IslandWidgetButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: layout.face !== null && layout.face.buttonTakesIcon
                symbol: layout.face ? layout.face.buttonSymbol : ""
                label: layout.face ? layout.face.buttonLabel : ""
                tint: layout.face ? layout.face.buttonTint : ThemeColours.islandText
                isOn: layout.face !== null && layout.face.buttonOn
                onClicked: layout.face.pressButton()
            }
        }

        // The texts stand at the bottom, and never against the icon row's button: a tall value
        // and a title on two lines ("0:00", "Screen Recording") stood touching it.
        Item {
            width: parent.width
            height: Math.max(IslandHomeTheme.widgetIconRowGap,
                             parent.height - IslandHomeTheme.widgetIconRow - texts.height)
        }

        Column {
            id: texts

            width: parent.width
            spacing: 0

            Loader {
                active: layout.valueView !== null
                visible: active
                sourceComponent: layout.valueView
            }
            IslandRoundedRect {
                width: parent.width
                height: IslandHomeTheme.swatchHeight
                visible: layout.face !== null && layout.face.hasSwatch
                radius: IslandHomeTheme.swatchRadius
                color: layout.face ? layout.face.swatchColor : "transparent"
                edgeWidth: 1
                edgeColor: IslandHomeTheme.swatchEdge
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Color")
                Accessible.description: layout.face ? layout.face.swatchText : ""

                IslandWidgetFittedText {
                    anchors.centerIn: parent
                    room: parent.width - 2 * IslandHomeTheme.swatchInset
                    text: layout.face ? layout.face.swatchText : ""
                    textFormat: Text.PlainText
                    font.family: ThemeType.monospaceFamily
                    font.weight: Font.DemiBold
                    fullPixelSize: IslandHomeTheme.swatchText
                    smallestPixelSize: IslandHomeTheme.swatchText * 0.7
                    elide: Text.ElideNone
                    color: layout.face ? layout.face.swatchInk : ThemeColours.islandText
                    Accessible.ignored: true
                }
            }
            IslandRoundedRect {
                width: parent.width
                height: IslandHomeTheme.pictureHeight
                visible: layout.face !== null && layout.face.hasPicture
                radius: IslandHomeTheme.swatchRadius
                color: IslandHomeTheme.pictureFill
                edgeWidth: 1
                edgeColor: IslandHomeTheme.pictureEdge
                clip: true
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Screenshot")
                Accessible.description: layout.face ? layout.face.pictureLabel : ""

                Image {
                    anchors.fill: parent
                    anchors.margins: ThemeMetrics.spacingHairline
                    visible: source !== ""
                    source: layout.face && layout.face.hasPicture ? layout.face.picture : ""
                    fillMode: Image.PreserveAspectCrop
                    smooth: true
                    Accessible.ignored: true
                }
            }
            Item {
                width: dots.implicitWidth
                height: IslandHomeTheme.widgetThinkingRow
                visible: layout.face !== null && layout.face.thinkingDots

                IslandThinkingDots {
                    id: dots

                    anchors.verticalCenter: parent.verticalCenter
                    tint: layout.face ? layout.face.tint : ThemeColours.islandText
                    diameter: IslandHomeTheme.widgetThinkingDot
                }
            }
            SymbolIcon {
                visible: layout.face !== null && layout.face.valueSymbol !== ""
                symbol: layout.face ? layout.face.valueSymbol : ""
                size: IslandHomeTheme.widgetValue
                weight: Font.DemiBold
                color: layout.face ? layout.face.valueColor : ThemeColours.islandText
            }
            IslandWidgetFittedText {
                id: valueText

                room: parent.width
                visible: text !== ""
                text: layout.face ? layout.face.value : ""
                textFormat: Text.PlainText
                fitting: layout.face !== null && !layout.face.valueIsText
                fullPixelSize: fitting ? IslandHomeTheme.widgetValue : IslandHomeTheme.widgetText
                smallestPixelSize: IslandHomeTheme.widgetValue * 0.6
                font.weight: Font.DemiBold
                elide: layout.face && layout.face.valueKeepsEnd ? Text.ElideLeft : Text.ElideRight
                wrapMode: layout.face && layout.face.valueLines > 1 ? Text.Wrap : Text.NoWrap
                maximumLineCount: layout.face ? layout.face.valueLines : 1
                color: layout.face ? layout.face.valueColor : ThemeColours.islandText
                Accessible.name: layout.face ? layout.face.accessibilityValue : ""
            }
            IslandWidgetShrinkingText {
                id: title

                room: parent.width
                topPadding: ThemeMetrics.spacingHairline
                text: layout.face ? layout.face.title : ""
                fullPixelSize: IslandHomeTheme.widgetTitle
                shrink: IslandHomeTheme.widgetCaptionShrink
                font.weight: Font.DemiBold
                color: IslandHomeTheme.widgetTitleColor
            }
            IslandWidgetShrinkingText {
                id: caption

                // A title or a text value on two lines leaves the caption one, so the texts stay
                // under the icon.
                lines: title.lineCount > 1 || (valueText.visible && valueText.lineCount > 1) ? 1 : 2
                room: parent.width
                visible: text !== ""
                text: layout.face ? layout.face.caption : ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                fullPixelSize: IslandHomeTheme.widgetCaption
                shrink: IslandHomeTheme.widgetCaptionShrink
                font.weight: Font.Medium
                color: IslandHomeTheme.widgetCaptionColor
                // Shrunk, it stands at the bottom of the room of its lines at full size.
                verticalAlignment: Text.AlignBottom
            }
        }
    }
}
