// A toast: the island model's short text (already in the interface language) in the grey capsule,
// with a little room below it. The page content places it.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: toast

    property string text
    // The widest the toast grows before its text is cut short.
    property real maximumWidth: Infinity

    implicitWidth: capsule.implicitWidth
    implicitHeight: capsule.implicitHeight + IslandChromeLook.toastBottomPadding

    IslandNoticeCapsule {
        id: capsule

        width: toast.width
        height: implicitHeight

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth,
                            toast.maximumWidth - 2 * IslandChromeLook.capsulePadding)
            text: toast.text
            textFormat: Text.PlainText
            color: ThemeColours.islandText
            font.pixelSize: IslandChromeLook.noticeFontSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            // A screen reader reads the toast as it reads the island's notices.
            Accessible.role: Accessible.StaticText
            Accessible.name: toast.text
        }
    }
}
