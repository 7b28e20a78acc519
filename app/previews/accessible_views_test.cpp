// The island, the ask bar and the assistant panel as a screen reader finds them: the views in real
// windows of a program of their own (app/testing/view_window_main.cpp) on a private X server,
// read over a real accessibility bus with libatspi, as Orca reads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/testing/desktop_probe.h"
#include "platform/testing/accessibility_bus.h"

namespace korvane::app {
namespace {

using testing::AccessibleObject;

constexpr const char* kApplication = "korvane-view-window";

// The roles of the things a user acts on.
const std::set<std::string> kControlRoles = {
    "push button", "toggle button", "check box", "radio button", "text",
    "entry",       "password text", "combo box", "slider",       "spin button",
    "link",        "list item",     "menu item", "page tab",
};

class AccessibleViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& desktop = platform::testing::AccessibilityDesktop::shared();
        ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
        // The views draw in software, as on a machine without a GL driver.
        ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        views.emplace(std::vector<std::string>{KORVANE_VIEW_WINDOW, "IslandView-top-compact",
                                               "IslandView-top-expanded", "AskBar",
                                               "AssistantPanel"});
        ASSERT_TRUE(views->ready()) << "the views did not show";
        ASSERT_TRUE(platform::testing::eventually([&] {
            objects = testing::accessibleObjects(kApplication);
            return windowsShown() == 4;
        })) << "the views' windows never reached the accessibility bus";
    }

    int windowsShown() const {
        return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                              [](const auto& o) { return o.role == "frame"; }));
    }

    const AccessibleObject* find(const std::string& window, const std::string& role,
                                 const std::string& name) const {
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o.window == window && o.role == role && o.name == name;
        });
        return found == objects.end() ? nullptr : &*found;
    }

    std::optional<platform::testing::TestApplication> views;
    std::vector<AccessibleObject> objects;
};

TEST_F(AccessibleViewsTest, AScreenReaderFindsEachControlByItsNameAndRole) {
    struct Expected {
        const char* window;
        const char* role;
        const char* name;
    };
    const Expected expected[] = {
        // The island, folded and open: its tabs, chrome and tools.
        {"IslandView-top-compact", "panel", "Island"},
        {"IslandView-top-expanded", "panel", "Island"},
        {"IslandView-top-expanded", "push button", "Home"},
        {"IslandView-top-expanded", "push button", "Clipboard"},
        {"IslandView-top-expanded", "push button", "Pin"},
        {"IslandView-top-expanded", "push button", "Island Settings\u2026"},
        {"IslandView-top-expanded", "push button", "Dictate"},
        {"IslandView-top-expanded", "push button", "Timer"},
        {"IslandView-top-expanded", "push button", "Screenshot"},
        {"IslandView-top-expanded", "push button", "Lock Screen"},
        // The ask bar: its field and buttons.
        {"AskBar", "panel", "Ask Korvane"},
        {"AskBar", "text", "Ask Korvane"},
        {"AskBar", "push button", "Capture Screen"},
        // The assistant panel: header, sessions, transcript and answers.
        {"AssistantPanel", "panel", "AI Assistant"},
        {"AssistantPanel", "push button", "Close"},
        {"AssistantPanel", "push button", "Model for this mode"},
        {"AssistantPanel", "push button", "Conversation language"},
        {"AssistantPanel", "push button", "More"},
        {"AssistantPanel", "list item", "Northwind customer interview"},
        {"AssistantPanel", "push button", "Start Listening"},
        {"AssistantPanel", "text", "Follow-up Question"},
    };
    for (const Expected& e : expected) {
        const AccessibleObject* object = find(e.window, e.role, e.name);
        ASSERT_NE(object, nullptr)
            << e.window << ": no " << e.role << " named \"" << e.name << "\"";
        if (std::string(e.role) == "push button") {
            EXPECT_NE(std::find(object->actions.begin(), object->actions.end(), "Press"),
                      object->actions.end())
                << e.name << " cannot be pressed";
        }
    }
    EXPECT_EQ(find("AssistantPanel", "list item", "Northwind customer interview")->description,
              "Customer interviews")
        << "a session's series are its description";
    // Ask, dimmed while nothing is typed, and Answer, dimmed while nothing was said, read as
    // dimmed: neither enabled nor sensitive, with no press that would do nothing.
    for (const auto& [window, name] :
         {std::pair{"AskBar", "Ask"}, std::pair{"AssistantPanel", "Answer"}}) {
        const AccessibleObject* dimmed = find(window, "push button", name);
        ASSERT_NE(dimmed, nullptr) << name << " is not on the bus";
        EXPECT_FALSE(dimmed->states.contains("enabled") || dimmed->states.contains("sensitive"))
            << name << " reads as enabled";
        EXPECT_TRUE(dimmed->actions.empty()) << name << " offers a press";
    }
}

