// One set-up row: the tinted icon (filled once done), the title with its tag, the line under it
// and, for a failure, why it failed; on the trailing side the check mark, the progress, or the
// note and the row's button.
import QtQuick
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

RowLayout {
    id: setupRow

    required property var row
    required property OnboardingViewModel viewModel

    readonly property color tint: ThemeColourRoles.onboardingTint(setupRow.row.tint)
    readonly property bool done: setupRow.row.state === OnboardingViewModel.Done

    spacing: ThemeMetrics.spacingXl

    // The icon and the texts keep to the top of the row, which the wrapped detail may make taller
    // than they are.
    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: OnboardingTheme.rowVertical
        Layout.bottomMargin: OnboardingTheme.rowVertical
        implicitWidth: OnboardingTheme.rowIcon
        implicitHeight: OnboardingTheme.rowIcon
        radius: OnboardingTheme.rowIconRadius
        color: setupRow.done ? setupRow.tint
                             : ThemeColours.withAlpha(setupRow.tint, OnboardingTheme.rowIconFillOpacity)

        Behavior on color {
            ColorAnimation {
                duration: ThemeMotion.onboardingRowSpring.duration
                easing: ThemeMotion.onboardingRowSpring.easing
            }
        }

        SymbolIcon {
            anchors.centerIn: parent
            symbol: setupRow.row.symbol
            size: OnboardingTheme.rowSymbol
            weight: Font.DemiBold
            color: setupRow.done ? ThemeColours.onAccent : setupRow.tint
        }
    }
    // A column, not a layout, takes the room the trailing side leaves: it stacks its texts at the
    // heights they wrap to at that width. A layout measured the wrapped detail at a narrower width
    // in an earlier pass and kept that height, which put the failure over the next row.
    Column {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: OnboardingTheme.rowVertical
        spacing: ThemeMetrics.spacingXxs

        RowLayout {
            spacing: ThemeMetrics.spacingS

            Text {
                text: setupRow.row.title
                textFormat: Text.PlainText
                font.pixelSize: OnboardingTheme.rowTitleFont
                font.weight: Font.DemiBold
                color: OnboardingTheme.textPrimary
            }
            Rectangle {
                visible: setupRow.row.tag !== ""
                implicitWidth: tagText.implicitWidth + 2 * ThemeMetrics.spacingS
                implicitHeight: tagText.implicitHeight + ThemeMetrics.spacingXs
                radius: height / 2
                color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.tagFillOpacity)

                Text {
                    id: tagText

                    anchors.centerIn: parent
                    text: setupRow.row.tag
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCaption2
                    font.weight: Font.DemiBold
                    color: OnboardingTheme.textSecondary
                }
            }
        }
        Text {
            width: parent.width
            text: setupRow.row.detail
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCallout
            color: OnboardingTheme.textSecondary
        }
        // What went wrong, beside the warning on the trailing side.
        Text {
            width: parent.width
            visible: setupRow.row.failure !== ""
            text: setupRow.row.failure
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCallout
            color: ThemeColours.warning
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    SymbolIcon {
        visible: setupRow.done
        symbol: "checkmark.circle.fill"
        size: OnboardingTheme.rowCheck
        color: ThemeColours.success
        Accessible.role: Accessible.StaticText
        Accessible.name: setupRow.row.title + ": " + qsTr("Done")
    }
    SymbolIcon {
        visible: setupRow.row.state === OnboardingViewModel.Attention
        symbol: "exclamationmark.triangle.fill"
        size: ThemeType.fontBody
        color: ThemeColours.warning
    }
    Text {
        visible: !setupRow.done && setupRow.row.note !== ""
        text: setupRow.row.note
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontCallout
        color: OnboardingTheme.textSecondary
    }
    ProgressLine {
        visible: setupRow.row.state === OnboardingViewModel.Working
        Layout.preferredWidth: OnboardingTheme.rowProgressWidth
        indeterminate: !setupRow.row.determinate
        value: setupRow.row.fraction
        Accessible.name: setupRow.row.title
    }
    PushButton {
        visible: setupRow.row.actionTitle !== "" && !setupRow.done
                 && setupRow.row.state !== OnboardingViewModel.Working
        text: setupRow.row.actionTitle
        highlighted: setupRow.row.actionProminent
        Accessible.name: setupRow.row.actionTitle + " " + setupRow.row.title
        onClicked: setupRow.viewModel.perform(setupRow.row.id)
    }
}
