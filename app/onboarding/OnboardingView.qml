// The first-run window: the page of the current step above the footer with Back, Skip Tour,
// Continue and the progress capsules. Pages slide in from the side the move goes to (a cross-fade
// when the desktop asks for less motion); the window is dragged by its background and Return
// presses Continue where the view model says it does. When the desktop asks for dark colours the
// window, its pages and its films draw dark, the desktop style's controls with them.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Korvane.App
import Korvane.Ui

Rectangle {
    id: root

    required property OnboardingViewModel viewModel

    width: OnboardingTheme.windowWidth
    height: OnboardingTheme.windowHeight
    color: OnboardingTheme.windowBackground
    focus: true

    // The window's pages take their colours from OnboardingTheme; the controls from the palette.
    Binding {
        target: OnboardingTheme
        property: "dark"
        value: root.viewModel.dark
    }
    states: State {
        name: "dark"
        when: root.viewModel.dark

        PropertyChanges {
            target: root
            palette.window: OnboardingTheme.windowBackground
            palette.windowText: OnboardingTheme.textPrimary
            palette.button: OnboardingTheme.darkControl
            palette.buttonText: OnboardingTheme.textPrimary
            palette.base: OnboardingTheme.darkField
            palette.text: OnboardingTheme.textPrimary
            palette.light: OnboardingTheme.darkControlLight
            palette.mid: OnboardingTheme.darkControlShade
            palette.dark: OnboardingTheme.darkControlShade
        }
    }

    Component.onCompleted: root.viewModel.appeared()
    // The window opens with the keyboard on Continue (Get Started on the first step), where
    // Return goes on as it would on the window, unless its page gave it to a control of its own
    // (the practice editor): a screen reader heard it on the unnamed window. Once, as the window
    // first becomes active, when the page's own control has it.
    property bool openedWithTheKeyboard: false
    Connections {
        target: root.Window.window
        enabled: !root.openedWithTheKeyboard

        function onActiveChanged() {
            const window = root.Window.window
            if (!window || !window.active)
                return
            root.openedWithTheKeyboard = true
            const focused = window.activeFocusItem
            if (focused && focused !== root && focused !== window.contentItem && focused.visible)
                return
            if (footer.continueButton.visible && footer.continueButton.enabled)
                footer.continueButton.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
    Keys.onReturnPressed: root.viewModel.pressReturn()
    Keys.onEnterPressed: root.viewModel.pressReturn()

    // Dragging anywhere on the background moves the window.
    DragHandler {
        target: null
        onActiveChanged: {
            if (active && root.Window.window)
                root.Window.window.startSystemMove()
        }
    }

    Component {
        id: headerPage

        Item {
            id: shownPage

            // The page keeps the texts of its own step while it slides out.
            OnboardingPageHeader {
                id: shownHeader

                x: OnboardingTheme.setupSide
                y: OnboardingTheme.setupTop
                width: shownPage.width - 2 * OnboardingTheme.setupSide
                Component.onCompleted: {
                    shownHeader.symbol = root.viewModel.pageSymbol
                    shownHeader.tint = root.viewModel.pageTint
                    shownHeader.title = root.viewModel.pageTitle
                    shownHeader.subtitle = root.viewModel.pageSubtitle
                }
            }
        }
    }
    Component {
        id: welcomePage

        Item {
            id: shownWelcome

            // The page keeps the texts of its own step while it slides out.
            property string title
            property string subtitle

            Component.onCompleted: {
                shownWelcome.title = root.viewModel.pageTitle
                shownWelcome.subtitle = root.viewModel.pageSubtitle
                welcome.active = true
            }

            Loader {
                id: welcome

                anchors.fill: parent
                active: false
                sourceComponent: OnboardingWelcomePage {
                    tour: root.viewModel.tour
                    reduceMotion: root.viewModel.reduceMotion
                    title: shownWelcome.title
                    subtitle: shownWelcome.subtitle
                }
            }
        }
    }
    Component {
        id: tourPage

        Item {
            id: shownTour

            // The page keeps its own step's player and texts while it slides out.
            property OnboardingFilmPlayer player: null
            property string title
            property string subtitle

            Component.onCompleted: {
                shownTour.title = root.viewModel.pageTitle
                shownTour.subtitle = root.viewModel.pageSubtitle
                shownTour.player = root.viewModel.tour.player
            }

            Loader {
                anchors.fill: parent
                active: shownTour.player !== null
                sourceComponent: OnboardingTourPage {
                    tour: root.viewModel.tour
                    player: shownTour.player
                    title: shownTour.title
                    subtitle: shownTour.subtitle
                }
            }
        }
    }
    Component {
        id: practicePage

        OnboardingPracticePage {
            viewModel: root.viewModel
        }
    }
    Component {
        id: readyPage

        OnboardingReadyPage {
            viewModel: root.viewModel
        }
    }
    Component {
        id: setupPage

        OnboardingSetupPage {
            viewModel: root.viewModel
        }
    }

    T.StackView {
        id: pages

        // The pages' controls are read as the window's own: the stack, a focus scope, read as an
        // unnamed panel with the keyboard.
        Accessible.ignored: true

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        clip: true

        readonly property real slide: root.viewModel.reduceMotion ? 0 : OnboardingTheme.pageSlide
        readonly property real direction: root.viewModel.forward ? 1 : -1

        initialItem: pages.pageFor(root.viewModel.page)

        function pageFor(page) {
            return page === OnboardingViewModel.WelcomePage ? welcomePage
                 : page === OnboardingViewModel.TourPage ? tourPage
                 : page === OnboardingViewModel.SetupPage ? setupPage
                 : page === OnboardingViewModel.PracticePage ? practicePage
                 : page === OnboardingViewModel.ReadyPage ? readyPage
                 : headerPage
        }

        replaceEnter: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: ThemeMotion.onboardingPageSpring.duration
                    easing: ThemeMotion.onboardingPageSpring.easing
                }
                NumberAnimation {
                    property: "x"
                    from: pages.slide * pages.direction
                    to: 0
                    duration: ThemeMotion.onboardingPageSpring.duration
                    easing: ThemeMotion.onboardingPageSpring.easing
                }
            }
        }
        replaceExit: Transition {
            ParallelAnimation {
                NumberAnimation {
                    property: "opacity"
                    from: 1
                    to: 0
                    duration: ThemeMotion.onboardingPageSpring.duration
                    easing: ThemeMotion.onboardingPageSpring.easing
                }
                NumberAnimation {
                    property: "x"
                    from: 0
                    to: -pages.slide * pages.direction
                    duration: ThemeMotion.onboardingPageSpring.duration
                    easing: ThemeMotion.onboardingPageSpring.easing
                }
            }
        }

        Connections {
            target: root.viewModel

            function onStepChanged() {
                pages.replace(pages.pageFor(root.viewModel.page))
            }
        }
    }

    OnboardingFooter {
        id: footer

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        viewModel: root.viewModel
    }
}