// Nothing a user can act on is nameless: each control shown has a name a screen reader says.
TEST_F(AccessibleViewsTest, EveryControlShownHasAName) {
    std::size_t controls = 0;
    for (const AccessibleObject& object : objects) {
        if (!object.showing || !kControlRoles.contains(object.role))
            continue;
        ++controls;
        EXPECT_FALSE(object.name.empty())
            << object.window << ": a " << object.role << " without a name";
    }
    EXPECT_GT(controls, 50u) << "the controls were not found";
}

// A screen reader's press does what a click does: the panel's sidebar button hides the list of
// sessions.
TEST_F(AccessibleViewsTest, PressingAControlOverTheBusRunsIt) {
    ASSERT_TRUE(find("AssistantPanel", "list item", "Northwind customer interview")->showing);
    ASSERT_TRUE(testing::runAccessibleAction(kApplication, "push button",
                                             "Show or Hide the Session List", "Press"));
    EXPECT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleObjects(kApplication);
        const AccessibleObject* session =
            find("AssistantPanel", "list item", "Northwind customer interview");
        return session == nullptr || !session->showing;
    })) << "the sessions are still shown";
}

// The Home editor's actions for a screen reader stand where their controls show: Remove over the
// badge, the other size over its segment, the moves over the tile's halves. At 1 x 1 pixels a
// reader that points at them, or clicks where they are, finds nothing there.
TEST(AccessibleHomeEditorTest, TheEditorsActionsCoverTheirControls) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    platform::testing::TestApplication editor(
        std::vector<std::string>{KORVANE_VIEW_WINDOW, "IslandHomePage-editor"});
    ASSERT_TRUE(editor.ready()) << "the editor did not show";
    std::vector<AccessibleObject> objects;
    std::size_t actions = 0;
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleObjects(kApplication);
        actions = std::count_if(objects.begin(), objects.end(), [](const AccessibleObject& o) {
            return o.showing && o.role == "push button" && o.name == "Remove from Home";
        });
        return actions > 0;
    })) << "the editor's actions never reached the accessibility bus";
    const std::set<std::string> editorActions = {"Remove from Home", "Move Earlier", "Move Later",
                                                 "Small", "Medium"};
    std::set<std::string> seen;
    for (const AccessibleObject& object : objects) {
        if (!object.showing || object.role != "push button" || !editorActions.contains(object.name))
            continue;
        seen.insert(object.name);
        EXPECT_GE(object.width, 12) << object.name << " is " << object.width << " wide";
        EXPECT_GE(object.height, 12) << object.name << " is " << object.height << " high";
    }
    EXPECT_EQ(seen, editorActions) << "each of the editor's actions is offered";
}

