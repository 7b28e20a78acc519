// The inline notice inside the open island: in the grey capsule, a volume or brightness level as
// its symbol and a bar of segments, every other kind as its symbol and one line of text (cut
// short when too long). Everything is white; a message's tint is not used here.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandNoticeCapsule {
    id: notice

    required property IslandInlineNoticeViewModel viewModel
    // The widest the text may be before it is cut short.
    property real maximumTextWidth: Infinity

    spacing: IslandChromeLook.noticeSpacing
    visible: viewModel.shown

    Item {
        visible: notice.viewModel.isLevel
        width: IslandChromeLook.levelSymbolWidth
        height: IslandChromeLook.capsuleHeight

        SymbolIcon {
            anchors.centerIn: parent
            symbol: notice.viewModel.isLevel ? notice.viewModel.symbol : ""
            size: IslandChromeLook.noticeFontSize
            weight: Font.DemiBold
            color: ThemeColours.islandText
        }
    }

    IslandSegmentedBar {
        anchors.verticalCenter: parent.verticalCenter
        visible: notice.viewModel.isLevel
        width: IslandChromeLook.levelBarWidth
        count: notice.viewModel.segmentCount
        lit: notice.viewModel.litSegments
        value: notice.viewModel.level
        dimmed: notice.viewModel.dimmed
    }

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: !notice.viewModel.isLevel
        symbol: notice.viewModel.isLevel ? "" : notice.viewModel.symbol
        size: IslandChromeLook.noticeFontSize
        weight: Font.DemiBold
        color: ThemeColours.islandText
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: !notice.viewModel.isLevel
        width: Math.min(implicitWidth, notice.maximumTextWidth)
        text: notice.viewModel.text
        textFormat: Text.PlainText
        color: ThemeColours.islandText
        font.pixelSize: IslandChromeLook.noticeFontSize
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
