// A two-line banner: a glyph (a symbol in black on a circle) or the file's symbol, the title and
// its detail (cut in the middle, so a file or drive name keeps its start and end), and at the end
// the notice's button (after a round one, when it has one) or the battery's percentage. A second
// line that counts down ("Back on in 12 s") ticks once a second.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: banner

    required property IslandNoticeViewModel notice
    property real now: Date.now()

    Timer {
        interval: 1000
        repeat: true
        running: banner.notice.countdownUntil > 0
        triggeredOnStart: true
        onTriggered: banner.now = Date.now()
    }

    Row {
        id: leading

        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandNoticeViewLook.bannerSpacing

        IslandBannerGlyph {
            anchors.verticalCenter: parent.verticalCenter
            width: IslandNoticeViewLook.glyphSize
            height: IslandNoticeViewLook.glyphSize
            symbol: banner.notice.symbol
            tint: banner.notice.circleColor
            foreground: ThemeColours.islandFill
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: banner.width - IslandNoticeViewLook.glyphSize - IslandNoticeViewLook.bannerSpacing
                   - IslandNoticeViewLook.trailingMinimumGap - trailing.width
            spacing: IslandNoticeViewLook.lineSpacing

            Text {
                width: parent.width
                text: banner.notice.title
                textFormat: Text.PlainText
                color: ThemeColours.islandText
                font.pixelSize: IslandNoticeViewLook.titleFontSize
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                width: parent.width
                visible: banner.notice.hasDetail || banner.notice.countdownUntil > 0
                text: banner.notice.countdownUntil > 0
                      ? IslandDisplaysLook.backOnText(banner.notice.countdownUntil, banner.now)
                      : banner.notice.detail
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, IslandNoticeViewLook.detailOpacity)
                font.pixelSize: IslandNoticeViewLook.detailFontSize
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
        }
    }

    Item {
        id: trailing

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: banner.notice.hasButton ? buttons.implicitWidth : percent.implicitWidth
        height: banner.notice.hasButton ? buttons.implicitHeight : percent.implicitHeight

        Row {
            id: buttons

            visible: banner.notice.hasButton
            spacing: ThemeMetrics.spacingS

            IslandRoundButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: banner.notice.hasRoundButton
                symbol: banner.notice.roundButtonSymbol
                diameter: ThemeMetrics.islandDisplayRoundButton
                help: banner.notice.roundButtonHelp
                onClicked: banner.notice.pressRoundButton()
            }
            IslandCapsuleButton {
                id: button

                anchors.verticalCenter: parent.verticalCenter
                title: banner.notice.buttonTitle
                symbol: banner.notice.buttonSymbol
                onClicked: banner.notice.pressButton()
            }
        }
        Text {
            id: percent

            visible: !banner.notice.hasButton && text !== ""
            text: banner.notice.percentText
            textFormat: Text.PlainText
            color: banner.notice.percentWarning ? IslandNoticeViewLook.warningRed : ThemeColours.islandText
            font.pixelSize: IslandNoticeViewLook.percentFontSize
            font.weight: Font.Bold
        }
    }
}
