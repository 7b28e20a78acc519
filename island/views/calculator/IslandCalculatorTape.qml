// The calculator's tape: one row per record, oldest at the top, kept scrolled to the newest; with
// `scrolls` off only the last five rows, at the bottom. "No History" while there is none.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: tape

    required property IslandCalculatorPageModel calculator
    property bool scrolls: true
    property real topPadding: 0
    readonly property var records: calculator.tape

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: IslandCalculatorLook.emptyPadding
        visible: tape.records.length === 0
        text: qsTr("No History")
        textFormat: Text.PlainText
        font.pixelSize: IslandCalculatorLook.emptyFont
        font.weight: Font.Medium
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.25)
    }

    ListView {
        id: list

        // Qt's unseen highlight jumps: its glide kept the window drawing.
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        anchors.fill: parent
        anchors.topMargin: tape.topPadding
        visible: tape.scrolls
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Rows gather at the bottom, the newest last.
        verticalLayoutDirection: ListView.BottomToTop
        // Bottom to top: the first row is the newest record's.
        model: tape.scrolls ? tape.calculator.newestFirst : null

        delegate: IslandCalculatorTapeRow {
            required property var row

            width: ListView.view.width
            record: row
            onUse: tape.calculator.useRecord(row.recordIndex)
            onCopy: tape.calculator.copyRecord(row.recordIndex)
        }

        // A new record brings it into sight at the bottom, gliding there on a spring of 0.2 s
        // from where the tape was scrolled to.
        readonly property string newestId: tape.records.length > 0
                                            ? tape.records[tape.records.length - 1].id : ""
        onNewestIdChanged: {
            if (newestId === "")
                return
            const from = contentY
            positionViewAtBeginning()
            const to = contentY
            if (Math.abs(to - from) < 0.5)
                return
            contentY = from
            toNewest.to = to
            toNewest.restart()
        }

        NumberAnimation {
            id: toNewest

            target: list
            property: "contentY"
            duration: ThemeMotion.spring020.duration
            easing: ThemeMotion.spring020.easing
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !tape.scrolls

        Repeater {
            model: tape.scrolls ? 0 : Math.min(5, tape.records.length)

            IslandCalculatorTapeRow {
                required property int index
                readonly property int recordIndex: tape.records.length - Math.min(5, tape.records.length) + index

                width: parent.width
                record: tape.records[recordIndex]
                onUse: tape.calculator.useRecord(recordIndex)
                onCopy: tape.calculator.copyRecord(recordIndex)
            }
        }
    }
}