// The island never takes the keyboard (the application the user types in keeps it), so a user who
// does not point reaches Home through a screen reader: each tile that opens a page is a push
// button as large as the tile, under the tile's name, and each widget's own controls are named and
// pressable. A tile that keeps its controls inside (Lock Keyboard) offers no press of its own.
TEST(AccessibleHomeTest, EachTileThatOpensAndEachWidgetControlCanBePressed) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    platform::testing::TestApplication home(
        std::vector<std::string>{KORVANE_VIEW_WINDOW, "IslandHomePage-live"});
    ASSERT_TRUE(home.ready()) << "Home did not show";
    std::vector<AccessibleObject> objects;
    const auto shownTiles = [&] {
        std::vector<const AccessibleObject*> tiles;
        for (const AccessibleObject& o : objects) {
            if (o.showing && o.role == "panel" && o.name != "Home")
                tiles.push_back(&o);
        }
        return tiles;
    };
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleObjects(kApplication);
        return shownTiles().size() >= 10;
    })) << "Home's tiles never reached the accessibility bus";

    for (const AccessibleObject* tile : shownTiles()) {
        const auto press = std::find_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o.showing && o.role == "push button" && o.name == tile->name;
        });
        if (tile->name == "Lock Keyboard") {
            EXPECT_EQ(press, objects.end()) << "the keyboard lock's tile offers a press";
            continue;
        }
        ASSERT_NE(press, objects.end()) << "the " << tile->name << " tile cannot be pressed";
        EXPECT_EQ(std::pair(press->width, press->height), std::pair(tile->width, tile->height))
            << "the " << tile->name << " tile's press does not cover the tile";
        EXPECT_NE(std::find(press->actions.begin(), press->actions.end(), "Press"),
                  press->actions.end());
    }
    // The widgets' own controls, one of each kind: round buttons, chips, a launcher, a slider.
    const std::pair<const char*, const char*> controls[] = {
        {"push button", "Resume"}, {"push button", "Unlock Keyboard"},
        {"push button", "3 min"},  {"push button", "Join"},
        {"push button", "XTerm"},  {"slider", "Brightness of Built-in Display"},
    };
    for (const auto& control : controls) {
        const std::string role = control.first;
        const std::string name = control.second;
        EXPECT_TRUE(std::any_of(objects.begin(), objects.end(),
                                [&](const AccessibleObject& o) {
                                    return o.showing && o.role == role && o.name == name &&
                                           !o.actions.empty();
                                }))
            << "no " << role << " named \"" << name << "\" to act on";
    }
}

// What a sighted user reads a screen reader reads too: the Add Model editor's API Key field, which
// a cloud provider requires, is on the bus by its label, and Save, which waits for a key, reads as
// dimmed while the field is empty; the empty Reminders list says that nothing is there, and how
// to add something.
TEST(AccessibleFormsTest, TheKeyFieldAndAnEmptyListsTextsReachAScreenReader) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    platform::testing::TestApplication views(std::vector<std::string>{
        KORVANE_VIEW_WINDOW, "RemoteModelEditView-NewOpenAI", "IslandRemindersPage-all-empty"});
    ASSERT_TRUE(views.ready()) << "the views did not show";
    std::vector<AccessibleObject> objects;
    const auto shown = [&](const std::string& window, const std::string& role,
                           const std::string& name) {
        return std::any_of(objects.begin(), objects.end(), [&](const AccessibleObject& o) {
            return o.showing && o.window == window && o.role == role && o.name == name;
        });
    };
    const auto shownText = [&](const std::string& window, const std::string& start) {
        return std::any_of(objects.begin(), objects.end(), [&](const AccessibleObject& o) {
            return o.showing && o.window == window && o.name.starts_with(start);
        });
    };
    const std::string editor = "RemoteModelEditView-NewOpenAI";
    const std::string reminders = "IslandRemindersPage-all-empty";
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleObjects(kApplication);
        return shown(editor, "push button", "Cancel") && shownText(reminders, "New Reminder");
    })) << "the views never reached the accessibility bus";
    EXPECT_TRUE(shown(editor, "password text", "API Key")) << "the key field is not on the bus";
    const auto save = std::find_if(objects.begin(), objects.end(), [&](const AccessibleObject& o) {
        return o.showing && o.window == editor && o.role == "push button" && o.name == "Save";
    });
    ASSERT_NE(save, objects.end()) << "Save is not on the bus";
    EXPECT_FALSE(save->states.contains("sensitive")) << "Save is offered without the key";
    EXPECT_TRUE(shownText(reminders, "Nothing to remember"));
    EXPECT_TRUE(shownText(reminders, "Type one above"))
        << "the empty list's hint is not on the bus";
}

