// The middle of a clip card, by the clip's kind, for either density: its text (7 lines, 3 when
// compact), its link's host over the rest, its picture, its files (up to three icons fanned, the
// first one's name, "+N" for the others, dimmed with "Not found" when all are gone) or its
// colour's swatch and codes.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: body

    // A card map of the IslandClipboardPageModel.
    required property var entry
    property bool compact: false
    // The page the card belongs to; it breaks a file's name over two lines.
    property IslandClipboardPageModel clipboard: null

    clip: true

    // Only the body of the clip's kind is made, as wide as the body and as high as it is.
    Loader {
        width: parent.width
        sourceComponent: body.entry.kind === "text" ? textBody
                       : body.entry.kind === "link" ? linkBody
                       : body.entry.kind === "image" ? imageBody
                       : body.entry.kind === "files" ? filesBody
                       : body.entry.kind === "color" ? colorBody : null
    }

    Component {
        id: textBody

        // As high as the body: a line that would stand cut at its foot ends the text in an
        // ellipsis instead.
        Text {
            width: parent.width
            height: body.height
            text: body.entry.preview
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: body.compact ? 3 : 7
            elide: Text.ElideRight
            font.pixelSize: body.compact ? IslandClipboardLook.compactBodyFont : IslandClipboardLook.bodyFont
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
        }
    }

    Component {
        id: linkBody

        Column {
            width: parent.width
            spacing: body.compact ? IslandClipboardLook.tinyGap : IslandClipboardLook.compactGap

            Row {
                width: parent.width
                spacing: body.compact ? IslandClipboardLook.compactGap : IslandClipboardLook.smallGap

                SymbolIcon {
                    id: globe

                    symbol: "globe"
                    size: body.compact ? IslandClipboardLook.smallSymbol : IslandClipboardLook.bodyFont
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                }
                Text {
                    width: parent.width - globe.width - parent.spacing
                    text: body.entry.host || ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: body.compact ? 1 : 2
                    elide: Text.ElideRight
                    font.pixelSize: body.compact ? IslandClipboardLook.labelFont : IslandClipboardLook.titleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
            }
            Text {
                visible: text !== ""
                width: parent.width
                text: body.entry.rest || ""
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                maximumLineCount: body.compact ? 2 : 4
                elide: Text.ElideRight
                font.pixelSize: body.compact ? IslandClipboardLook.smallSymbol : IslandClipboardLook.captionFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }
        }
    }

    Component {
        id: imageBody

        IslandClipPicture {
            width: body.width
            height: body.height
            entry: body.entry
            fills: false
        }
    }

    // Files: a file symbol, the first file's name and the note.
    Component {
        id: filesBody

        Flow {
            width: parent.width
            flow: body.compact ? Flow.LeftToRight : Flow.TopToBottom
            spacing: body.compact ? IslandClipboardLook.gap : IslandClipboardLook.regularGap
            opacity: 1

            // Up to three files' icons, each further one 1/5 of a step higher and a step to the
            // right; the document symbol stands for an icon not read yet.
            Item {
                id: fan

                readonly property real points: body.compact ? 28 : 44
                readonly property real step: body.compact ? 6 : 10
                readonly property var icons: body.entry.fileIcons || [""]

                width: body.compact ? 40 : points + step * (icons.length - 1)
                height: body.compact ? 32 : points
                opacity: body.entry.filesMissing ? 0.35 : 1

                Repeater {
                    model: fan.icons

                    Item {
                        id: fanned

                        required property string modelData
                        required property int index

                        x: index * fan.step
                        y: -index * fan.step / 5
                        width: fan.points
                        height: fan.points

                        Image {
                            anchors.fill: parent
                            visible: fanned.modelData !== ""
                            source: fanned.modelData
                            sourceSize.width: 2 * width
                            sourceSize.height: 2 * height
                            fillMode: Image.PreserveAspectFit
                            smooth: true
                        }
                        SymbolIcon {
                            visible: fanned.modelData === ""
                            symbol: "doc"
                            size: fanned.width
                            color: ThemeColours.islandText
                        }
                    }
                }
            }
            Column {
                width: body.compact ? body.width - 40 - IslandClipboardLook.gap : body.width
                spacing: IslandClipboardLook.tinyGap

                FontMetrics {
                    id: nameFont

                    font.pixelSize: body.compact ? IslandClipboardLook.compactBodyFont : IslandClipboardLook.bodyFont
                    font.weight: Font.DemiBold
                }

                // The first file's name on up to two lines, the second cut in the middle.
                Repeater {
                    model: body.clipboard ? body.clipboard.fileNameLines(body.entry.fileName || "", parent.width,
                                                                         nameFont.font)
                                          : [body.entry.fileName || ""]

                    Text {
                        required property string modelData

                        width: parent.width
                        text: modelData
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideMiddle
                        font: nameFont.font
                        color: ThemeColours.withAlpha(ThemeColours.islandText, body.entry.filesMissing ? 0.45 : 0.92)
                    }
                }
                Text {
                    visible: text !== ""
                    text: body.entry.filesNote || ""
                    textFormat: Text.PlainText
                    font.pixelSize: body.compact ? IslandClipboardLook.smallCaptionFont : IslandClipboardLook.captionFont
                    font.weight: body.entry.filesMissing ? Font.Medium : Font.DemiBold
                    color: body.entry.filesMissing ? ThemeColours.withAlpha(IslandClipboardLook.amber, 0.9)
                                                  : ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
            }
        }
    }

    // A colour: its swatch and its hex and rgb() codes.
    Component {
        id: colorBody

        Flow {
            width: parent.width
            flow: body.compact ? Flow.LeftToRight : Flow.TopToBottom
            spacing: body.compact ? IslandClipboardLook.gap : IslandClipboardLook.regularGap

            Rectangle {
                width: body.compact ? 44 : body.width
                height: body.compact ? 44 : 56
                radius: body.compact ? IslandClipboardLook.segmentRadius : IslandClipboardLook.swatchRadius
                color: body.entry.swatch || "transparent"
                border.width: 1
                border.color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.18)
            }
            Column {
                spacing: IslandClipboardLook.tinyGap

                Text {
                    text: body.entry.colorHex || ""
                    textFormat: Text.PlainText
                    font.family: ThemeType.monospaceFamily
                    font.pixelSize: body.compact ? IslandClipboardLook.labelFont : IslandClipboardLook.titleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
                Text {
                    visible: text !== ""
                    width: body.compact ? body.width - 44 - IslandClipboardLook.gap : body.width
                    text: body.entry.colorRgb || ""
                    textFormat: Text.PlainText
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 7
                    font.family: ThemeType.monospaceFamily
                    font.pixelSize: body.compact ? IslandClipboardLook.smallCaptionFont : IslandClipboardLook.captionFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
            }
        }
    }
}
