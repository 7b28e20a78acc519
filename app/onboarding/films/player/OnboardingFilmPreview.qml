// One beat of a tour film on the first-run window's background, for the pictures of every beat.
import QtQuick
import Korvane.App
import Korvane.Ui

Rectangle {
    id: root

    // An OnboardingFilmBeatPreview: the demo, its beat's frame, the colour scheme.
    required property var viewModel

    width: 672
    height: 308
    color: root.viewModel.dark ? OnboardingFilmTheme.windowFillDark : ThemeColours.windowBackground

    OnboardingFilm {
        anchors.centerIn: parent
        demo: root.viewModel.demo
        frame: root.viewModel.frame
        still: true
        title: root.viewModel.title
        dark: root.viewModel.dark
    }
}
