// The buttons of a QuestionDialog, its footer: standing at the right in the order they are
// written, the main action last, at the right, as this desktop's dialogs have them ("Cancel",
// then "Delete"; "Don't Keep", "Cancel", then "Keep Changes"). Each button says what it does when
// clicked, closing its dialog too. A main action that is the suggested one (highlighted: Continue,
// Keep Changes) is the dialog's default: it has the keyboard as the dialog opens, and Return
// presses it; a destructive one (Delete) is pressed only by a click or Space.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

Item {
    id: buttons

    default property alias actions: row.data
    // The last shown button: the main action; the default too when it is highlighted.
    readonly property T.Button mainButton: buttons.lastShown(row.children)
    readonly property T.Button defaultButton: mainButton && mainButton.highlighted ? mainButton
                                                                                    : null

    implicitWidth: row.implicitWidth + 2 * ThemeMetrics.spacingXl
    implicitHeight: row.implicitHeight + 2 * ThemeMetrics.spacingXl

    Keys.onReturnPressed: pressMain()
    Keys.onEnterPressed: pressMain()

    function lastShown(items) {
        let last = null
        for (let index = 0; index < items.length; ++index) {
            if (items[index].visible && items[index] instanceof T.Button)
                last = items[index]
        }
        return last
    }

    function pressMain() {
        if (defaultButton && defaultButton.enabled)
            defaultButton.clicked()
    }

    RowLayout {
        id: row

        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingXl
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.spacingM
    }
}
