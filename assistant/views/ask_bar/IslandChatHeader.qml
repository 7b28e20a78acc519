// The chat page's header: the chat's icon and title, the engine's name while the conversation
// shows, the step buttons while it scrolls, New Chat (dimmed while there is nothing to leave) and
// Chat History (on while the history shows).
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

RowLayout {
    id: header

    required property IslandChatPageModel viewModel

    spacing: ThemeMetrics.spacingM

    component RoundButton: IslandButton {
        id: button

        property string symbol
        property bool isOn: false
        property string help

        kind: IslandButtonStyle.Tab
        HoverToolTip {
            control: button
            hovering: button.hovered
            text: button.help
            delay: 0
        }
        Accessible.name: help

        contentItem: Rectangle {
            implicitWidth: 26
            implicitHeight: 26
            radius: width / 2
            color: ThemeColours.withAlpha(ThemeColours.islandText, button.isOn ? 0.22 : 0.1)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: button.symbol
                size: ThemeType.fontCallout
                weight: Font.DemiBold
                color: ThemeColours.islandText
            }
        }
    }

    IslandChatIcon {}
    // The title gives way only to the buttons; the engine's name gives way first. Its floor is a
    // fixed width: a floor bound to the row's own width leaves the title at the width of the first
    // text it had once the row sits in the page's column (Qt 6.4 lays the row out no more).
    Text {
        objectName: "islandChatTitle"
        Layout.maximumWidth: Math.ceil(implicitWidth)
        Layout.preferredWidth: Math.ceil(implicitWidth)
        Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), AssistantAskBarTheme.titleFloor)
        Layout.fillWidth: true
        text: header.viewModel.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: ThemeColours.islandText
        font.pixelSize: ThemeType.chatTitleFont
        font.weight: Font.DemiBold
    }
    Text {
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: Math.ceil(implicitWidth)
        visible: !header.viewModel.showsHistory
        text: header.viewModel.engineName
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
        font.pixelSize: AssistantAskBarTheme.engineFont
    }
    Item {
        Layout.fillWidth: true
        Layout.minimumWidth: ThemeMetrics.spacingM
    }
    // Its place in the row is as wide as the buttons while they show, and nothing otherwise;
    // they fade in and out.
    Item {
        Layout.preferredWidth: header.viewModel.showsStepButtons ? steps.implicitWidth : 0
        Layout.preferredHeight: steps.implicitHeight

        IslandChatStepButtons {
            id: steps

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            viewModel: header.viewModel
            visible: opacity > 0
            enabled: header.viewModel.showsStepButtons
            opacity: header.viewModel.showsStepButtons ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: ThemeMotion.chatSpring.duration
                    easing: ThemeMotion.chatSpring.easing
                }
            }
        }
    }
    RoundButton {
        symbol: "square.and.pencil"
        help: qsTr("New Chat")
        enabled: header.viewModel.canStartNewChat
        opacity: enabled ? 1 : 0.4
        onClicked: header.viewModel.startNewChat()
    }
    RoundButton {
        symbol: "clock.arrow.circlepath"
        help: qsTr("Chat History")
        isOn: header.viewModel.showsHistory
        onClicked: header.viewModel.toggleHistory()
    }
}
