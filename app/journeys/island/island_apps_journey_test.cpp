// The island's Apps page as a new user meets it: empty at first, it offers to add apps; the picker
// finds the desktop's applications by their typed names, which its search field reads to a screen
// reader too, and pins the text editor and the terminal; a click starts the terminal, and a later
// click brings it back to the front over the editor; a drag puts the terminal first, a screen
// reader moves it, shows it in the file manager, quits it and takes its pin away through its
// tile's actions, and the pins come back in their order after a restart. An entry that runs in a
// terminal starts in the user's terminal. From the keyboard, as a screen reader hears it: the
// arrows move the picker's selection, which the bus follows as the focus; a tile's menu walks its
// rows with the arrows and closes on Escape, the island left open.

#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/folder_opener_journey.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/user_input.h"
#include "platform/testing/x11/x11_test_input.h"

// Last: Xlib's macros (None, Bool) would rewrite the names of what follows it.
#include <X11/Xlib.h>

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using IslandAppsJourney = FolderOpenerJourney;

constexpr const char* kProgram = "Korvane";

bool windowOfClassShows(Journey& journey, const std::string& className) {
    return journey.view()
        .find([&](const ShownWindow& w) { return w.className == className; })
        .has_value();
}

// Types a name into the picker, which holds the keyboard, and pins the best match. The keys come
// from the desktop's one keyboard (the core keyboard, as on a desktop with a single keyboard):
// the island takes the whole keyboard while it holds it, and a keyboard of the test's own beside
// it would not be taken.
bool pinByTypedName(Journey& journey, const std::string& typed, const std::string& name) {
    platform::testing::X11TestInput keyboard(journey.desktop().display(),
                                             platform::testing::X11TestInput::Source::program);
    const auto tap = [&](KeySym key) {
        keyboard.press(key);
        std::this_thread::sleep_for(30ms);
        keyboard.release(key);
        std::this_thread::sleep_for(30ms);
    };
    for (const char c : typed)
        tap(XStringToKeysym(std::string(1, c).c_str()));
    if (!journey.waitForText(typed) || !journey.waitForShownNamed(name))
        return false;
    // The search field holds the name for a screen reader too, as an entry holds its text.
    const auto field = [] { return accessibleTextOf(kProgram, "Search Apps"); };
    if (!journey.waitFor([&] { return field().value_or("") == typed; },
                         "the search field reads \"" + typed + "\" on the bus")) {
        ADD_FAILURE() << "it reads \"" << field().value_or("(no text)") << "\"";
        return false;
    }
    tap(XK_Return);
    std::this_thread::sleep_for(300ms);
    // Escape clears the search for the next name.
    tap(XK_Escape);
    return journey.waitForText("Type to Search");
}

TEST_F(IslandAppsJourney, ThePickersSelectionAndATilesMenuAreWalkedFromTheKeyboard) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Apps"));
    ASSERT_TRUE(clickNamed("Add Apps"));
    ASSERT_TRUE(waitForText("All Apps"));
    KeyboardWalk keys(*this);
    // Each arrow moves the selection, which the bus reads as the focus, selected.
    const auto first = keys.pressOn({"Right"});
    ASSERT_TRUE(first) << "Right selects an app of the picker";
    EXPECT_TRUE(first->selected) << described(first);
    const auto second = keys.pressOn({"Right"});
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->selected) << described(second);
    ASSERT_TRUE(keys.press({"Left"}, {.role = first->role, .name = first->name, .selected = true}));

    ASSERT_TRUE(pinByTypedName(*this, "mousepad", "Mousepad"));
    ASSERT_TRUE(clickNamed("Done"));
    const auto tile =
        stillFrameOf([] { return accessibleFrame(kProgram, "Mousepad"); }, "the Mousepad tile");
    ASSERT_TRUE(tile);
    input().clickAt(tile->centreX(), tile->centreY(), 3);
    // The tile's own actions stand on the bus all along; the menu's Open row shows with the menu.
    ASSERT_TRUE(waitForShownNamed("Open")) << "a right click opens the tile's menu";
    ASSERT_TRUE(keys.press({"Down"}, {"push button", "Open"}))
        << "Down gives the menu's first row the keyboard";
    ASSERT_TRUE(keys.press({"Down"}, {"push button", "Show in File Manager"}));
    ASSERT_TRUE(keys.press({"Down"}, {"push button", "Remove from Island"}));
    ASSERT_TRUE(keys.press({"Down"}, {"push button", "Open"})) << "the rows are walked round";
    input().chordOnTheDesktopKeyboard({"Escape"});
    EXPECT_TRUE(waitForShownNamed("Open", false)) << "Escape closes the menu";
    EXPECT_TRUE(waitForShownNamed("Mousepad")) << "the page stays, with the island";
    EXPECT_TRUE(islandOpen());
    finish();
}

