// The notice dropped from the top of the screen: the content of its kind (a level row, a one-line
// row, a banner, a message row, a card), padded by its view model and kept clear of the island's
// edge (below the ridud, or 6 points from the edge). A click anywhere in the frame, the inset
// included, and the pointer entering and leaving it go to the island.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: view

    // The IslandViewModel, handed over by the notice's slot.
    property var viewModel: null
    readonly property IslandNoticeViewModel notice: viewModel ? viewModel.noticeView : null

    Accessible.role: Accessible.Button
    Accessible.name: notice ? notice.accessibleName : ""
    Accessible.description: notice ? notice.accessibleValue : ""
    Accessible.onPressAction: view.notice.tap()

    HoverHandler {
        onHoveredChanged: if (view.notice)
                              view.notice.hover(hovered)
    }
    TapHandler {
        onTapped: view.notice.tap()
    }

    Item {
        id: area

        anchors.fill: parent
        anchors.topMargin: view.notice && view.notice.atTop ? view.notice.edgeInset : 0
        anchors.bottomMargin: view.notice && !view.notice.atTop ? view.notice.edgeInset : 0

        Loader {
            anchors.fill: parent
            anchors.leftMargin: view.notice ? view.notice.sidePadding : 0
            anchors.rightMargin: view.notice ? view.notice.sidePadding : 0
            anchors.topMargin: view.notice && view.notice.paddedAllRound ? view.notice.sidePadding : 0
            anchors.bottomMargin: view.notice && view.notice.paddedAllRound ? view.notice.sidePadding
                                                                            : 0
            active: view.notice !== null && view.notice.shown
            sourceComponent: {
                if (!view.notice)
                    return null
                switch (view.notice.form) {
                case IslandNoticeViewModel.LevelRow:
                    return levelRow
                case IslandNoticeViewModel.Row:
                    return row
                case IslandNoticeViewModel.Message:
                    return message
                case IslandNoticeViewModel.Translation:
                    return translation
                case IslandNoticeViewModel.AppNotification:
                    return appNotification
                case IslandNoticeViewModel.Reminder:
                    return !view.viewModel.reminderDueCard ? row
                         : view.viewModel.reminderReceiptCard.shown ? reminderReceipt
                         : reminderDue
                default:
                    return banner
                }
            }
        }
    }

    Component {
        id: levelRow

        IslandNoticeLevelRow {
            notice: view.notice
        }
    }

    Component {
        id: reminderDue

        IslandReminderDueCard {
            card: view.viewModel.reminderDueCard
        }
    }

    Component {
        id: reminderReceipt

        IslandReminderReceiptCard {
            card: view.viewModel.reminderReceiptCard
        }
    }

    Component {
        id: banner

        IslandNoticeBanner {
            notice: view.notice
        }
    }

    Component {
        id: appNotification

        IslandAppNotificationCard {
            notice: view.notice
        }
    }

    Component {
        id: translation

        IslandNoticeTranslationCard {
            notice: view.notice
        }
    }

    // A symbol and one line, centred; the text shrinks to 75 % before it is cut.
    Component {
        id: row

        Item {
            Row {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                spacing: IslandNoticeViewLook.rowSpacing

                SymbolIcon {
                    id: rowSymbol

                    anchors.verticalCenter: parent.verticalCenter
                    symbol: view.notice.symbol
                    size: IslandNoticeViewLook.rowFontSize
                    weight: Font.DemiBold
                    color: view.notice.symbolColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.parent.width - rowSymbol.width
                                    - IslandNoticeViewLook.rowSpacing)
                    text: view.notice.title
                    textFormat: Text.PlainText
                    color: ThemeColours.islandText
                    font.pixelSize: IslandNoticeViewLook.rowFontSize
                    font.weight: Font.DemiBold
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(IslandNoticeViewLook.rowFontSize
                                                 * IslandNoticeViewLook.rowMinimumScale)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    // An info or failure symbol in the tint's colour and up to two lines, left-aligned.
    Component {
        id: message

        Item {
            Row {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: IslandNoticeViewLook.messageSpacing

                SymbolIcon {
                    id: messageSymbol

                    anchors.verticalCenter: parent.verticalCenter
                    symbol: view.notice.symbol
                    size: IslandNoticeViewLook.messageSymbolSize
                    weight: Font.DemiBold
                    color: view.notice.symbolColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - messageSymbol.width - IslandNoticeViewLook.messageSpacing
                    text: view.notice.title
                    textFormat: Text.PlainText
                    color: ThemeColours.islandText
                    font.pixelSize: IslandNoticeViewLook.rowFontSize
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                }
            }
        }
    }
}
