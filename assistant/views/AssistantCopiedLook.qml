// The label of a copy button as it copies: "doc.on.doc" (and `idleText`), or "checkmark" (and
// `copiedText`) while `copied`. The two looks cross-fade, the copied one coming in on the spring of
// 0.15 s and the plain one coming back on that of 0.2 s, and the label's width moves with them
// ("Copy" to "Copied"). Without texts it is the symbol alone. It takes no input of its own.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Ui

Item {
    id: look

    property bool copied: false
    property string idleText
    property string copiedText
    property real symbolSize: ThemeType.fontCaption
    property int symbolWeight: Font.Normal
    property real textSize: ThemeType.fontCaption
    property color color: ThemeColours.textPrimary
    // How far the copied look has come in: 0 the plain look, 1 the copied one.
    property real shown: 0

    implicitWidth: plain.implicitWidth + (done.implicitWidth - plain.implicitWidth) * shown
    implicitHeight: Math.max(plain.implicitHeight, done.implicitHeight)

    component Look: Row {
        id: row

        property string symbol
        property string text
        // Whether it is the look of the state now, the one it fades in for.
        property bool current

        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        spacing: ThemeMetrics.spacingXs
        visible: opacity > 0
        enabled: current

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: row.symbol
            size: look.symbolSize
            weight: look.symbolWeight
            color: look.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.text !== ""
            text: row.text
            textFormat: Text.PlainText
            font.pixelSize: look.textSize
            font.weight: Font.Medium
            color: look.color
            maximumLineCount: 1
        }
    }

    Look {
        id: plain

        objectName: "plainLook"
        symbol: "doc.on.doc"
        text: look.idleText
        current: !look.copied
        opacity: 1 - look.shown
    }
    Look {
        id: done

        objectName: "copiedLook"
        symbol: "checkmark"
        text: look.copiedText
        current: look.copied
        opacity: look.shown
    }

    states: State {
        name: "copied"
        when: look.copied

        PropertyChanges {
            target: look
            shown: 1
        }
    }
    transitions: [
        Transition {
            to: "copied"

            NumberAnimation {
                property: "shown"
                duration: ThemeMotion.spring015.duration
                easing: ThemeMotion.spring015.easing
            }
        },
        Transition {
            from: "copied"

            NumberAnimation {
                property: "shown"
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }
        }
    ]
}