TEST_F(IslandAppsJourney, TypedNamesPinAppsThatOpenComeForwardReorderAndStay) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Apps"));
    ASSERT_TRUE(waitForText("Your apps, a click away"));

    ASSERT_TRUE(clickNamed("Add Apps"));
    ASSERT_TRUE(waitForText("Type to Search")) << "the picker did not take the keyboard";
    ASSERT_TRUE(waitForText("All Apps"));
    ASSERT_TRUE(pinByTypedName(*this, "mousepad", "Mousepad"));
    ASSERT_TRUE(pinByTypedName(*this, "xterm", "XTerm"));
    ASSERT_TRUE(clickNamed("Done"));
    ASSERT_TRUE(waitForShownNamed("Mousepad"));
    ASSERT_TRUE(waitForShownNamed("XTerm"));
    ASSERT_TRUE(alive("pinning two apps"));

    // A click starts the terminal, and the island folds.
    ASSERT_TRUE(clickNamed("XTerm"));
    ASSERT_TRUE(waitFor([&] { return windowOfClassShows(*this, "XTerm"); }, "the terminal starts"));
    const auto terminal = view().find([](const ShownWindow& w) { return w.className == "XTerm"; });
    ASSERT_TRUE(terminal);

    // With the editor in front, the terminal's tile brings the running terminal forward rather
    // than starting a second one.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Mousepad"));
    ASSERT_TRUE(
        waitFor([&] { return windowOfClassShows(*this, "Mousepad"); }, "the editor starts"));
    const auto editor = view().find([](const ShownWindow& w) { return w.className == "Mousepad"; });
    ASSERT_TRUE(editor);
    ASSERT_TRUE(waitFor([&] { return view().activeWindow() == editor->id; },
                        "the editor comes to the front"));
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("XTerm"));
    EXPECT_TRUE(waitFor([&] { return view().activeWindow() == terminal->id; },
                        "the running terminal comes to the front"));
    int terminals = 0;
    for (const ShownWindow& window : view().windows())
        terminals += window.className == "XTerm" ? 1 : 0;
    EXPECT_EQ(terminals, 1) << "a second terminal was started";

    // A drag puts the terminal before the editor.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForShownNamed("XTerm"));
    const auto from = accessibleFrame(kProgram, "XTerm");
    const auto to = accessibleFrame(kProgram, "Mousepad");
    ASSERT_TRUE(from && to);
    ASSERT_LT(to->x, from->x);
    input().dragFrom(from->centreX(), from->centreY(), to->x + 8, to->centreY());
    ASSERT_TRUE(waitFor(
        [&] {
            const auto terminalTile = accessibleFrame(kProgram, "XTerm");
            const auto editorTile = accessibleFrame(kProgram, "Mousepad");
            return terminalTile && editorTile && terminalTile->x < editorTile->x;
        },
        "the terminal's tile stands first"));
    ASSERT_TRUE(alive("the drag"));

    // A screen reader's user, the island opened by its shortcut and the pointer away, moves the
    // terminal after the editor and back, quits it and shows it in the file manager through its
    // tile's actions.
    ASSERT_TRUE(leaveIslandFolded());
    ASSERT_TRUE(toggleIslandByShortcut());
    ASSERT_TRUE(waitFor([&] { return islandOpen(); }, "the island opens by its shortcut"));
    movePointerAway();
    ASSERT_TRUE(pressThroughTheBus("Apps"));
    ASSERT_TRUE(offersNamedActions(
        "XTerm", {"Show in File Manager", "Quit", "Move Right", "Remove from Island"}));
    EXPECT_FALSE(accessibleOffers(kProgram, "XTerm", {"Move Left"})) << "the first tile";
    const auto terminalFirst = [&] {
        const auto terminalTile = accessibleFrame(kProgram, "XTerm");
        const auto editorTile = accessibleFrame(kProgram, "Mousepad");
        return terminalTile && editorTile && terminalTile->x < editorTile->x;
    };
    ASSERT_TRUE(pressNamedAction("XTerm", "Move Right"));
    ASSERT_TRUE(waitFor([&] { return !terminalFirst(); }, "the terminal's tile moves right"));
    ASSERT_TRUE(pressNamedAction("XTerm", "Move Left"));
    ASSERT_TRUE(waitFor(terminalFirst, "the terminal's tile moves back left"));
    ASSERT_TRUE(pressNamedAction("XTerm", "Quit"));
    EXPECT_TRUE(waitFor([&] { return !windowOfClassShows(*this, "XTerm"); },
                        "Quit closes the terminal"));
    EXPECT_TRUE(waitFor([&] { return !accessibleOffers(kProgram, "XTerm", {"Quit"}); },
                        "a terminal no longer running offers no Quit"));
    // Shown in the file manager, the island steps aside for it.
    ASSERT_TRUE(pressNamedAction("XTerm", "Show in File Manager"));
    EXPECT_TRUE(waitFor([&] { return !shownFoldersText().empty(); },
                        "the file manager is asked to show the terminal's entry"));
    note("shown in the file manager: " + shownFoldersText());

    // The pins and their order survive a restart.
    ASSERT_TRUE(restartProgram());
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Apps"));
    ASSERT_TRUE(waitForShownNamed("XTerm"));
    ASSERT_TRUE(waitForShownNamed("Mousepad"));
    const auto terminalTile = accessibleFrame(kProgram, "XTerm");
    const auto editorTile = accessibleFrame(kProgram, "Mousepad");
    ASSERT_TRUE(terminalTile && editorTile);
    EXPECT_LT(terminalTile->x, editorTile->x);

    // Remove from Island takes the terminal's pin away.
    ASSERT_TRUE(pressNamedAction("XTerm", "Remove from Island"));
    EXPECT_TRUE(waitForShownNamed("XTerm", false));
    EXPECT_TRUE(waitForShownNamed("Mousepad"));
    finish();
}

