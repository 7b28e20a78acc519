// The warning that a permission is missing.
import Korvane.Ui

SettingsAttention {
    text: qsTr("Needs Access")
}
