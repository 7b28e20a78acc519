// The conventions every view of the program keeps, checked over every QML file of the source tree:
// colours, font sizes, spacing and radii come from the theme, user-facing texts go through qsTr,
// every interactive control has an accessible name, every text field names its bound, a list
// without a highlight lets the unseen one jump, and an item that fades out takes no input on its
// way. Test fixtures (files under a testing/ folder) and the theme's own files (ui/theme/) are
// exempt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/testing/qml_objects.h"
#include "ui/testing/source_tree.h"

namespace korvane::ui {
namespace qml_conventions {

namespace fs = std::filesystem;
using testing::addComponents;
using testing::Components;
using testing::ignoredForAssistiveTools;
using testing::matches;
using testing::QmlObject;
using testing::qmlObjects;
using testing::sets;

struct Rule {
    const char* what;
    std::regex pattern;
    std::vector<std::string_view> needles;  // see matches()
};

// One pattern per convention, matched against a line with its comment removed.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> list = {
        {"a colour written in the view instead of a theme colour",
         std::regex(
             R"re("#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|hsla|hsva|lighter|darker|tint)\(|[cC]olor\s*:\s*"(?!transparent")[a-z]+")re"),
         {"\"#", "Qt.", "olor"}},
        {"a font size written in the view instead of a theme size",
         std::regex(R"re(font\.(pixelSize|pointSize)\s*:[^/]*[^\w.][1-9])re"),
         {"font."}},
        {"a spacing, margin or padding written in the view instead of a step of the theme's scale",
         std::regex(R"re(\b(\w*[sS]pacing|\w*[mM]argins?|\w*[pP]adding)\s*:[^/]*[^\w.][1-9])re"),
         {"pacing", "argin", "adding"}},
        {"a corner radius written in the view instead of a theme radius",
         std::regex(R"re(\bradius\s*:[^/]*[^\w.][1-9])re"),
         {"radius"}},
        {"a user-facing text not passed through qsTr",
         std::regex(
             R"re(\b(text|title|placeholderText|ToolTip\.text|Accessible\.name|Accessible\.description)\s*:\s*"([^"\\]|\\.)*[A-Za-z]([^"\\]|\\.)*")re"),
         {"text", "Text", "title", "Accessible."}},
        {"Qt's tooltip, attached or made, drawn in the palette's yellow, instead of HoverToolTip",
         std::regex(R"re(\bToolTip\.(text|visible|delay|timeout)\s*:|(^|[^.\w])ToolTip\s*\{)re"),
         {"ToolTip"}},
        {"a dialog or button box of Qt's controls instead of QuestionDialog, whose buttons stand "
         "with the main action last",
         std::regex(R"re(^\s*(footer\s*:\s*)?(Dialog|DialogButtonBox)\s*\{)re"),
         {"Dialog"}},
        // Under the software renderer an animator asks its window for the next frame as soon as
        // one is drawn: hundreds a second, or without pause where frames are drawn at once. The
        // styles' busy indicators turn on one; ProgressSpinner turns on the animation clock.
        {"an animator, which draws faster than the display (animate the property instead)",
         std::regex(R"re(\b(Opacity|Rotation|Scale|X|Y|Uniform)Animator\b)re"),
         {"Animator"}},
        {"a style's busy indicator in place of ProgressSpinner",
         std::regex(R"re((^|[^.\w])BusyIndicator\s*\{)re"),
         {"BusyIndicator"}},
    };
    return list;
}

// The line without a trailing // comment and without \uXXXX escapes (whose letters are no text).
std::string codeOf(const std::string& line) {
    std::string code = line;
    bool inString = false;
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        if (code[i] == '\\') {
            ++i;
            continue;
        }
        if (code[i] == '"')
            inString = !inString;
        if (!inString && code[i] == '/' && code[i + 1] == '/') {
            code.resize(i);
            break;
        }
    }
    static const std::regex escape(R"(\\u[0-9A-Fa-f]{4})");
    return code.find("\\u") == std::string::npos ? code : std::regex_replace(code, escape, "");
}

