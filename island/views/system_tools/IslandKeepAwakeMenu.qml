// The keep-awake menu, from an IslandKeepAwakeViewModel: a 330 x 122 card under or over the
// keep-awake button with the title, the time left of a session with an end and the settings
// entry; the five timed lengths side by side; "Until Stopped" and the Stay Active switch. A length
// closes the menu and keeps the computer awake that long; the switch changes in place.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandToolPopOut {
    id: menu

    // An IslandKeepAwakeViewModel.
    required property var keepAwake

    tool: menu.keepAwake

    card: Column {
        spacing: ThemeMetrics.spacingM

        Item {
            width: parent.width
            height: 15

            IslandPanelTitle {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Keep Awake")
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: -ThemeMetrics.spacingXs
                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.spacingS

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: menu.keepAwake.menuTimeText
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.DemiBold
                    color: ThemeColours.keepAwakeAmber
                }
                IslandMenuSettingsButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: menu.keepAwake.settingsShown
                    title: menu.keepAwake.settingsTitle
                    onClicked: menu.keepAwake.openKeepAwakeSettings()
                }
            }
        }

        Row {
            id: lengths

            width: parent.width
            spacing: ThemeMetrics.spacingS

            Repeater {
                // The five timed lengths; "Until Stopped" stands on the row below.
                model: 5

                IslandMenuChoice {
                    required property int index
                    readonly property var choice: menu.keepAwake.choices[index]

                    width: (lengths.width - 4 * lengths.spacing) / 5
                    title: choice.title
                    selected: choice.active
                    tint: ThemeColours.keepAwakeAmber
                    onClicked: menu.keepAwake.choose(index)
                }
            }
        }

        Row {
            id: last

            width: parent.width
            spacing: ThemeMetrics.spacingS

            IslandMenuChoice {
                readonly property var choice: menu.keepAwake.choices[5]

                width: last.width - stayActive.width - last.spacing
                title: choice.title
                symbol: choice.symbol
                selected: choice.active
                tint: ThemeColours.keepAwakeAmber
                onClicked: menu.keepAwake.choose(5)
            }

            IslandButton {
                id: stayActive

                kind: IslandButtonStyle.Rounded
                cornerRadius: ThemeMetrics.radiusTile
                HoverToolTip {
                    control: stayActive
                    hovering: stayActive.hovered
                    text: menu.keepAwake.stayActiveHelp
                    delay: 500
                }
                Accessible.name: qsTr("Stay Active")
                Accessible.description: menu.keepAwake.stayActiveValue
                Accessible.checkable: true
                Accessible.checked: menu.keepAwake.staysActive
                onClicked: menu.keepAwake.flipStayActive()

                contentItem: Rectangle {
                    implicitWidth: switchLabel.implicitWidth + 20
                    implicitHeight: 32
                    radius: ThemeMetrics.radiusTile
                    color: menu.keepAwake.staysActive ? ThemeColours.islandText
                                                      : ThemeColours.withAlpha(ThemeColours.islandText, 0.09)

                    Row {
                        id: switchLabel

                        anchors.centerIn: parent
                        spacing: ThemeMetrics.islandToolMenuLabelGap

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: width / 2
                            color: menu.keepAwake.staysActive ? ThemeColours.presenceGreen : "transparent"
                            border.width: 1.5
                            border.color: ThemeColours.withAlpha(ThemeColours.islandText,
                                                          menu.keepAwake.staysActive ? 0 : 0.7)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Stay Active")
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            font.weight: Font.DemiBold
                            color: menu.keepAwake.staysActive ? ThemeColours.islandFill : ThemeColours.islandText
                            maximumLineCount: 1
                        }
                    }
                }
            }
        }
    }
}
