// The pager under a History list: back, "first–last of total", forward.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: pager

    property string text
    property bool canGoBack
    property bool canGoForward

    signal back()
    signal forward()

    Layout.fillWidth: true
    Layout.topMargin: ThemeMetrics.spacingXxs
    Layout.bottomMargin: ThemeMetrics.spacingXxs

    ToolButton {
        flat: true
        enabled: pager.canGoBack
        Accessible.name: qsTr("Previous Page")
        Accessible.onPressAction: pager.back()
        onClicked: pager.back()

        contentItem: SymbolIcon {
            symbol: "chevron.left"
            size: 11
            weight: Font.DemiBold
            color: parent.enabled ? ThemeColours.textPrimary : ThemeColours.textQuaternary
        }
    }
    Item {
        Layout.fillWidth: true
    }
    Text {
        text: pager.text
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
    }
    Item {
        Layout.fillWidth: true
    }
    ToolButton {
        flat: true
        enabled: pager.canGoForward
        Accessible.name: qsTr("Next Page")
        Accessible.onPressAction: pager.forward()
        onClicked: pager.forward()

        contentItem: SymbolIcon {
            symbol: "chevron.right"
            size: 11
            weight: Font.DemiBold
            color: parent.enabled ? ThemeColours.textPrimary : ThemeColours.textQuaternary
        }
    }
}
