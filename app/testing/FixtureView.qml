// A view used only by the view harness tests: it imports the app module the way product views do,
// binds to its view model and fills itself with one colour the tests can check.
import QtQuick
import Korvane.App

Rectangle {
    required property QtObject viewModel

    width: 160
    height: 90
    color: "#2a6df4"

    Text {
        anchors.centerIn: parent
        color: "white"
        text: parent.viewModel.objectName
    }
}
