// The assistant panel's header: close, the session-list and conversation toggles, the session
// setup chip, the model and language chips, the Auto and Mic chips and More, in one row at the
// fits `words` and `glyphs` or folded into two rows at `twoRows`. The four chips that open cards
// tell the header where they sit, so the open card is placed under its chip.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// Qt 6.4's qmllint finds neither Qt.callLater nor the roles DialogButtonBox takes from its dialog
// helper: the lines that use them turn its type check off.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: header

    required property AssistantPanelHeaderModel viewModel

    readonly property bool twoRows: viewModel.fit === AssistantPanelHeaderModel.TwoRows
    readonly property bool words: viewModel.fit === AssistantPanelHeaderModel.Words
    readonly property real rowHeight: 28

    implicitWidth: 780
    implicitHeight: twoRows ? 2 * rowHeight + ThemeMetrics.spacingM : rowHeight

    // Tells the header where a card chip, or each of them, sits in the window.
    function reportAnchor(chip) {
        if (!chip || !chip.visible)
            return
        const corner = chip.mapToItem(null, 0, 0)
        viewModel.reportCardAnchor(chip.card, corner.x, corner.y, corner.x + chip.width,
                                   corner.y + chip.height)
    }
    function reportAnchors() {
        for (const card in cardChips)
            reportAnchor(cardChips[card])
    }
    function toggle(card) {
        reportAnchors()
        viewModel.toggleCard(card)
    }

    onWidthChanged: Qt.callLater(reportAnchors) // qmllint disable type
    onTwoRowsChanged: Qt.callLater(reportAnchors) // qmllint disable type
    Component.onCompleted: Qt.callLater(reportAnchors) // qmllint disable type

    component ToggleGlyph: IslandButton {
        id: toggleGlyph

        property string symbol
        property bool on

        kind: IslandButtonStyle.Tab
        Accessible.checkable: true
        Accessible.checked: on

        contentItem: Rectangle {
            implicitWidth: 28
            implicitHeight: 22
            radius: height / 2
            color: toggleGlyph.on ? ThemeColours.withAlpha(ThemeColours.islandText, 0.16) : "transparent"

            IslandSymbol {
                anchors.centerIn: parent
                symbol: toggleGlyph.symbol
                size: 11.5
                weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, toggleGlyph.on ? 0.95 : 0.45)
            }
        }
    }

    component StateChip: IslandButton {
        id: stateChip

        property string label
        property string symbol
        property bool tinted
        property color tint

        readonly property color ink: tinted ? tint : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)

        kind: IslandButtonStyle.Capsule
        Layout.minimumWidth: implicitWidth

        contentItem: Rectangle {
            implicitWidth: face.implicitWidth + 18
            implicitHeight: 24
            radius: height / 2
            color: stateChip.tinted ? ThemeColours.withAlpha(stateChip.tint, 0.2)
                                    : ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

            Row {
                id: face

                anchors.centerIn: parent
                spacing: ThemeMetrics.spacingXs

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    symbol: stateChip.symbol
                    size: 10
                    weight: Font.DemiBold
                    color: stateChip.ink
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: stateChip.label !== ""
                    text: stateChip.label
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.islandChipFont
                    font.weight: Font.DemiBold
                    color: stateChip.ink
                }
            }
        }
    }

    component ChipFace: Rectangle {
        property bool isOpen

        implicitHeight: 24
        radius: height / 2
        color: ThemeColours.withAlpha(ThemeColours.islandText, isOpen ? 0.18 : 0.1)
    }

    component CloseControl: IslandButton {
        id: closeControl

        kind: IslandButtonStyle.Tool
        HoverToolTip {
            control: closeControl
            hovering: closeControl.hovered
            text: header.viewModel.closeHelp
            delay: 0
        }
        Accessible.name: qsTr("Close")
        onClicked: header.viewModel.close()

        Shortcut {
            sequence: header.viewModel.closeSequence
            enabled: header.viewModel.closeSequence !== ""
            onActivated: header.viewModel.close()
        }

        contentItem: Rectangle {
            implicitWidth: 22
            implicitHeight: 22
            radius: width / 2
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

            IslandSymbol {
                anchors.centerIn: parent
                symbol: "xmark"
                size: 10
                weight: Font.Bold
                color: closeTint.color

                IslandHoverColor {
                    id: closeTint

                    resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                    hovered: ThemeColours.islandText
                }
            }
        }
    }

    component TogglePair: Rectangle {

        implicitWidth: pair.implicitWidth + 2 * ThemeMetrics.spacingXxs
        implicitHeight: pair.implicitHeight + 2 * ThemeMetrics.spacingXxs
        radius: height / 2
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)

        Row {
            id: pair

            anchors.centerIn: parent
            spacing: ThemeMetrics.spacingXxs

            ToggleGlyph {
                id: sidebarToggle

                symbol: "sidebar.left"
                on: header.viewModel.sidebarVisible
                HoverToolTip {
                    control: sidebarToggle
                    hovering: sidebarToggle.hovered
                    text: header.viewModel.sidebarHelp
                    delay: 0
                }
                Accessible.name: qsTr("Show or Hide the Session List")
                onClicked: header.viewModel.toggleSidebar()

                Shortcut {
                    sequence: header.viewModel.sidebarSequence
                    enabled: header.viewModel.sidebarSequence !== ""
                    onActivated: header.viewModel.toggleSidebar()
                }
            }
            ToggleGlyph {
                id: transcriptToggle

                symbol: "text.bubble"
                on: header.viewModel.transcriptShown
                HoverToolTip {
                    control: transcriptToggle
                    hovering: transcriptToggle.hovered
                    text: header.viewModel.transcriptHelp
                    delay: 0
                }
                Accessible.name: header.viewModel.transcriptLabel
                onClicked: header.viewModel.toggleTranscript()
            }
        }
    }

    component SetupChip: CardChip {
        id: setupChip

        card: AssistantPanelHeaderModel.Setup

        // The title gives way first: the chip never narrows past its symbols.
        Layout.minimumWidth: 20 + scenarioSymbol.implicitWidth + chevron.implicitWidth
                             + 2 * ThemeMetrics.assistantSetupChipGap
        Layout.maximumWidth: implicitWidth
        Layout.fillWidth: true
        Layout.leftMargin: header.twoRows ? 0 : ThemeMetrics.spacingXs
        help: qsTr("Session setup — the scenario, who you are, and extra context for this session")
        Accessible.name: header.viewModel.setupTitle

        readonly property color ink: header.viewModel.setupIsBlank
                                     ? ThemeColours.withAlpha(ThemeColours.islandText, 0.85) : ThemeColours.assistantAccent

        contentItem: Rectangle {
            id: setupFace

            // Whole points: the layout gives whole widths, and a fraction less would elide.
            implicitWidth: Math.ceil(20 + scenarioSymbol.implicitWidth + chevron.implicitWidth
                                     + ThemeMetrics.assistantSetupChipGap
                                     + (header.twoRows ? 0 : title.implicitWidth
                                                             + ThemeMetrics.assistantSetupChipGap))
            implicitHeight: 24
            radius: height / 2
            color: ThemeColours.withAlpha(ThemeColours.islandText,
                                   header.viewModel.openCard === AssistantPanelHeaderModel.Setup ? 0.18 : 0.1)

            Row {
                id: setupRow

                x: 10
                width: parent.width - 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.assistantSetupChipGap

                SymbolIcon {
                    id: scenarioSymbol

                    anchors.verticalCenter: parent.verticalCenter
                    symbol: header.viewModel.setupSymbol
                    size: 10
                    weight: Font.DemiBold
                    color: setupChip.ink
                }
                Text {
                    id: title

                    anchors.verticalCenter: parent.verticalCenter
                    visible: !header.twoRows
                    width: Math.min(implicitWidth, setupRow.width - scenarioSymbol.width
                                    - chevron.width - 2 * ThemeMetrics.assistantSetupChipGap)
                    text: header.viewModel.setupTitle
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.islandChipFont
                    font.weight: Font.DemiBold
                    color: setupChip.ink
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                SymbolIcon {
                    id: chevron

                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.down"
                    size: 8
                    weight: Font.Bold
                    color: setupChip.ink
                    opacity: 0.6
                }
            }
        }
    }

    component ModelChip: CardChip {
        card: AssistantPanelHeaderModel.Model
        Layout.minimumWidth: implicitWidth
        help: qsTr("Model for this mode")
        Accessible.name: qsTr("Model for this mode")
        Accessible.description: header.viewModel.engineName

        contentItem: ChipFace {
            implicitWidth: modelRow.implicitWidth + 18
            isOpen: header.viewModel.openCard === AssistantPanelHeaderModel.Model

            Row {
                id: modelRow

                anchors.centerIn: parent
                spacing: ThemeMetrics.spacingXs

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "cpu"
                    size: 10
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, header.viewModel.engineNameMaxWidth)
                    text: header.viewModel.engineName
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.islandChipFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: header.viewModel.contextLabel
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeMetrics.islandChipSymbol
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                }
            }
        }
    }

    component LanguageChip: CardChip {
        card: AssistantPanelHeaderModel.Language
        Layout.minimumWidth: implicitWidth
        help: qsTr("Conversation language")
        Accessible.name: qsTr("Conversation language")
        Accessible.description: header.viewModel.languageCode

        contentItem: ChipFace {
            implicitWidth: languageRow.implicitWidth + 18
            isOpen: header.viewModel.openCard === AssistantPanelHeaderModel.Language

            Row {
                id: languageRow

                anchors.centerIn: parent
                spacing: ThemeMetrics.spacingXs

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "globe"
                    size: 10
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: header.viewModel.languageCode
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.islandChipFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                }
            }
        }
    }

    component AutoChip: StateChip {
        id: autoChip

        label: header.words ? qsTr("Auto") : ""
        symbol: header.viewModel.autoAnswer ? "a.circle.fill" : "a.circle"
        tinted: header.viewModel.autoAnswer
        tint: ThemeColours.assistantAccent
        Accessible.name: qsTr("Auto")
        Accessible.description: header.viewModel.autoAnswer ? qsTr("On") : qsTr("Off")
        onClicked: header.viewModel.toggleAutoAnswer()

        HoverToolTip {
            control: autoChip
            hovering: autoChip.hovered
            text: qsTr("Answer automatically when the other person asks a question")
        }
    }

    component MicChip: StateChip {
        id: micChip

        label: header.words ? header.viewModel.micLabel : ""
        symbol: header.viewModel.micMuted ? "mic.slash.fill" : "mic.fill"
        tinted: header.viewModel.micMuted
        tint: ThemeColours.islandOrange
        HoverToolTip {
            control: micChip
            hovering: micChip.hovered
            text: header.viewModel.micHelp
            delay: 0
        }
        Accessible.name: header.viewModel.micLabel
        onClicked: header.viewModel.toggleMic()
    }

    component MoreControl: CardChip {
        card: AssistantPanelHeaderModel.More
        kind: IslandButtonStyle.Tool
        Layout.minimumWidth: implicitWidth
        help: qsTr("More")
        Accessible.name: qsTr("More")

        contentItem: Rectangle {
            implicitWidth: 26
            implicitHeight: 24
            radius: height / 2
            color: header.viewModel.openCard === AssistantPanelHeaderModel.More ? ThemeColours.withAlpha(ThemeColours.islandText, 0.16)
                                                         : "transparent"

            IslandSymbol {
                anchors.centerIn: parent
                symbol: "ellipsis"
                size: 13
                weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.92)
            }
        }
    }

    component Spacer: Item {
        Layout.fillWidth: true
        Layout.minimumWidth: ThemeMetrics.spacingM
    }

    // A chip that opens a card: it tells the header where it sits, so that the card is placed
    // under it, and its tooltip gives way to the card it opened.
    component CardChip: IslandButton {
        id: cardChip

        // An AssistantPanelHeaderModel.Card.
        required property int card
        property string help

        HoverToolTip {
            control: cardChip
            hovering: cardChip.hovered
            text: cardChip.help
            popupOpen: header.viewModel.openCard === cardChip.card
        }

        kind: IslandButtonStyle.Capsule
        onClicked: header.toggle(card)
        onXChanged: header.reportAnchor(cardChip)
        onYChanged: header.reportAnchor(cardChip)
        onWidthChanged: header.reportAnchor(cardChip)
        Component.onCompleted: header.cardChips[card] = cardChip
    }

    // The chips that open cards, by card, in the layout on show.
    property var cardChips: ({})

    Loader {
        anchors.fill: parent
        sourceComponent: header.twoRows ? twoRowLayout : oneRowLayout
        onLoaded: Qt.callLater(header.reportAnchors) // qmllint disable type
    }

    Component {
        id: oneRowLayout

        RowLayout {
            spacing: ThemeMetrics.spacingS

            CloseControl {}
            TogglePair {}
            SetupChip {}
            Spacer {}
            ModelChip {}
            LanguageChip {}
            AutoChip {}
            MicChip {}
            MoreControl {}
        }
    }

    Component {
        id: twoRowLayout

        ColumnLayout {
            spacing: ThemeMetrics.spacingM

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: header.rowHeight
                spacing: ThemeMetrics.spacingS

                CloseControl {}
                TogglePair {}
                Spacer {}
                MoreControl {}
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: header.rowHeight
                spacing: ThemeMetrics.spacingS

                SetupChip {}
                Spacer {}
                ModelChip {}
                LanguageChip {}
                AutoChip {}
                MicChip {}
            }
        }
    }
}
