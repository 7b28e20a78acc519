// The bar under every onboarding page: Back (kept in place but invisible on the first step), Skip
// Tour on the tour steps, Continue at the trailing edge, and the progress capsules in the middle.
// A control of the bar that hides or turns off with the keyboard on it hands it to Continue.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Item {
    id: footer

    required property OnboardingViewModel viewModel
    // Continue (Get Started on the first step), which has the keyboard as the window opens.
    readonly property alias continueButton: continueButton

    implicitHeight: buttons.implicitHeight + OnboardingTheme.footerTop + OnboardingTheme.footerBottom

    Row {
        id: progress

        anchors.centerIn: buttons
        spacing: OnboardingTheme.capsuleSpacing
        Accessible.role: Accessible.StaticText
        Accessible.name: footer.viewModel.progressLabel

        Repeater {
            model: footer.viewModel.capsules

            Rectangle {
                id: capsule

                required property int modelData

                anchors.verticalCenter: parent.verticalCenter
                width: capsule.modelData === OnboardingViewModel.CurrentCapsule
                       ? OnboardingTheme.capsuleLong : OnboardingTheme.capsuleShort
                height: OnboardingTheme.capsuleShort
                radius: height / 2
                color: capsule.modelData === OnboardingViewModel.CurrentCapsule
                       ? ThemeColours.activeFill
                       : capsule.modelData === OnboardingViewModel.PassedCapsule
                         ? ThemeColours.withAlpha(ThemeColours.activeFill,
                                                  OnboardingTheme.capsulePassedOpacity)
                         : ThemeColours.withAlpha(OnboardingTheme.textPrimary,
                                                  OnboardingTheme.capsuleAheadOpacity)
                Accessible.ignored: true

                Behavior on width {
                    NumberAnimation {
                        duration: ThemeMotion.onboardingProgressSpring.duration
                        easing: ThemeMotion.onboardingProgressSpring.easing
                    }
                }
                Behavior on color {
                    ColorAnimation {
                        duration: ThemeMotion.onboardingProgressSpring.duration
                        easing: ThemeMotion.onboardingProgressSpring.easing
                    }
                }
            }
        }
    }

    // Back turns off on the first step, and Skip Tour hides past the tour: the keyboard goes
    // on to Continue (Get Started on the first step), which Return then presses, rather than
    // nowhere.
    FocusHandover {
        group: buttons
        heir: continueButton
    }

    RowLayout {
        id: buttons

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: OnboardingTheme.footerSide
        anchors.rightMargin: OnboardingTheme.footerSide
        anchors.topMargin: OnboardingTheme.footerTop
        spacing: OnboardingTheme.footerSpacing

        PushButton {
            text: qsTr("Back")
            opacity: footer.viewModel.backShown ? 1 : 0
            enabled: footer.viewModel.backShown
            onClicked: footer.viewModel.back()
        }
        LinkText {
            visible: footer.viewModel.skipShown
            text: qsTr("Skip Tour")
            color: OnboardingTheme.textSecondary
            onActivated: footer.viewModel.skip()
        }
        Item {
            Layout.fillWidth: true
        }
        PushButton {
            id: continueButton

            Layout.minimumWidth: OnboardingTheme.continueMinWidth
            text: footer.viewModel.continueTitle
            highlighted: true
            enabled: footer.viewModel.canContinue
            onClicked: footer.viewModel.next()
        }
    }
}
