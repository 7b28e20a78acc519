// A small indeterminate progress mark, drawn over the whole of its size: the controls' own busy
// indicator keeps a padding of several pixels, which leaves nothing of a mark 12 to 16 pixels
// wide. Give it a size and, on a dark surface, a light colour.
import QtQuick
import QtQuick.Controls

BusyIndicator {
    id: spinner

    property color color: palette.text

    // Spins only while it shows: the style keeps a spinner that runs turning even where it is
    // hidden, which has its window drawn again at every frame.
    running: spinner.visible
    padding: 0
    palette.dark: spinner.color
    palette.text: spinner.color
}