// A key typed into the Add Model editor's API Key field stays in the field. Any program of the
// session can read the accessibility bus; there it finds the field by its label, a "password
// text" that reads one mask character for each character typed, and the key in no object's name,
// description, attributes, text or value. The key reached the editor all the same: Save, which
// waits for a key, reads as enabled and can be pressed.
TEST(AccessibleFormsTest, AKeyTypedIntoTheKeyFieldReadsOnlyAsItsMask) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const std::string window = "RemoteModelEditView-NewOpenAI";
    platform::testing::TestApplication editor(
        std::vector<std::string>{KORVANE_VIEW_WINDOW, window});
    ASSERT_TRUE(editor.ready()) << "the editor did not show";
    std::vector<testing::AccessibleWords> objects;
    const auto keyField = [&]() -> const testing::AccessibleWords* {
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const auto& o) {
            return o.object.showing && o.object.window == window &&
                   o.object.role == "password text" && o.object.name == "API Key";
        });
        return found == objects.end() ? nullptr : &*found;
    };
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleWords(kApplication);
        return keyField() != nullptr;
    })) << "the key field is not on the bus";
    const AccessibleObject field = keyField()->object;
    testing::clickAt(desktop.display(), {field.x + field.width / 2, field.y + field.height / 2});
    const std::string key = "swordfish42";
    for (const char typed : key)
        testing::tapKey(desktop.display(), std::string(1, typed));

    // UTF-8's characters, by the bytes that begin one.
    const auto characters = [](const std::string& text) {
        return std::count_if(text.begin(), text.end(),
                             [](char byte) { return (byte & 0xC0) != 0x80; });
    };
    const auto saveOffered = [&] {
        return std::any_of(objects.begin(), objects.end(), [&](const auto& o) {
            return o.object.showing && o.object.role == "push button" && o.object.name == "Save" &&
                   o.object.states.contains("sensitive") && !o.object.actions.empty();
        });
    };
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleWords(kApplication);
        const testing::AccessibleWords* typed = keyField();
        return typed != nullptr && typed->text &&
               characters(*typed->text) == static_cast<long>(key.size()) && saveOffered();
    })) << "the typed key never reached the field";
    const std::string mask = *keyField()->text;
    EXPECT_EQ(mask.find_first_of(key), std::string::npos) << "the field reads " << mask;

    for (const testing::AccessibleWords& object : objects) {
        std::vector<std::string> words = object.more;
        words.push_back(object.object.name);
        words.push_back(object.object.description);
        if (object.text)
            words.push_back(*object.text);
        for (const std::string& word : words) {
            EXPECT_EQ(word.find(key), std::string::npos)
                << "a " << object.object.role << " named \"" << object.object.name
                << "\" reads the key: " << word;
        }
    }
}

// A control that is turned off reads so: on the bus under its name and role, neither enabled nor
// sensitive, and offering no press. Qt Quick told assistive tools nothing of it, so that the views
// left such controls out of the tree, where a screen reader never learnt they were there.
TEST(AccessibleFormsTest, ControlsThatAreTurnedOffReadAsDimmed) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const struct {
        const char* view;
        const char* role;
        const char* name;
    } dimmed[] = {
        // The Add Model editor without an address or a key.
        {"RemoteModelEditView-NewOpenAI", "push button", "Save"},
        {"RemoteModelEditView-NewOpenAI", "push button", "Test Connection"},
        // The clipboard settings with no clips to clear.
        {"IslandSettingsPage-clipboard", "push button", "Clear History\u2026"},
        // Dictate, with a speech model that has no spoken language to choose.
        {"IslandQuickControlsPage-fixed-language", "push button", "Dictate"},
    };
    std::vector<std::string> arguments{KORVANE_VIEW_WINDOW};
    for (const auto& control : dimmed) {
        if (std::find(arguments.begin(), arguments.end(), control.view) == arguments.end())
            arguments.push_back(control.view);
    }
    platform::testing::TestApplication views(arguments);
    ASSERT_TRUE(views.ready()) << "the views did not show";
    std::vector<AccessibleObject> objects;
    const auto shown = [&](const auto& control) {
        return std::find_if(objects.begin(), objects.end(), [&](const AccessibleObject& o) {
            return o.showing && o.window == control.view && o.role == control.role &&
                   o.name == control.name;
        });
    };
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleObjects(kApplication);
        return std::all_of(std::begin(dimmed), std::end(dimmed),
                           [&](const auto& control) { return shown(control) != objects.end(); });
    })) << "a control that is turned off is not on the bus";
    for (const auto& control : dimmed) {
        const AccessibleObject& object = *shown(control);
        EXPECT_FALSE(object.states.contains("enabled") || object.states.contains("sensitive"))
            << control.view << ": " << control.name << " reads as enabled";
        EXPECT_TRUE(object.actions.empty())
            << control.view << ": " << control.name << " offers a press that does nothing";
    }
}