bool exempt(const fs::path& file) {
    fs::path previous;
    for (const auto& part : file) {
        if (part == "testing" || (previous == "ui" && part == "theme"))
            return true;
        previous = part;
    }
    return false;
}

std::vector<std::string> violations(const fs::path& file, const fs::path& root) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = codeOf(line);
        for (const auto& rule : rules()) {
            if (matches(code, rule.pattern, rule.needles)) {
                found.push_back(fs::relative(file, root).string() + ":" + std::to_string(number) +
                                ": " + rule.what + ": " + line);
            }
        }
    }
    return found;
}

TEST(QmlConventionsTest, ViewsTakeTheirLookFromThemeAndTheirTextsThroughQsTr) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = testing::sourceFiles(root, {".qml"}, exempt);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const auto& violation : violations(file, root))
            ADD_FAILURE() << violation;
    }
}

// The rules catch what they are meant to and leave the conventional forms alone.
TEST(QmlConventionsTest, RulesTellLiteralsFromThemeValues) {
    struct Case {
        const char* line;
        bool flagged;
    };
    const Case cases[] = {
        {R"(    color: "#1d1d1f")", true},
        {R"(    color: "white")", true},
        {R"(    border.color: Qt.rgba(0, 0, 0, 0.1))", true},
        {R"(    color: ThemeColours.textSecondary)", false},
        {R"(    color: hover.hovered ? ThemeColours.hoverFill : "transparent")", false},
        {R"(    font.pixelSize: 13)", true},
        {R"(    font.pixelSize: ThemeType.fontBody)", false},
        {R"(    spacing: 6)", true},
        {R"(    spacing: 0)", false},
        {R"(    Layout.topMargin: index === 0 ? 20 : 0)", true},
        {R"(    anchors.leftMargin: ThemeMetrics.spacingXl)", false},
        {R"(    lineSpacing: ThemeMetrics.spacingXs)", false},
        {R"(    radius: 10)", true},
        {R"(    radius: ThemeMetrics.radiusMedium)", false},
        {R"(    text: "Privacy Policy")", true},
        {R"(    ToolTip.text: "Copied")", true},
        {R"(    ToolTip.visible: hovered)", true},
        {R"(    HoverToolTip { control: button; hovering: button.hovered })", false},
        {R"(    ToolTip {)", true},
        {R"(        T.ToolTip {)", false},
        {R"(    Dialog {)", true},
        {R"(        footer: DialogButtonBox {)", true},
        {R"(    QuestionDialog {)", false},
        {R"(        buttons: QuestionDialogButtons {)", false},
        {R"(    text: qsTr("Privacy Policy"))", false},
        {R"(    text: "\u00b7")", false},
        {R"(    text: root.viewModel.tagline)", false},
        {R"(    title: "About")", true},
        {R"(    text: qsTr("Done") // "Done" closes the sheet)", false},
        {R"(    RotationAnimator on rotation {)", true},
        {R"(    OpacityAnimator { duration: 250 })", true},
        {R"(    RotationAnimation on rotation {)", false},
        {R"(    BusyIndicator {)", true},
        {R"(T.BusyIndicator {)", false},
        {R"(    ProgressSpinner {)", false},
    };
    for (const auto& testCase : cases) {
        bool flagged = false;
        for (const auto& rule : rules()) {
            flagged = flagged || matches(codeOf(testCase.line), rule.pattern, rule.needles);
        }
        EXPECT_EQ(flagged, testCase.flagged) << testCase.line;
    }
}

// ---- Accessible names: every interactive control is named for assistive tools.

// Qt's controls that take their accessible name from their `text`.
const std::set<std::string> kTextNamedControls = {
    "Button", "ToolButton", "RoundButton",  "DelayButton",   "CheckBox",       "RadioButton",
    "Switch", "MenuItem",   "ItemDelegate", "CheckDelegate", "SwitchDelegate", "TabButton",
};
// Qt's other interactive controls: they need Accessible.name.
const std::set<std::string> kUnnamedControls = {
    "TextField", "TextArea", "TextInput", "ComboBox", "Slider", "SpinBox", "RangeSlider", "Dial",
};
// Pointer areas: a button when they act on a click or tap.
const std::set<std::string> kPointerAreas = {"MouseArea", "TapHandler"};

// The controls of `objects` that assistive tools cannot name: "line: Type".
std::vector<std::string> unnamedControls(const std::vector<QmlObject>& objects,
                                         const Components& components) {
    static const std::regex readOnly(R"(readOnly\s*:\s*true)");
    // Qt Quick's buttons take no action from assistive tools of their own: a press or toggle
    // action is written where the button is made, or in the component it is made from.
    const auto presses = [&components](const QmlObject& object) {
        return sets(object, "Accessible.onPressAction") ||
               sets(object, "Accessible.onToggleAction") || components.presses(object.type);
    };
    std::vector<std::string> found;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const QmlObject& object = objects[i];
        // A component's own root is checked where the component is used.
        if (i == 0 || !object.componentName.empty())
            continue;
        // Qt's templates (imported as T) are the controls themselves, without a style's look.
        std::string qtType = components.qtTypeOf(object.type);
        if (qtType.starts_with("T."))
            qtType.erase(0, 2);
        const bool named = sets(object, "Accessible.name") || ignoredForAssistiveTools(object) ||
                           components.named(object.type);
        std::string problem;
        if (kPointerAreas.contains(qtType)) {
            static const std::regex acts(R"((^|\s)on(Clicked|Tapped|DoubleClicked|Pressed)\s*:)");
            if (!matches(object.own, acts, {"on"}) || named)
                continue;
            // The item the area makes a button of names it, says what it is and presses.
            const QmlObject* item = object.parent >= 0 ? &objects[object.parent] : nullptr;
            if (item && ignoredForAssistiveTools(*item))
                continue;
            if (!item || !sets(*item, "Accessible.name"))
                problem = "a clickable area without an accessible name on its item";
            else if (!sets(*item, "Accessible.role") || !sets(*item, "Accessible.onPressAction"))
                problem = "a clickable area whose item lacks Accessible.role or onPressAction";
        } else if (kTextNamedControls.contains(qtType)) {
            if (!named && !sets(object, "text"))
                problem = "a control without text or an accessible name";
            else if (!presses(object))
                problem = "a control that assistive tools cannot press (Accessible.onPressAction)";
        } else if (qtType == "AbstractButton") {
            if (!named)
                problem = "a control without an accessible name";
            else if (!presses(object))
                problem = "a control that assistive tools cannot press (Accessible.onPressAction)";
        } else if (kUnnamedControls.contains(qtType) ||
                   (qtType == "TextEdit" && !matches(object.own, readOnly, {"readOnly"}))) {
            if (!named)
                problem = "a control without an accessible name";
        }
        if (!problem.empty())
            found.push_back(std::to_string(object.line) + ": " + object.type + ": " + problem);
    }
    return found;
}

