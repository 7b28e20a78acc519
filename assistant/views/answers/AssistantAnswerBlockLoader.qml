// The place of one block of an answer (AssistantAnswerView): the loader that shows the block with
// the component of its kind, which reads the block from here.
import QtQuick

Loader {
    // The block as the answer's view model gives it.
    required property var modelData
}
