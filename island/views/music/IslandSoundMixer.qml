// The Music page's sound mixer: "SOUND MIXER" over the System row (the desktop's output volume)
// and, under a hairline, the Music row (the player's volume, its label after the player's
// icon), each a label, a speaker, a bar in the artwork's accent and the percentage; a row without
// its output or player is dimmed at 0 %.
// `mixer` is the page's IslandSoundMixerModel, `accent` the bars' tint.
import QtQuick
import Korvane.Island
import Korvane.Ui

Column {
    id: soundMixer

    required property IslandSoundMixerModel mixer
    property color accent: ThemeColours.islandText

    spacing: IslandMusicTheme.mixerGap

    Component.onCompleted: soundMixer.mixer.setShown(true)
    Component.onDestruction: soundMixer.mixer.setShown(false)

    IslandPanelTitle {
        text: qsTr("Sound Mixer")
    }

    component MixerRow: Row {
        id: row

        property string label
        // The row's icon file; empty: none, the label starts at the row's leading edge.
        property url icon
        property bool rowEnabled
        property real value
        property string percent
        property color tint
        signal moved(real value)

        height: IslandMusicTheme.mixerRow
        spacing: IslandMusicTheme.mixerRowGap
        opacity: rowEnabled ? 1 : 0.4

        Row {
            anchors.verticalCenter: parent.verticalCenter
            width: IslandMusicTheme.mixerLabelWidth
            spacing: IslandMusicTheme.mixerIconGap

            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: String(row.icon) !== ""
                width: IslandMusicTheme.mixerIcon
                height: IslandMusicTheme.mixerIcon
                source: row.icon
                sourceSize.width: 2 * IslandMusicTheme.mixerIcon
                sourceSize.height: 2 * IslandMusicTheme.mixerIcon
                asynchronous: true
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.label
                textFormat: Text.PlainText
                font.pixelSize: IslandMusicTheme.mixerLabelFont
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                Accessible.ignored: true
            }
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "speaker.wave.2.fill"
            size: IslandMusicTheme.mixerSpeaker
            color: ThemeColours.islandTextSecondary
            Accessible.ignored: true
        }
        IslandDragBar {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - IslandMusicTheme.mixerLabelWidth - IslandMusicTheme.mixerSpeaker -
                   IslandMusicTheme.mixerPercentWidth - 3 * row.spacing
            height: IslandControlsTheme.dragBarVolume
            value: row.value
            tint: row.tint
            interactive: row.rowEnabled
            label: row.label
            onChangeRequested: fraction => row.moved(fraction)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: IslandMusicTheme.mixerPercentWidth
            horizontalAlignment: Text.AlignRight
            text: row.percent
            textFormat: Text.PlainText
            font.pixelSize: IslandMusicTheme.mixerPercentFont
            font.weight: Font.Medium
            color: ThemeColours.islandTextSecondary
        }
    }

    MixerRow {
        width: soundMixer.width
        tint: soundMixer.accent
        label: qsTr("System")
        rowEnabled: soundMixer.mixer.systemEnabled
        value: soundMixer.mixer.systemVolume
        percent: soundMixer.mixer.systemPercent
        onMoved: value => soundMixer.mixer.setSystemVolume(value)
    }
    Rectangle {
        width: soundMixer.width
        height: 1
        color: IslandMusicTheme.mixerHairline
    }
    MixerRow {
        width: soundMixer.width
        tint: soundMixer.accent
        label: qsTr("Music")
        icon: soundMixer.mixer.musicIcon
        rowEnabled: soundMixer.mixer.musicEnabled
        value: soundMixer.mixer.musicVolume
        percent: soundMixer.mixer.musicPercent
        onMoved: value => soundMixer.mixer.setMusicVolume(value)
    }
}
