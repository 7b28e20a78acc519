// A tour step's film as its player shows it (OnboardingFilmPlayer): the film of the selected demo
// drawn from the frame of the beat the player has reached. When the demo changes, the new film
// fades in over 0.3 s while the one it replaces, held at the frame it had reached, fades out;
// beats change within the film, each piece moving with the films' springs. Still, a new demo
// simply replaces the old. Assistive tools hear the selected demo's title for the whole film.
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
    // The demo the selection left, and the frame it had reached (OnboardingFilmPlayer's
    // outgoingDemo and outgoingFrame); none where there is nothing to fade out.
    property string outgoingDemo: ""
    property var outgoingFrame

    width: 632
    height: 268
    Accessible.role: Accessible.Animation
    Accessible.name: film.title

    onDemoChanged: {
        if (film.still)
            return
        crossFade.restart()
    }

    OnboardingFilmScene {
        id: leaving

        demo: film.outgoingDemo
        frame: film.outgoingFrame
        still: film.still
        dark: film.dark
        // Only with the frame it held: the player hands the film left and its frame over one by
        // one, and a film made before its frame came drew nothing but errors.
        active: crossFade.running && film.outgoingDemo !== "" && film.outgoingFrame !== undefined
        visible: active
    }
    OnboardingFilmScene {
        id: shown

        demo: film.demo
        frame: film.frame
        still: film.still
        dark: film.dark
    }
    ParallelAnimation {
        id: crossFade

        NumberAnimation {
            target: shown
            property: "opacity"
            from: 0
            to: 1
            duration: OnboardingFilmTheme.filmFade
            easing.type: Easing.InOutQuad
        }
        NumberAnimation {
            target: leaving
            property: "opacity"
            from: 1
            to: 0
            duration: OnboardingFilmTheme.filmFade
            easing.type: Easing.InOutQuad
        }
    }
}