// A choice made of buttons says which one is chosen: the chosen one reads as checked, the others
// as not, from the moment the view shows.
TEST(AccessibleChoicesTest, TheChosenButtonOfAChoiceReadsAsChecked) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    const struct {
        const char* view;
        std::vector<std::string> buttons;
        const char* chosen;
    } choices[] = {
        {"IslandEmojiPage-categories",
         {"Smileys & People", "Animals & Nature", "Food & Drink"},
         "Smileys & People"},
        {"IslandSystemMonitorPage-few-cores", {"CPU", "Memory"}, "CPU"},
    };
    std::vector<std::string> arguments{KORVANE_VIEW_WINDOW};
    for (const auto& choice : choices)
        arguments.push_back(choice.view);
    platform::testing::TestApplication views(arguments);
    ASSERT_TRUE(views.ready()) << "the views did not show";
    std::vector<AccessibleObject> objects;
    const auto button = [&](const char* view, const std::string& name) {
        return std::find_if(objects.begin(), objects.end(), [&](const AccessibleObject& o) {
            return o.showing && o.window == view && o.role == "push button" && o.name == name;
        });
    };
    ASSERT_TRUE(platform::testing::eventually([&] {
        objects = testing::accessibleObjects(kApplication);
        return std::all_of(std::begin(choices), std::end(choices), [&](const auto& choice) {
            return std::all_of(choice.buttons.begin(), choice.buttons.end(),
                               [&](const auto& name) { return button(choice.view, name) != objects.end(); });
        });
    })) << "the choices' buttons are not on the bus";
    for (const auto& choice : choices) {
        for (const std::string& name : choice.buttons) {
            const AccessibleObject& object = *button(choice.view, name);
            std::string states;
            for (const auto& state : object.states)
                states += state + ",";
            EXPECT_EQ(object.states.contains("checked"), name == choice.chosen)
                << choice.view << ": " << name << " {" << states << "}";
        }
    }
}

// A registered view in a window of its own with the keyboard, heard by a screen reader's focus
// listener. The window takes the keyboard with a click on its top left corner (its background);
// until the program is heard, the listener is made again for each Tab (the program learns of
// listeners only once its accessibility bridge is up), and the one heard hears every key after,
// in order.
class KeyboardView {
public:
    explicit KeyboardView(const std::string& view)
        : application_(std::vector<std::string>{KORVANE_VIEW_WINDOW, view}) {}

    // Whether the view shows and a Tab on it was heard.
    bool heard() {
        if (!application_.ready())
            return false;
        auto& desktop = platform::testing::AccessibilityDesktop::shared();
        std::vector<AccessibleObject> objects;
        const auto frame = [&] {
            return std::find_if(objects.begin(), objects.end(),
                                [](const auto& o) { return o.role == "frame"; });
        };
        if (!platform::testing::eventually([&] {
                objects = testing::accessibleObjects(kApplication);
                return frame() != objects.end();
            }))
            return false;
        const testing::ScreenPoint corner{frame()->x + 2, frame()->y + 2};
        for (int attempt = 0; attempt < 20; ++attempt) {
            listeners_.push_back(std::make_unique<testing::FocusListener>());
            testing::clickAt(desktop.display(), corner);
            testing::tapKey(desktop.display(), "Tab");
            if (listeners_.back()->waitForAny(std::chrono::seconds(2)))
                return true;
        }
        return false;
    }

