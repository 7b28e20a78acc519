// A tour step's film as its player shows it (OnboardingFilmPlayer): the film of the selected demo
// drawn from the frame of the beat the player has reached. A new demo fades in over 0.3 s; beats change within the film, each piece moving with
// the films' springs. Assistive tools hear the selected demo's title for the whole film.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.App
import Korvane.Ui

Item {
    id: film

    required property string demo
    // An OnboardingFilmFrame.
    required property var frame
    required property bool still
    required property string title
    property bool dark: false

    width: 632
    height: 268
    Accessible.role: Accessible.Animation
    Accessible.name: film.title

    onDemoChanged: {
        if (!film.still)
            fadeIn.restart()
    }

    Loader {
        id: shown

        anchors.fill: parent
        sourceComponent: film.demo === "dictate" || film.demo === "translate" ? dictation
                       : film.demo === "correct" || film.demo === "edit" || film.demo === "translateSelection" ? selection
                       : film.demo === "ask" ? ask
                       : film.demo === "assist" ? assist
                       : film.demo === "notes" ? notes
                       : island
    }
    NumberAnimation {
        id: fadeIn

        target: shown
        property: "opacity"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.InOutQuad
    }

    Component {
        id: dictation

        OnboardingDictationFilm {
            frame: film.frame
            dark: film.dark
            still: film.still
        }
    }
    Component {
        id: selection

        OnboardingSelectionFilm {
            frame: film.frame
            dark: film.dark
            still: film.still
        }
    }
    Component {
        id: ask

        OnboardingAskFilm {
            frame: film.frame
            dark: film.dark
            still: film.still
        }
    }
    Component {
        id: assist

        OnboardingAssistFilm {
            frame: film.frame
            dark: film.dark
            still: film.still
        }
    }
    Component {
        id: notes

        OnboardingNotesFilm {
            frame: film.frame
            dark: film.dark
            still: film.still
        }
    }
    Component {
        id: island

        OnboardingIslandFilm {
            frame: film.frame
            dark: film.dark
            still: film.still
        }
    }
}
