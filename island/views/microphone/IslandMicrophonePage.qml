// The island's Microphone page: the big mute button with what it means, the inputs dictation can
// record from ("Dictate With", the chosen one checked; scrolling from three inputs on), and the
// applications listening now (the first three). While it shows, the inputs are read again and the
// listening applications followed.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandMicrophonePageModel microphone: viewModel ? viewModel.microphone : null
    property IslandMicrophonePageModel held: null

    implicitWidth: 784
    implicitHeight: IslandMicrophoneTheme.pageHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Microphone")

    onMicrophoneChanged: {
        if (held)
            held.shown(false)
        held = microphone
        if (held)
            held.shown(true)
    }
    Component.onCompleted: {
        if (!held && microphone) {
            held = microphone
            held.shown(true)
        }
    }
    Component.onDestruction: if (held) held.shown(false)

    Row {
        anchors.fill: parent
        visible: page.microphone !== null
        spacing: IslandMicrophoneTheme.columnGap

        // The mute control.
        Item {
            width: IslandMicrophoneTheme.muteColumn
            height: parent.height

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * IslandMicrophoneTheme.columnPadding
                spacing: IslandMicrophoneTheme.muteStackGap

                IslandButton {
                    id: muteButton

                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: IslandButtonStyle.Tool
                    HoverToolTip {
                        control: muteButton
                        hovering: muteButton.hovered
                        text: page.microphone ? page.microphone.muteHelp : ""
                        delay: 0
                    }
                    Accessible.name: page.microphone ? page.microphone.muteHelp : ""
                    onClicked: page.microphone.toggleMute()

                    contentItem: Rectangle {
                        implicitWidth: IslandMicrophoneTheme.muteButton
                        implicitHeight: IslandMicrophoneTheme.muteButton
                        radius: width / 2
                        color: page.microphone && page.microphone.muted
                               ? ThemeColours.microphoneMutedRed : IslandMicrophoneTheme.muteRest

                        IslandSymbol {
                            anchors.centerIn: parent
                            symbol: page.microphone ? page.microphone.muteSymbol : "mic.fill"
                            size: IslandMicrophoneTheme.muteSymbol
                            weight: Font.DemiBold
                            color: page.microphone && page.microphone.muted ? ThemeColours.islandFill
                                                                            : ThemeColours.islandText
                        }
                    }
                }
                Column {
                    width: parent.width
                    spacing: IslandMicrophoneTheme.captionGap

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.microphone ? page.microphone.title : ""
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: IslandMicrophoneTheme.captionTitleFont
                        font.weight: Font.DemiBold
                        color: page.microphone && page.microphone.muted
                               ? ThemeColours.microphoneMutedRed : ThemeColours.islandText
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: page.microphone ? page.microphone.caption : ""
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        font.pixelSize: IslandMicrophoneTheme.captionFont
                        color: IslandMicrophoneTheme.captionText
                    }
                }
            }
        }

        // "Dictate With".
        Column {
            id: dictateWith

            width: parent.width - IslandMicrophoneTheme.muteColumn - IslandMicrophoneTheme.listeningColumn
                   - 2 * IslandMicrophoneTheme.columnGap
            height: parent.height
            padding: IslandMicrophoneTheme.columnPadding
            spacing: IslandMicrophoneTheme.listGap

            IslandPanelTitle {
                text: qsTr("Dictate With")
            }
            Flickable {
                id: devicesScroller

                width: dictateWith.width - 2 * IslandMicrophoneTheme.columnPadding
                height: Math.min(rows.implicitHeight,
                                 dictateWith.height - y - IslandMicrophoneTheme.columnPadding)
                contentHeight: rows.implicitHeight
                interactive: page.microphone !== null && page.microphone.devicesScroll
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: rows

                    width: devicesScroller.width
                    spacing: IslandMicrophoneTheme.rowGap

                    Repeater {
                        model: page.microphone ? page.microphone.devices : []

                        IslandButton {
                            id: device

                            required property var modelData

                            width: rows.width
                            kind: IslandButtonStyle.Rounded
                            cornerRadius: IslandMicrophoneTheme.rowRadius
                            Accessible.name: modelData.title
                            Accessible.selected: modelData.chosen
                            onClicked: page.microphone.select(modelData.uid)

                            contentItem: Rectangle {
                                implicitHeight: IslandMicrophoneTheme.rowHeight
                                radius: IslandMicrophoneTheme.rowRadius
                                color: device.modelData.chosen ? IslandMicrophoneTheme.rowChosenFill
                                                               : "transparent"

                                SymbolIcon {
                                    id: mark

                                    x: IslandMicrophoneTheme.rowPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: IslandMicrophoneTheme.rowMarkWidth
                                    symbol: device.modelData.chosen ? "checkmark" : "mic"
                                    size: IslandMicrophoneTheme.rowMark
                                    weight: Font.Bold
                                    color: device.modelData.chosen ? ThemeColours.islandText
                                                                   : IslandMicrophoneTheme.rowMarkRest
                                    Accessible.ignored: true
                                }
                                Text {
                                    anchors.left: mark.right
                                    anchors.leftMargin: IslandMicrophoneTheme.rowMarkGap
                                    anchors.right: parent.right
                                    anchors.rightMargin: IslandMicrophoneTheme.rowPadding
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: device.modelData.title
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    elide: Text.ElideMiddle
                                    font.pixelSize: IslandMicrophoneTheme.rowFont
                                    font.weight: device.modelData.chosen ? Font.DemiBold : Font.Normal
                                    color: device.modelData.chosen ? ThemeColours.islandText
                                                                   : IslandMicrophoneTheme.rowNameRest
                                }
                            }
                        }
                    }
                }
            }
        }

        // "Listening Now".
        Column {
            id: listening

            width: IslandMicrophoneTheme.listeningColumn
            height: parent.height
            padding: IslandMicrophoneTheme.columnPadding
            spacing: IslandMicrophoneTheme.listeningGap

            IslandPanelTitle {
                text: qsTr("Listening Now")
            }
            Item {
                width: listening.width - 2 * IslandMicrophoneTheme.columnPadding
                height: listening.height - y - IslandMicrophoneTheme.columnPadding
                visible: page.microphone !== null && page.microphone.listening.length === 0

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    text: qsTr("No app is using a microphone")
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    font.pixelSize: IslandMicrophoneTheme.emptyFont
                    color: IslandMicrophoneTheme.emptyText
                }
            }
            Repeater {
                model: page.microphone ? page.microphone.listening : []

                Item {
                    id: app

                    required property var modelData

                    width: listening.width - 2 * IslandMicrophoneTheme.columnPadding
                    height: IslandMicrophoneTheme.appIcon
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.name

                    // Every row keeps the icon's place, so that the names line up: an
                    // application without an icon shows a plain window symbol in it.
                    Item {
                        id: icon

                        anchors.verticalCenter: parent.verticalCenter
                        width: IslandMicrophoneTheme.appIcon
                        height: IslandMicrophoneTheme.appIcon
                        Accessible.ignored: true

                        Image {
                            anchors.fill: parent
                            visible: app.modelData.icon.toString() !== ""
                            source: app.modelData.icon
                            sourceSize.width: 2 * IslandMicrophoneTheme.appIcon
                            sourceSize.height: 2 * IslandMicrophoneTheme.appIcon
                            smooth: true
                            mipmap: true
                            asynchronous: true
                        }
                        SymbolIcon {
                            anchors.centerIn: parent
                            visible: app.modelData.icon.toString() === ""
                            symbol: "macwindow"
                            size: IslandMicrophoneTheme.appIcon - 4
                            color: IslandMicrophoneTheme.emptyText
                        }
                    }
                    Text {
                        anchors.left: icon.right
                        anchors.leftMargin: IslandMicrophoneTheme.appGap
                        anchors.right: dot.left
                        anchors.rightMargin: IslandMicrophoneTheme.appGap
                        anchors.verticalCenter: parent.verticalCenter
                        text: app.modelData.name
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font.pixelSize: IslandMicrophoneTheme.appFont
                        font.weight: Font.Medium
                        color: ThemeColours.islandText
                        Accessible.ignored: true
                    }
                    Rectangle {
                        id: dot

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: IslandMicrophoneTheme.dot
                        height: IslandMicrophoneTheme.dot
                        radius: width / 2
                        color: page.microphone && page.microphone.muted ? IslandMicrophoneTheme.dotMuted
                                                                        : IslandMicrophoneTheme.dotHeard
                    }
                }
            }
        }
    }
}
