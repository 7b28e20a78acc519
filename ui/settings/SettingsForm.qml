// A pane or page of the settings window in the grouped style: its sections (SettingsSection, each
// with its header and footer) one under the other, 20 in from the window's edges and 20 apart,
// scrolling when they are taller than the window. Every pane and page is laid out by it, so that
// their margins agree.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ScrollView {
    id: form

    default property alias sections: column.data

    contentWidth: availableWidth
    contentHeight: column.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    clip: true

    background: Rectangle {
        color: ThemeColours.windowBackground
    }

    ColumnLayout {
        id: column

        x: ThemeMetrics.spacingXxxl
        y: ThemeMetrics.spacingXxxl
        width: form.availableWidth - 2 * ThemeMetrics.spacingXxxl
        spacing: ThemeMetrics.spacingXxxl
    }
}
