// An answer in a film: one skeleton line per width, 5 points high, 3 points below the row above.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified
// names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Column {
    id: answer

    property var widths: []
    property color tint: OnboardingFilmTheme.islandInk

    topPadding: OnboardingFilmTheme.answerTop
    spacing: OnboardingFilmTheme.answerSpacing

    Repeater {
        model: answer.widths

        OnboardingSkeletonLine {
            required property real modelData

            width: modelData
            height: 5
            tint: answer.tint
            fade: OnboardingFilmTheme.answerOpacity
        }
    }
}
