// The island's Home page: the grid of the widgets on Home, or the editor while the island edits
// Home. The page's model comes from the island content's view model (or a preview's).
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    property var viewModel
    readonly property IslandHomePageModel home: viewModel ? viewModel.home : null

    implicitWidth: 784
    implicitHeight: 264
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Home")

    readonly property bool editing: home !== null && home.editing

    // As editing starts or ends, the view going leaves at once (so that only one of them is ever
    // shown, to the pointer and to accessibility) and the one coming fades in on a spring of 0.2 s.
    // The grid and the editor cross-fade on the page's spring, each taking no input while it
    // fades out.
    IslandHomeGrid {
        anchors.fill: parent
        visible: page.home !== null && opacity > 0
        enabled: !page.editing
        opacity: page.editing ? 0 : 1
        home: page.home

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }
        }
    }

    // The editor is made the first time Home is edited and kept from then on: most opens of Home
    // never edit it, and its board and shelf of every widget cost as much to make as the grid.
    // It is loaded by its file, its model handed to it as it is made, so that its types are
    // compiled then too and not with the page.
    property bool edited: false
    onEditingChanged: if (editing) edited = true

    function makeEditor() {
        if (editorPlace.active && editorPlace.status === Loader.Null)
            editorPlace.setSource("IslandHomeEditor.qml",
                                  {"editor": page.home ? page.home.editor : null})
    }

    Loader {
        id: editorPlace

        anchors.fill: parent
        active: page.editing || page.edited
        visible: opacity > 0
        enabled: page.editing
        opacity: page.editing ? 1 : 0
        onActiveChanged: page.makeEditor()
        Component.onCompleted: page.makeEditor()

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }
        }
    }

    Binding {
        target: editorPlace.item
        property: "editor"
        value: page.home ? page.home.editor : null
        when: editorPlace.item !== null
    }
}