    // Types `keysym` and waits until the keyboard is heard moving once more; the object heard
    // last, none when it is not heard up to the event deadline.
    std::optional<AccessibleObject> type(const std::string& keysym) {
        testing::FocusListener& listener = *listeners_.back();
        const std::size_t before = listener.heard().size();
        testing::tapKey(platform::testing::AccessibilityDesktop::shared().display(), keysym);
        if (!listener.waitForCount(before + 1, korvane::testing::kEventDeadline))
            return std::nullopt;
        return listener.heard().back();
    }

    // Every object heard taking the keyboard, in order.
    const std::vector<AccessibleObject>& heardObjects() const { return listeners_.back()->heard(); }

    std::string words() const {
        std::string words;
        for (const AccessibleObject& object : heardObjects())
            words += " [" + object.role + " \"" + object.name + "\"]";
        return words;
    }

private:
    platform::testing::TestApplication application_;
    // None is ended before the test ends (see KorvaneProgramTest's tray menu journey).
    std::vector<std::unique_ptr<testing::FocusListener>> listeners_;
};

// The first-run window's practice step from the keyboard alone, as a screen reader hears it: Tab
// walks every control shown, in order and round again, out of the practice editor too (where it
// typed a tab character, so that the exercises, Change Shortcut…, Back and Continue were never
// reached), never resting on something without a name. (Return on a focused control is
// return_key_views_test.cpp's.)
TEST(AccessibleKeyboardTest, TabWalksEveryControlOfThePracticeStepInOrder) {
    auto& desktop = platform::testing::AccessibilityDesktop::shared();
    ASSERT_TRUE(desktop.ready()) << "needs Xvfb, dbus-daemon and at-spi-bus-launcher";
    ::setenv("QT_XCB_GL_INTEGRATION", "none", 1);
    ::setenv("QT_QUICK_BACKEND", "software", 1);
    KeyboardView practice("OnboardingView-practice");
    // The order Tab goes round in.
    const std::vector<std::pair<std::string, std::string>> order = {
        {"push button", "Dictate"},
        {"push button", "Translate Dictation"},
        {"push button", "Correct Selection"},
        {"push button", "Edit Selection"},
        {"text", "Practice Editor"},
        {"link", "Change Shortcut\u2026"},
        {"push button", "Back"},
        {"push button", "Continue"},
    };
    const auto placeOf = [&](const AccessibleObject& object) {
        return static_cast<std::size_t>(
            std::find(order.begin(), order.end(), std::pair(object.role, object.name)) -
            order.begin());
    };
    ASSERT_TRUE(practice.heard()) << "Tab never moved the keyboard";
    // Round once and on. The probe's Tabs may still be heard after it: on a busy machine one is
    // heard only after the next was typed. So the walk is judged by what is heard, each object
    // after the one before it, not by which Tab each one answered.
    for (std::size_t step = 0; step <= order.size() + 1; ++step)
        ASSERT_TRUE(practice.type("Tab")) << "Tab did not move on:" << practice.words();
    const std::vector<AccessibleObject>& heard = practice.heardObjects();
    ASSERT_GT(heard.size(), order.size() + 1) << practice.words();
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const std::size_t place = placeOf(heard[i]);
        ASSERT_LT(place, order.size()) << "Tab reached the " << heard[i].role << " \""
                                       << heard[i].name << "\":" << practice.words();
        if (i + 1 < heard.size())
            EXPECT_EQ(std::pair(heard[i + 1].role, heard[i + 1].name),
                      order[(place + 1) % order.size()])
                << "after " << heard[i].name << ":" << practice.words();
    }
    for (const AccessibleObject& object : practice.heardObjects())
        EXPECT_FALSE(object.name.empty()) << "the keyboard was heard on a " << object.role
                                          << " without a name:" << practice.words();
}

}  // namespace
}  // namespace korvane::app

