// The set-up step: the header, the card of required permissions, the card of the two models, the
// note while Continue is blocked (coming and going in place), and the folded section of optional
// permissions, which opens on its spring and scrolls into view.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

ScrollArea {
    id: page

    required property OnboardingViewModel viewModel

    contentWidth: availableWidth

    component Card: Rectangle {
        id: card

        property var rows: []

        Layout.fillWidth: true
        implicitHeight: cardRows.implicitHeight + 2 * ThemeMetrics.spacingXs
        radius: OnboardingTheme.cardRadius
        color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.cardFillOpacity)

        ColumnLayout {
            id: cardRows

            x: OnboardingTheme.cardInset
            y: ThemeMetrics.spacingXs
            width: card.width - 2 * OnboardingTheme.cardInset
            spacing: 0

            Repeater {
                model: card.rows

                ColumnLayout {
                    id: entry

                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    spacing: 0

                    Rectangle {
                        Layout.fillWidth: true
                        visible: entry.index > 0
                        implicitHeight: ThemeMetrics.spacingHairline
                        color: OnboardingTheme.separator
                    }
                    OnboardingSetupRow {
                        Layout.fillWidth: true
                        row: entry.modelData
                        viewModel: page.viewModel
                    }
                }
            }
        }
    }

    ColumnLayout {
        id: content

        x: OnboardingTheme.setupSide
        width: page.availableWidth - 2 * OnboardingTheme.setupSide
        spacing: 0

        Item {
            implicitHeight: OnboardingTheme.setupTop
        }
        OnboardingPageHeader {
            Layout.fillWidth: true
            Layout.bottomMargin: OnboardingTheme.headerBottom
            symbol: page.viewModel.pageSymbol
            tint: page.viewModel.pageTint
            title: page.viewModel.pageTitle
            subtitle: page.viewModel.pageSubtitle
        }
        Card {
            rows: page.viewModel.requiredRows
        }
        Card {
            Layout.topMargin: ThemeMetrics.spacingXl
            rows: page.viewModel.modelRows
        }
        // While Continue is blocked: the note, 12 under the cards, coming and going in place
        // and moving what lies below it, easing in and out. It keeps its words as it goes.
        Disclosure {
            id: blockedNote

            property string shownNote

            Layout.fillWidth: true
            open: page.viewModel.blockedNote !== ""

            Behavior on openness {
                NumberAnimation {
                    duration: OnboardingTheme.blockedNoteDuration
                    easing.type: Easing.InOutQuad
                }
            }

            Item {
                implicitHeight: blockedRow.y + blockedRow.implicitHeight

                RowLayout {
                    id: blockedRow

                    y: ThemeMetrics.spacingXl
                    spacing: ThemeMetrics.spacingS

                    SymbolIcon {
                        symbol: "arrow.up.circle"
                        size: ThemeType.fontCallout
                        color: OnboardingTheme.textSecondary
                    }
                    Text {
                        text: blockedNote.shownNote
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCallout
                        color: OnboardingTheme.textSecondary
                    }
                }
            }
        }
        Binding {
            target: blockedNote
            property: "shownNote"
            value: page.viewModel.blockedNote
            when: blockedNote.open
            restoreMode: Binding.RestoreNone
        }
        Rectangle {
            id: optional

            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXxl
            visible: page.viewModel.optionalRows.length > 0
            implicitHeight: optionalColumn.implicitHeight
            radius: OnboardingTheme.cardRadius
            color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.cardFillOpacity)
            clip: true

            ColumnLayout {
                id: optionalColumn

                width: optional.width
                spacing: 0

                Item {
                    id: optionalToggle

                    function toggle() {
                        page.viewModel.toggleOptional()
                        if (page.viewModel.showsOptional)
                            scrollDown.restart()
                    }

                    Layout.fillWidth: true
                    implicitHeight: toggleRow.implicitHeight + 2 * OnboardingTheme.optionalVertical
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Optional")
                    Accessible.onPressAction: optionalToggle.toggle()
                    // It opens and closes the optional rows below it, and says which.
                    AccessibleExpansion.expanded: page.viewModel.showsOptional
                    activeFocusOnTab: true
                    Keys.onSpacePressed: optionalToggle.toggle()

                    TapHandler {
                        onTapped: optionalToggle.toggle()
                    }
                    // The card around the toggle clips what lies outside it.
                    FocusFrame {
                        darkSurface: OnboardingTheme.dark
                        inside: true
                        cornerRadius: OnboardingTheme.cardRadius
                    }

                    RowLayout {
                        id: toggleRow

                        x: OnboardingTheme.cardInset
                        width: optionalToggle.width - 2 * OnboardingTheme.cardInset
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ThemeMetrics.spacingXl


                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: ThemeMetrics.spacingXxs

                            Text {
                                text: qsTr("Optional")
                                textFormat: Text.PlainText
                                font.pixelSize: OnboardingTheme.rowTitleFont
                                font.weight: Font.DemiBold
                                color: OnboardingTheme.textPrimary
                            }
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Asked for when a feature first needs them — or allow them now.")
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.pixelSize: ThemeType.fontCallout
                                color: OnboardingTheme.textSecondary
                            }
                        }
                        Row {
                            spacing: ThemeMetrics.spacingXs

                            Repeater {
                                model: page.viewModel.optionalRows

                                Rectangle {
                                    id: smallIcon

                                    required property var modelData

                                    width: OnboardingTheme.optionalIcon
                                    height: OnboardingTheme.optionalIcon
                                    radius: OnboardingTheme.optionalIconRadius
                                    color: smallIcon.modelData.state === OnboardingViewModel.Done
                                           ? ThemeColourRoles.onboardingTint(smallIcon.modelData.tint)
                                           : ThemeColours.withAlpha(
                                                 ThemeColourRoles.onboardingTint(smallIcon.modelData.tint),
                                                 OnboardingTheme.rowIconFillOpacity)

                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        symbol: smallIcon.modelData.symbol
                                        size: OnboardingTheme.optionalSymbol
                                        weight: Font.DemiBold
                                        color: smallIcon.modelData.state === OnboardingViewModel.Done
                                               ? ThemeColours.onAccent
                                               : ThemeColourRoles.onboardingTint(smallIcon.modelData.tint)
                                    }
                                    HoverToolTip {
                                        control: smallIcon
                                        hovering: hover.hovered
                                        text: smallIcon.modelData.title
                                        delay: 0
                                    }

                                    HoverHandler {
                                        id: hover
                                    }
                                }
                            }
                        }
                        // Turned half a turn while the section is open, on the section's
                        // spring.
                        SymbolIcon {
                            symbol: "chevron.down"
                            size: ThemeType.fontCallout
                            weight: Font.DemiBold
                            color: OnboardingTheme.textSecondary
                            rotation: page.viewModel.showsOptional ? 180 : 0

                            Behavior on rotation {
                                NumberAnimation {
                                    duration: ThemeMotion.onboardingOptionalSpring.duration
                                    easing: ThemeMotion.onboardingOptionalSpring.easing
                                }
                            }
                        }
                    }
                }
                // The optional rows, opening and closing in place on the section's spring; made
                // while the section is open or closing.
                Disclosure {
                    id: optionalRows

                    Layout.fillWidth: true
                    open: page.viewModel.showsOptional

                    Behavior on openness {
                        NumberAnimation {
                            duration: ThemeMotion.onboardingOptionalSpring.duration
                            easing: ThemeMotion.onboardingOptionalSpring.easing
                        }
                    }

                    // A column, not a layout: the rows are made anew at each change of the page,
                    // and Qt 6.4's layout, resized in the same pass, read the rows it had dropped
                    // and crashed.
                    Column {
                        id: optionalList

                        Repeater {
                            model: optionalRows.open || optionalRows.visible ? page.viewModel.optionalRows : []

                            ColumnLayout {
                                id: optionalEntry

                                required property var modelData

                                x: OnboardingTheme.cardInset
                                width: optionalList.width - 2 * OnboardingTheme.cardInset
                                spacing: 0

                                Rectangle {
                                    Layout.fillWidth: true
                                    implicitHeight: ThemeMetrics.spacingHairline
                                    color: OnboardingTheme.separator
                                }
                                OnboardingSetupRow {
                                    Layout.fillWidth: true
                                    row: optionalEntry.modelData
                                    viewModel: page.viewModel
                                }
                            }
                        }
                    }
                }
                Item {
                    implicitHeight: ThemeMetrics.spacingXs
                }
            }
        }
        Item {
            implicitHeight: OnboardingTheme.setupBottom
        }
    }

    // The opened section comes into view once it has been laid out: its bottom edge glides to the
    // page's bottom edge, and the scroll bar shows meanwhile, so that the page says it scrolls.
    // A page that opens with the section open does the same.
    Component.onCompleted: if (page.viewModel.showsOptional) scrollDown.restart()

    // The section may still be opening: the page scrolls to where its bottom will stand once it
    // is open, in a page as tall as it will be then.
    Timer {
        id: scrollDown

        interval: OnboardingTheme.optionalScrollDelay
        onTriggered: {
            const growth = optionalRows.content.implicitHeight - optionalRows.height
            const bottom = content.y + optional.y + optional.height + growth
            const top = Math.max(0, Math.min(page.contentHeight + growth - page.availableHeight,
                                             bottom - page.availableHeight))
            toOptional.to = top
            toOptional.restart()
            page.flashScrollBars(OnboardingTheme.optionalScrollDuration)
        }
    }
    NumberAnimation {
        id: toOptional

        target: page.contentItem
        property: "contentY"
        duration: OnboardingTheme.optionalScrollDuration
        easing.type: Easing.InOutQuad
    }
}