TEST(QmlConventionsTest, EveryInteractiveControlHasAnAccessibleName) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = testing::sourceFiles(root, {".qml"}, exempt);
    ASSERT_FALSE(files.empty());
    Components components;
    std::map<fs::path, std::vector<QmlObject>> parsed;
    for (const auto& file : files) {
        parsed[file] = qmlObjects(testing::fileContents(file));
        addComponents(components, file.stem().string(), parsed[file]);
    }
    EXPECT_EQ(components.qtTypeOf("IslandIconButton"), "T.AbstractButton");
    for (const auto& [file, objects] : parsed) {
        for (const std::string& control : unnamedControls(objects, components))
            ADD_FAILURE() << fs::relative(file, root).string() << ":" << control;
    }
}

// The check finds the controls a screen reader could not name, and accepts each way of naming.
TEST(QmlConventionsTest, AccessibleNamesAreFoundWhereverAControlGetsOne) {
    Components components;
    addComponents(components, "PlainButton",
                  qmlObjects("T.AbstractButton {\n Accessible.onPressAction: clicked()\n}"));
    addComponents(components, "HelpButton",
                  qmlObjects("PlainButton { property string help\n Accessible.name: help }"));
    struct Case {
        const char* name;
        const char* qml;
        std::size_t unnamed;
    };
    const Case cases[] = {
        {"a control named", "Item {\n PlainButton { Accessible.name: qsTr(\"Send\") }\n}", 0},
        {"a control unnamed", "Item {\n PlainButton {\n onClicked: send()\n }\n}", 1},
        {"a component that names itself", "Item { HelpButton { help: qsTr(\"Copy\") } }", 0},
        {"a Qt button's text that presses",
         "Item { Button {\n text: qsTr(\"Done\")\n Accessible.onPressAction: clicked()\n} }", 0},
        {"a Qt button that assistive tools cannot press",
         "Item { Button { text: qsTr(\"Done\") } }", 1},
        {"a Qt button without text",
         "Item { Button {\n icon.name: \"x\"\n Accessible.onPressAction: clicked()\n} }", 1},
        {"a switch that toggles",
         "Item { Switch {\n Accessible.name: qsTr(\"Keep\")\n Accessible.onToggleAction: "
         "toggle()\n} }",
         0},
        {"a field", "Item { TextField { placeholderText: qsTr(\"Ask\") } }", 1},
        {"a field named", "Item { TextField { Accessible.name: qsTr(\"Question\") } }", 0},
        {"read-only text", "Item { TextEdit { readOnly: true } }", 0},
        {"a tap on a named item that presses",
         "Item {\n Image {\n Accessible.role: Accessible.Button\n Accessible.name: qsTr(\"Copy\")\n"
         " Accessible.onPressAction: copy()\n TapHandler { onTapped: copy() }\n }\n}",
         0},
        {"a tap on a named item that cannot be pressed",
         "Item {\n Image {\n Accessible.name: qsTr(\"Copy\")\n TapHandler { onTapped: copy() }\n "
         "}\n}",
         1},
        {"a click on an unnamed item",
         "Item {\n Rectangle {\n MouseArea { onClicked: go() }\n }\n}", 1},
        {"a drag area is no control", "Item { MouseArea { drag.target: parent } }", 0},
        {"a click kept from assistive tools",
         "Item { MouseArea {\n Accessible.ignored: true\n onClicked: close() } }", 0},
        {"an inline component used unnamed",
         "Item {\n component Tool: PlainButton {}\n Tool { onClicked: go() }\n}", 1},
        {"braces in code and strings",
         "Item {\n function f() { if (a) { return \"{\" } }\n PlainButton { Accessible.name: f() "
         "}\n}",
         0},
    };
    for (const Case& c : cases) {
        std::vector<QmlObject> objects = qmlObjects(c.qml);
        Components withFile = components;
        addComponents(withFile, "Case", objects);
        EXPECT_EQ(unnamedControls(objects, withFile).size(), c.unnamed) << c.name;
    }
}

