// The chat page's header: the chat's icon and title, the engine's name while the conversation
// shows, the step buttons while it scrolls, New Chat (dimmed while there is nothing to leave) and
// Chat History (on while the history shows).
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

RowLayout {
    id: header

    required property IslandChatPageModel viewModel

    spacing: ThemeMetrics.spacingM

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
    // Its place in the row is as wide as the buttons while they show, and nothing otherwise; it
    // opens and closes on the chat's spring as they fade in and out.
    Item {
        objectName: "stepButtonsPlace"
        property real shownWidth: header.viewModel.showsStepButtons ? steps.implicitWidth : 0

        Layout.preferredWidth: shownWidth
        Layout.preferredHeight: steps.implicitHeight

        Behavior on shownWidth {
            NumberAnimation {
                duration: ThemeMotion.chatSpring.duration
                easing: ThemeMotion.chatSpring.easing
            }
        }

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
    IslandRoundButton {
        objectName: "newChat"
        symbol: "square.and.pencil"
        diameter: AssistantAskBarTheme.headerButton
        help: qsTr("New Chat")
        enabled: header.viewModel.canStartNewChat
        opacity: enabled ? 1 : 0.4
        onClicked: header.viewModel.startNewChat()
    }
    IslandRoundButton {
        objectName: "chatHistory"
        symbol: "clock.arrow.circlepath"
        diameter: AssistantAskBarTheme.headerButton
        help: qsTr("Chat History")
        isOn: header.viewModel.showsHistory
        onClicked: header.viewModel.toggleHistory()
    }
}