// A desktop entry that runs in a terminal (Terminal=true), as Vim's does: pinned and clicked, it
// starts in the user's terminal ($TERMINAL), its command the terminal's own child.
class IslandAppsTerminalJourney : public Journey {
protected:
    void prepareHome() override {
        const auto applications = home() / ".local/share/applications";
        std::filesystem::create_directories(applications);
        std::ofstream(applications / "journey-follow.desktop")
            << "[Desktop Entry]\nType=Application\nName=Follow Log\nExec=tail -f /dev/null\n"
               "Terminal=true\n";
    }
    std::vector<std::string> programVariables() const override { return {"TERMINAL=xterm"}; }
};

// The program a process runs, from its /proc entry; empty when it has ended.
std::string commandOf(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// Whether a child of `parent` runs `program`.
bool hasChildRunning(pid_t parent, const std::string& program) {
    std::ifstream children("/proc/" + std::to_string(parent) + "/task/" +
                           std::to_string(parent) + "/children");
    for (pid_t child = 0; children >> child;)
        if (commandOf(child) == program)
            return true;
    return false;
}

TEST_F(IslandAppsTerminalJourney, AnEntryThatRunsInATerminalStartsInTheUsersTerminal) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Apps"));
    ASSERT_TRUE(clickNamed("Add Apps"));
    ASSERT_TRUE(waitForText("Type to Search")) << "the picker did not take the keyboard";
    ASSERT_TRUE(pinByTypedName(*this, "follow", "Follow Log"));
    ASSERT_TRUE(clickNamed("Done"));
    ASSERT_TRUE(waitForShownNamed("Follow Log"));

    ASSERT_TRUE(clickNamed("Follow Log"));
    std::optional<ShownWindow> terminal;
    ASSERT_TRUE(waitFor(
        [&] {
            terminal = view().find([](const ShownWindow& w) { return w.className == "XTerm"; });
            return terminal && terminal->pid > 0 && hasChildRunning(terminal->pid, "tail");
        },
        "the entry's command runs in a terminal of its own"));
    EXPECT_EQ(terminal->title, "tail") << "the terminal names the command it runs";
    ASSERT_TRUE(alive("starting an entry in a terminal"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