// ---- Bounded fields: every field a user types or pastes into names the most it holds
// (TextBound.length, ui/text/text_bound.h), so that no paste, however large, reaches Qt's text
// layout whole. A read-only text takes no input.

// Qt's items that take typed and pasted text.
const std::set<std::string> kTextFields = {"TextField", "TextArea", "TextInput", "TextEdit"};

// The fields of `objects` that name no bound: "line: Type".
std::vector<std::string> unboundFields(const std::vector<QmlObject>& objects,
                                       const Components& components) {
    static const std::regex readOnly(R"(readOnly\s*:\s*true)");
    std::vector<std::string> found;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const QmlObject& object = objects[i];
        // A component's own root is checked where the component is used.
        if (i == 0 || !object.componentName.empty())
            continue;
        std::string qtType = components.qtTypeOf(object.type);
        if (qtType.starts_with("T."))
            qtType.erase(0, 2);
        if (!kTextFields.contains(qtType) || matches(object.own, readOnly, {"readOnly"}) ||
            sets(object, "TextBound.length") ||
            components.somewhereIn(object.type, components.boundsItself))
            continue;
        found.push_back(std::to_string(object.line) + ": " + object.type +
                        ": a text field without a bound (TextBound.length)");
    }
    return found;
}

TEST(QmlConventionsTest, EveryTextFieldNamesItsBound) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = testing::sourceFiles(root, {".qml"}, exempt);
    ASSERT_FALSE(files.empty());
    Components components;
    std::map<fs::path, std::vector<QmlObject>> parsed;
    for (const auto& file : files) {
        parsed[file] = qmlObjects(testing::fileContents(file));
        addComponents(components, file.stem().string(), parsed[file]);
    }
    for (const auto& [file, objects] : parsed) {
        for (const std::string& field : unboundFields(objects, components))
            ADD_FAILURE() << fs::relative(file, root).string() << ":" << field;
    }
}

