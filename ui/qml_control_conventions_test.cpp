// How the views' controls read to assistive tools, checked over every QML file of the source tree
// as ui/qml_conventions_test.cpp checks their looks and names: a control that is turned off stays
// on the accessibility bus, where it reads as dimmed, and a control presses once for a screen
// reader. Test fixtures (files under a testing/ folder) are exempt.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ui/testing/qml_objects.h"
#include "ui/testing/source_tree.h"

namespace korvane::ui {
namespace {

namespace fs = std::filesystem;
using testing::Components;
using testing::QmlObject;

bool exempt(const fs::path& file) {
    for (const auto& part : file) {
        if (part == "testing")
            return true;
    }
    return false;
}

// The tree's QML files, parsed, with the components they make.
struct Tree {
    std::map<fs::path, std::vector<QmlObject>> files;  // by path; a case's by its name
    Components components;
};

void addFile(Tree& tree, const fs::path& file, std::vector<QmlObject> objects) {
    testing::addComponents(tree.components, file.stem().string(), objects);
    tree.files[file] = std::move(objects);
}

// Every QML file of the tree.
Tree sourceTree() {
    Tree tree;
    for (const auto& file : testing::sourceFiles(KORVANE_SOURCE_DIR, {".qml"}, exempt))
        addFile(tree, file, testing::qmlObjects(testing::fileContents(file)));
    return tree;
}

// ---- Controls stay on the bus while turned off: a disabled control reads as dimmed there
// (ui/accessibility/disabled_control_accessibility.h). Left out of the tree while disabled, as
// the views did while Qt Quick described it as enabled, it was never known to be there: Add
// Model's Save, the Clipboard's "Clear History…" with no clips, the Quick Controls' Dictate. A text
// field, whose text a reader reads, is not described so and may still leave.

// The controls of `objects` that leave the bus while they are turned off: "line: Type".
std::vector<std::string> controlsLeavingWhileOff(const std::vector<QmlObject>& objects,
                                                 const Tree& tree) {
    static const std::regex leaves(R"(Accessible\.ignored\s*:\s*!\s*(\w+\.)?enabled\b)");
    static const std::set<std::string> fields = {"TextField", "TextInput", "TextArea", "TextEdit"};
    std::vector<std::string> found;
    for (const QmlObject& object : objects) {
        std::string qtType = tree.components.qtTypeOf(object.type);
        if (qtType.starts_with("T."))
            qtType.erase(0, 2);
        if (fields.contains(qtType) ||
            !testing::matches(object.own, leaves, {"Accessible.ignored"}))
            continue;
        found.push_back(std::to_string(object.line) + ": " + object.type +
                        ": a control left out of the accessibility bus while it is turned off, "
                        "where it reads as dimmed");
    }
    return found;
}

TEST(QmlControlConventionsTest, ControlsStayOnTheBusWhileTurnedOff) {
    const Tree tree = sourceTree();
    for (const auto& [file, objects] : tree.files) {
        for (const std::string& control : controlsLeavingWhileOff(objects, tree))
            ADD_FAILURE() << fs::relative(file, KORVANE_SOURCE_DIR).string() << ":" << control;
    }
}

TEST(QmlControlConventionsTest, ControlsLeavingTheBusWhileTurnedOffAreFound) {
    const Tree tree;
    const struct {
        const char* name;
        const char* qml;
        std::size_t leaving;
    } cases[] = {
        {"a button that leaves", "Item {\n Button { Accessible.ignored: !enabled }\n}", 1},
        {"a button that leaves by its id",
         "Item {\n T.Button {\n id: b\n Accessible.ignored: !b.enabled\n }\n}", 1},
        {"a button that stays", "Item {\n Button { enabled: false }\n}", 0},
        {"a part kept from assistive tools", "Item {\n Image { Accessible.ignored: true }\n}", 0},
        {"a text field", "Item {\n TextField { Accessible.ignored: !enabled }\n}", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controlsLeavingWhileOff(testing::qmlObjects(c.qml), tree).size(), c.leaving)
            << c.name;
}

// ---- A control whose own component presses it for assistive tools (an IslandButton clicks
// itself) takes no press of its own: Qt runs both, so a screen reader's press of the Stopwatch
// started and paused it again, and Focus came on and went off. A further action is a
// NamedAction inside the control.

// The controls of `objects` pressed twice by a screen reader: "line: Type".
std::vector<std::string> controlsPressedTwice(const std::vector<QmlObject>& objects,
                                              const Tree& tree) {
    std::vector<std::string> found;
    for (const QmlObject& object : objects) {
        if (!testing::sets(object, "Accessible.onPressAction") ||
            !tree.components.presses(object.type))
            continue;
        found.push_back(std::to_string(object.line) + ": " + object.type +
                        ": a press of its own beside the one its component makes, which a "
                        "screen reader's press runs twice");
    }
    return found;
}

TEST(QmlControlConventionsTest, AControlPressesOnceForAScreenReader) {
    const Tree tree = sourceTree();
    for (const auto& [file, objects] : tree.files) {
        for (const std::string& control : controlsPressedTwice(objects, tree))
            ADD_FAILURE() << fs::relative(file, KORVANE_SOURCE_DIR).string() << ":" << control;
    }
}

TEST(QmlControlConventionsTest, ControlsPressedTwiceAreFound) {
    Tree tree;
    addFile(tree, "PressedButton.qml",
            testing::qmlObjects("T.AbstractButton {\n Accessible.onPressAction: clicked()\n}"));
    const struct {
        const char* name;
        const char* qml;
        std::size_t twice;
    } cases[] = {
        {"a use that presses again", "Item {\n PressedButton { Accessible.onPressAction: go() }\n}",
         1},
        {"a use that clicks", "Item {\n PressedButton { onClicked: go() }\n}", 0},
        {"a Qt button's one press", "Item {\n Button { Accessible.onPressAction: go() }\n}", 0},
        {"a further action inside it",
         "Item {\n PressedButton {\n Item { Accessible.onPressAction: open() }\n }\n}", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controlsPressedTwice(testing::qmlObjects(c.qml), tree).size(), c.twice)
            << c.name;
}

}  // namespace
}  // namespace korvane::ui
