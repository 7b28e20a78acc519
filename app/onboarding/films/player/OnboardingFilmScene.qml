// One tour film drawn at one frame: the film of `demo` (the dictation, selection, ask, assist,
// notes or island film) showing `frame`. OnboardingFilm shows the selected demo's in one and,
// while a new demo fades in, the one it replaces in another.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.App
import Korvane.Ui

Loader {
    id: scene

    required property string demo
    // An OnboardingFilmFrame.
    required property var frame
    required property bool still
    property bool dark: false

    width: 632
    height: 268
    sourceComponent: scene.demo === "dictate" || scene.demo === "translate" ? dictation
                   : scene.demo === "correct" || scene.demo === "edit" || scene.demo === "translateSelection" ? selection
                   : scene.demo === "ask" ? ask
                   : scene.demo === "assist" ? assist
                   : scene.demo === "notes" ? notes
                   : island

    Component {
        id: dictation

        OnboardingDictationFilm {
            frame: scene.frame
            dark: scene.dark
            still: scene.still
        }
    }
    Component {
        id: selection

        OnboardingSelectionFilm {
            frame: scene.frame
            dark: scene.dark
            still: scene.still
        }
    }
    Component {
        id: ask

        OnboardingAskFilm {
            frame: scene.frame
            dark: scene.dark
            still: scene.still
        }
    }
    Component {
        id: assist

        OnboardingAssistFilm {
            frame: scene.frame
            dark: scene.dark
            still: scene.still
        }
    }
    Component {
        id: notes

        OnboardingNotesFilm {
            frame: scene.frame
            dark: scene.dark
            still: scene.still
        }
    }
    Component {
        id: island

        OnboardingIslandFilm {
            frame: scene.frame
            dark: scene.dark
            still: scene.still
        }
    }
}