TEST(QmlConventionsTest, UnboundFieldsAreFoundThroughTheirComponents) {
    Components components;
    addComponents(components, "PlainArea", qmlObjects("TextArea {\n wrapMode: TextEdit.Wrap\n}"));
    addComponents(components, "NoteArea",
                  qmlObjects("TextArea {\n TextBound.length: TextBound.longest\n}"));
    struct Case {
        const char* name;
        const char* qml;
        std::size_t unbound;
    };
    const Case cases[] = {
        {.name = "a field", .qml = "Item { TextField { id: f } }", .unbound = 1},
        {.name = "a field with its bound",
         .qml = "Item { TextField {\n TextBound.length: model.titleBound\n} }",
         .unbound = 0},
        {.name = "a template's area", .qml = "Item { T.TextArea { id: a } }", .unbound = 1},
        {.name = "read-only text", .qml = "Item { TextEdit { readOnly: true } }", .unbound = 0},
        {.name = "text read-only at times",
         .qml = "Item { TextEdit { readOnly: model.locked } }",
         .unbound = 1},
        {.name = "a component of a field, used unbound", .qml = "Item { PlainArea {} }",
         .unbound = 1},
        {.name = "a component of a field, used bound",
         .qml = "Item { PlainArea { TextBound.length: 32 } }",
         .unbound = 0},
        {.name = "a component that bounds itself", .qml = "Item { NoteArea {} }", .unbound = 0},
        {.name = "a component of read-only text",
         .qml = "Item {\n component Answer: TextEdit { readOnly: true }\n Answer { id: a }\n}",
         .unbound = 0},
        {.name = "an inline component used unbound",
         .qml = "Item {\n component Line: TextField {}\n Line { id: l }\n}",
         .unbound = 1},
        {.name = "a plain text is no field", .qml = "Item { Text { text: \"\" } }", .unbound = 0},
    };
    for (const Case& c : cases) {
        std::vector<QmlObject> objects = qmlObjects(c.qml);
        Components withFile = components;
        addComponents(withFile, "Case", objects);
        EXPECT_EQ(unboundFields(objects, withFile).size(), c.unbound) << c.name;
    }
}

// ---- Lists at rest: a ListView or GridView makes an unseen highlight that follows its current
// item, by default gliding there at 400 pixels a second, and every change of the current row's
// place or size (rows added, a row laid out) redrew the window for up to seconds while nothing
// showed. A list or grid without a highlight of its own lets it jump instead (or stay put, where
// the view need not keep its current item in sight).

// The lists and grids of `objects` whose unseen highlight glides: "line: Type".
std::vector<std::string> glidingHighlights(const std::vector<QmlObject>& objects) {
    std::vector<std::string> found;
    for (const QmlObject& object : objects) {
        const bool list = object.type == "ListView";
        // A highlight of its own, or one the view leaves where it is.
        if ((!list && object.type != "GridView") || sets(object, "highlight") ||
            sets(object, "highlightFollowsCurrentItem"))
            continue;
        if (!sets(object, "highlightMoveDuration") ||
            (list && !sets(object, "highlightResizeDuration")))
            found.push_back(std::to_string(object.line) + ": " + object.type +
                            ": a list whose unseen highlight glides (highlightMoveDuration: 0" +
                            (list ? ", highlightResizeDuration: 0)" : ")"));
    }
    return found;
}

TEST(QmlConventionsTest, ListsWithoutAHighlightLetTheUnseenOneJump) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = testing::sourceFiles(root, {".qml"}, exempt);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const std::string& list : glidingHighlights(qmlObjects(testing::fileContents(file))))
            ADD_FAILURE() << fs::relative(file, root).string() << ":" << list;
    }
}

