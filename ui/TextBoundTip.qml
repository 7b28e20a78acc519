// What a text field says at once when it refused or cut an input past its bound (TextBound):
// the field's refusal in the tips' look, over the field, for as long as the refusal holds (until
// the next change that fits, or until the field loses the keyboard) and the field shows. The
// bound makes it on the first refusal; views never declare it.
import QtQuick
import Korvane.Ui

HoverToolTip {
    required property Item field
    required property TextBound bound

    control: field
    hovering: bound.refused && field.visible
    text: bound.refusal
    delay: 0
}
