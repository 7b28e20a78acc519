// What a text field says at once when it refused or cut an input past its bound (TextBound):
// the field's refusal in the tips' look, by the field's cursor, for as long as the refusal holds
// (until the next change that fits, or until the field loses the keyboard) and the field shows.
// It stands by the cursor, not the field: a text area grown by a long paste reaches far past the
// screen, and the cursor is where the user looks. A field that shows only some of its lines keeps
// its cursor past its edge after such a paste: the tip then stands at the field's nearest edge.
// The bound makes it on the first refusal; views never declare it.
import QtQuick
import Korvane.Ui

HoverToolTip {
    id: boundTip

    required property Item field
    required property TextBound bound

    // The cursor's place in the field, which the tip stands over (or under, at the screen's top).
    readonly property Item cursorMark: Item {
        readonly property rect cursor: boundTip.cursorOf(boundTip.field)

        parent: boundTip.field
        x: Math.max(0, Math.min(cursor.x, boundTip.field.width - width))
        y: Math.max(0, Math.min(cursor.y, boundTip.field.height - height))
        width: Math.max(1, Math.min(cursor.width, boundTip.field.width))
        height: Math.max(1, Math.min(cursor.height, boundTip.field.height))
    }

    // Every bound field is a text input or edit, which have a cursor rectangle; the Item type
    // the field is declared as does not name it.
    function cursorOf(item) {
        return item.cursorRectangle ?? Qt.rect(0, 0, item.width, item.height)
    }

    control: cursorMark
    hovering: bound.refused && field.visible
    text: bound.refusal
    delay: 0
}