TEST(QmlConventionsTest, GlidingHighlightsAreFoundInListsAndGrids) {
    struct Case {
        const char* name;
        const char* qml;
        std::size_t gliding;
    };
    const Case cases[] = {
        {"a list as it comes", "Item {\n ListView { model: 3 }\n}", 1},
        {"a list that jumps",
         "Item {\n ListView {\n highlightMoveDuration: 0\n highlightResizeDuration: 0\n }\n}", 0},
        {"a list whose highlight still resizes slowly",
         "Item {\n ListView { highlightMoveDuration: 0 }\n}", 1},
        {"a grid that jumps", "GridView {\n id: grid\n highlightMoveDuration: 0\n}", 0},
        {"a grid as it comes", "GridView {\n cellWidth: 20\n}", 1},
        {"a list with a highlight of its own", "ListView {\n highlight: Rectangle {}\n}", 0},
        {"a list whose highlight stays put", "ListView {\n highlightFollowsCurrentItem: false\n}",
         0},
        {"a list in a popup", "Popup {\n contentItem: ListView {\n model: 2\n }\n}", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(glidingHighlights(qmlObjects(c.qml)).size(), c.gliding) << c.name;
}

// ---- Items fading out: an item that leaves the scene once faded (`visible: opacity > 0`) is still
// drawn while its opacity falls to 0, and took clicks, keys and assistive tools' presses all that
// time: the red "Stop and Discard" capsule, fading for 0.2 s over the trash that came back, threw
// the recording away at a click on the trash. Such an item binds `enabled` to the state it is
// shown in, the one its opacity follows, so that it takes input only while it is shown.

// The items of `objects` that fade out still taking input: "line: Type".
std::vector<std::string> fadingItemsTakingInput(const std::vector<QmlObject>& objects) {
    static const std::regex followsOpacity(
        R"((^|[\s;{])visible\s*:\s*([\w.]+\.)?opacity\s*(>|!==?)\s*0)");
    static const std::regex alwaysEnabled(R"((^|[\s;{])enabled\s*:\s*true\s*($|[;\n}]))");
    std::vector<std::string> found;
    for (const QmlObject& object : objects) {
        if (!matches(object.own, followsOpacity, {"opacity"}))
            continue;
        if (!sets(object, "enabled") || matches(object.own, alwaysEnabled, {"enabled"}))
            found.push_back(std::to_string(object.line) + ": " + object.type +
                            ": an item that takes input while it fades out (enabled: the state "
                            "it is shown in)");
    }
    return found;
}

TEST(QmlConventionsTest, ItemsFadingOutTakeNoInput) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = testing::sourceFiles(root, {".qml"}, exempt);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const std::string& item :
             fadingItemsTakingInput(qmlObjects(testing::fileContents(file))))
            ADD_FAILURE() << fs::relative(file, root).string() << ":" << item;
    }
}

TEST(QmlConventionsTest, FadingItemsAreFoundUnlessTheyTakeInputOnlyWhileShown) {
    struct Case {
        const char* name;
        const char* qml;
        std::size_t taking;
    };
    const Case cases[] = {
        {"a capsule fading over its neighbour",
         "Item {\n IslandButton {\n visible: opacity > 0\n opacity: asking ? 1 : 0\n }\n}", 1},
        {"the same, enabled while shown",
         "Item {\n IslandButton {\n visible: opacity > 0\n enabled: asking\n opacity: asking ? 1 : "
         "0\n }\n}",
         0},
        {"enabled whatever it shows",
         "Item {\n Row {\n visible: opacity > 0\n enabled: true\n opacity: shown ? 1 : 0\n "
         "}\n}",
         1},
        {"another item's opacity", "Rectangle {\n visible: card.opacity !== 0\n}", 1},
        {"the enabled of its fade's behaviour is not its own",
         "Item {\n Rectangle {\n visible: opacity > 0\n Behavior on opacity { enabled: moving "
         "}\n }\n}",
         1},
        {"an item shown by its own state", "Item {\n Row { visible: shown }\n}", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fadingItemsTakingInput(qmlObjects(c.qml)).size(), c.taking) << c.name;
}

}  // namespace qml_conventions
}  // namespace korvane::ui
