// What a text field says at once when it refused or cut an input past its bound (TextBound):
// the field's refusal in the tips' look, by the field's cursor, for as long as the refusal holds
// (a few seconds, until the next change that fits, or until the field loses the keyboard) and
// the field shows: in its window while that is open, and inside the views it is scrolled in. It
// goes with the field's window (a sheet closed with the tip up had left it over the next one and
// on the accessibility bus) and moves with the field as a view scrolls it or a layout moves it.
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

    // The field's place: its own and every item's above it, which a scroll or a layout moves.
    // Read only while the refusal holds, so that a field that once refused costs nothing later.
    readonly property var fieldPlace: bound.refused ? placeOf(field) : []
    // Whether the field stands inside every view it is scrolled in, however little of it.
    readonly property bool fieldInView: {
        void fieldPlace
        for (let view = field.parent; view; view = view.parent) {
            if (!(view instanceof Flickable) || !view.clip)
                continue
            const shown = field.mapToItem(view, 0, 0, field.width, field.height)
            if (shown.y + shown.height <= 0 || shown.y >= view.height
                    || shown.x + shown.width <= 0 || shown.x >= view.width)
                return false
        }
        return true
    }

    function placeOf(item) {
        const place = []
        for (let part = item; part; part = part.parent)
            place.push(part.x, part.y)
        return place
    }

    control: cursorMark
    hovering: bound.refused && field.visible && fieldInView && field.Window.window !== null
              && field.Window.window.visible
    placeKey: fieldPlace
    text: bound.refusal
    delay: 0
}
