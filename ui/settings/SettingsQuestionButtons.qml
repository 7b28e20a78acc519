// The buttons of a settings question (SettingsQuestion's footer), on the question's own face: the
// platform's order by each button's role.
import QtQuick
import QtQuick.Controls

DialogButtonBox {
    padding: ThemeMetrics.spacingXl
    spacing: ThemeMetrics.spacingM
    background: null
}
