// The island film's caption under the island: the tour stop's title and symbol on a dark capsule.
// Each new stop replaces it: the old caption fades out rising 4 points while the new one fades in
// from 4 points up, with the films' beat spring; still, it is simply replaced.
import QtQuick
import Korvane.App
import Korvane.Ui

Item {
    id: caption

    // The island film's OnboardingFilmFrame: its caption and captionSymbol (none between stops).
    property var frame
    property bool still: false

    // Set from the frame when it changes, not bound: the change needs the caption it replaces.
    property string shownTitle: ""
    property string shownSymbol: ""
    property string leavingTitle: ""
    property string leavingSymbol: ""

    implicitWidth: shown.width
    implicitHeight: shown.height
    visible: caption.shownTitle !== "" || swap.running

    Component.onCompleted: {
        caption.shownTitle = caption.frame.caption
        caption.shownSymbol = caption.frame.captionSymbol
    }
    onFrameChanged: {
        if (caption.frame.caption === caption.shownTitle)
            return
        caption.leavingTitle = caption.shownTitle
        caption.leavingSymbol = caption.shownSymbol
        caption.shownTitle = caption.frame.caption
        caption.shownSymbol = caption.frame.captionSymbol
        if (!caption.still)
            swap.restart()
    }

    component Capsule: Rectangle {
        id: capsule

        property string title
        property string symbol

        anchors.horizontalCenter: parent.horizontalCenter
        visible: capsule.title !== ""
        width: label.implicitWidth + 2 * OnboardingFilmTheme.captionSide
        height: label.implicitHeight + 2 * OnboardingFilmTheme.captionVertical
        radius: height / 2
        color: OnboardingFilmTheme.captionFill

        Row {
            id: label

            anchors.centerIn: parent
            spacing: OnboardingFilmTheme.badgeSpacing

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: capsule.symbol
                size: OnboardingFilmTheme.captionFont
                weight: Font.DemiBold
                color: OnboardingFilmTheme.islandInk
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: capsule.title
                textFormat: Text.PlainText
                font.pixelSize: OnboardingFilmTheme.captionFont
                font.weight: Font.DemiBold
                color: OnboardingFilmTheme.islandInk
            }
        }
    }

    Capsule {
        id: leaving

        title: caption.leavingTitle
        symbol: caption.leavingSymbol
        opacity: 0
    }
    Capsule {
        id: shown

        title: caption.shownTitle
        symbol: caption.shownSymbol
    }
    ParallelAnimation {
        id: swap

        NumberAnimation {
            target: shown
            property: "opacity"
            from: 0
            to: 1
            duration: ThemeMotion.filmBeatSpring.duration
        }
        NumberAnimation {
            target: shown
            property: "y"
            from: -OnboardingFilmTheme.captionShift
            to: 0
            duration: ThemeMotion.filmBeatSpring.duration
            easing: ThemeMotion.filmBeatSpring.easing
        }
        NumberAnimation {
            target: leaving
            property: "opacity"
            from: 1
            to: 0
            duration: ThemeMotion.filmBeatSpring.duration
        }
        NumberAnimation {
            target: leaving
            property: "y"
            from: 0
            to: -OnboardingFilmTheme.captionShift
            duration: ThemeMotion.filmBeatSpring.duration
            easing: ThemeMotion.filmBeatSpring.easing
        }
    }
}
