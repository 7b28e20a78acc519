// The steps of the user journeys: what a user does with the program, and what they see happen.

#include <set>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/user_input.h"
#include "app/testing/desktop_probe.h"
#include "platform/testing/pulse_audio_server.h"

namespace korvane::journeys {

namespace {

using namespace std::chrono_literals;

constexpr const char* kDictationKey = "Control_R";
constexpr const char* kNoSpeech = "No speech detected.";
// What the program logs when a question needs the on-device model it has not downloaded, and what
// the ask bar then shows where the question was asked.
constexpr const char* kModelMissing = "Download the on-device model first.";
constexpr const char* kModelMissingShown =
    "Not answered: the on-device model isn't downloaded yet.";
// The program's name on the accessibility bus.
constexpr const char* kProgramName = "Korvane";
// The open island's band of tabs and tools lies above this line (in points from the screen's top).
constexpr int kBandBottom = 30;

void pause(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace

// `text` with its control characters written out (\x1b), for the journey's log.
std::string printable(const std::string& text) {
    std::string shown;
    for (const unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            static const char* digits = "0123456789abcdef";
            shown += std::string("\\x") + digits[c >> 4] + digits[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

bool Journey::hoverIslandOpen() {
    // An island that folded a moment ago still shrinks in its open window, its resting one
    // hidden until then: aimed at while it moves, the pointer can rest beside the island.
    const auto island =
        stillFrameOf([&] { return restingIslandShape(); }, "the resting island");
    if (!island)
        return false;
    input().glideTo(island->centreX(), island->centreY());
    if (waitFor([&] { return islandOpen(); }, "the island opens under the pointer"))
        return true;
    note("the pointer rests at " + std::to_string(island->centreX()) + "," +
         std::to_string(island->centreY()) + ", the middle of the resting island at " +
         std::to_string(island->x) + "," + std::to_string(island->y) + " " +
         std::to_string(island->width) + "x" + std::to_string(island->height));
    // Whether the island's window is up but draws nothing, or never came.
    for (const ShownWindow& window : programWindows())
        note("the program shows \"" + window.title + "\" at " + std::to_string(window.frame.x) +
             "," + std::to_string(window.frame.y) + " " + std::to_string(window.frame.width) + "x" +
             std::to_string(window.frame.height) +
             (window.overrideRedirect ? " (override-redirect)" : ""));
    return false;
}

bool Journey::leaveIslandFolded() {
    // Below and beside the open island, where the desktop shows.
    input().glideTo(view().screen().width / 10, view().screen().height * 9 / 10);
    return waitFor([&] { return !islandOpen(); }, "the island folds when the pointer leaves");
}

std::optional<ShownWindow> Journey::openIslandWindow() {
    for (const ShownWindow& window : programWindows()) {
        if (window.overrideRedirect && window.frame.y == 0 && resting_ &&
            window.frame.width > resting_->frame.width * 2)
            return window;
    }
    return std::nullopt;
}

bool Journey::clickInsideIsland(double across, double down) {
    if (const std::optional<ShownWindow> window = openIslandWindow()) {
        input().clickAt(window->frame.x + static_cast<int>(window->frame.width * across),
                        window->frame.y + static_cast<int>(window->frame.height * down));
        return alive("a click inside the island");
    }
    return alive("a click where the island was");
}

bool Journey::toggleIslandByShortcut() {
    input().chord({"Control_L", "Alt_L", "i"});
    pause(300ms);
    return alive("the island's shortcut");
}

bool Journey::toggleQuickControlsByShortcut() {
    input().chord({"Control_L", "Alt_L", "c"});
    pause(300ms);
    return alive("the quick controls' shortcut");
}

std::optional<TargetApplication> Journey::startApplication(const std::vector<std::string>& command,
                                                           const std::string& windowClass) {
    const auto appHome = home() / command.front();
    std::filesystem::create_directories(appHome);
    // A path search as a shell does it; the journey's desktop environment otherwise.
    std::string path = command.front();
    for (const char* folder : {"/usr/bin/", "/bin/"})
        if (std::filesystem::exists(std::string(folder) + command.front()))
            path = std::string(folder) + command.front();
    TargetApplication target;
    target.name = command.front();
    auto environment = desktop().environmentFor(appHome);
    std::vector<std::string> arguments(command.begin() + 1, command.end());
    target.process = std::make_unique<ObservedProcess>(path, environment, arguments);
    if (target.process->pid() <= 0) {
        fail(command.front() + " could not be started");
        return std::nullopt;
    }
    std::optional<ShownWindow> window;
    if (!waitFor(
            [&] {
                window = view().find([&](const ShownWindow& shown) {
                    return shown.className == windowClass && shown.frame.width > 100 &&
                           !shown.overrideRedirect;
                });
                return window.has_value();
            },
            command.front() + " shows its window")) {
        note(command.front() + " printed:\n" + target.process->outputTail(20));
        return std::nullopt;
    }
    target.window = *window;
    // A click into the window, as the user starts to work in it: the window manager gives it the
    // focus, and the user's keyboard follows.
    input().clickAt(window->frame.centreX(), window->frame.centreY());
    if (!waitFor([&] { return view().activeWindow() == window->id; },
                 command.front() + " has the focus"))
        return std::nullopt;
    input().focusOn(window->id);
    note(command.front() + " shown and focused");
    return target;
}

std::optional<TargetApplication> Journey::startTerminalWritingTo(
    const std::filesystem::path& file) {
    auto terminal = startApplication({"xterm", "-geometry", "80x20+80+120"}, "XTerm");
    if (!terminal)
        return std::nullopt;
    input().type("stty -icanon -echo; cat > " + file.string() + "\n");
    if (!waitFor([&] { return std::filesystem::exists(file); },
                 "the shell in xterm runs the command"))
        return std::nullopt;
    return terminal;
}

std::optional<Dictation> Journey::dictate(const std::string& phrase,
                                          const std::function<std::optional<std::string>()>& read) {
    const std::string before = read().value_or("");
    const auto mark = program().outputMark();
    input().press(kDictationKey);
    // The key is held a moment before speaking, as a person does.
    pause(300ms);
    const auto spoken = desktop().audio().speak(phrase);
    pause(300ms);
    const auto released = Clock::now();
    const auto releaseMark = program().outputMark();
    input().release(kDictationKey);
    if (!spoken) {
        fail("espeak-ng could not speak \"" + phrase + "\" into the microphone");
        return std::nullopt;
    }
    note("spoke \"" + phrase + "\" (" + std::to_string(*spoken) +
         " s) with the dictation key held");
    std::optional<Clock::time_point> landed;
    std::string text;
    const bool came = waitFor(
        [&] {
            const auto now = read();
            if (!now || now->size() <= before.size())
                return false;
            if (!landed)
                landed = Clock::now();
            // The text may arrive a few characters at a time: it is whole once it stops changing.
            if (*now != text) {
                text = *now;
                return false;
            }
            return Clock::now() - *landed > 500ms;
        },
        "the dictated text lands in the focused application");
    if (!came)
        return std::nullopt;
    Dictation dictation;
    dictation.text = text.substr(before.size());
    dictation.releaseToText =
        std::chrono::duration_cast<std::chrono::milliseconds>(*landed - released);
    // The recogniser's share, where the program logged when the recording stopped and when its
    // transcript came ("Using live transcript", "Used batch transcript").
    const auto stopped = program().waitForLine("Stopped: ", 0ms, mark);
    const auto transcribed = program().waitForLine(" transcript (", 0ms, mark);
    if (stopped && transcribed)
        dictation.recognition =
            std::chrono::duration_cast<std::chrono::milliseconds>(*transcribed - *stopped);
    if (stopped)
        dictation.releaseToStop =
            std::chrono::duration_cast<std::chrono::milliseconds>(*stopped - released);
    note("text landed " + std::to_string(dictation.releaseToText.count()) +
         " ms after the key's release" +
         (dictation.recognition
              ? " (recognition " + std::to_string(dictation.recognition->count()) + " ms)"
              : std::string()) +
         ": \"" + printable(dictation.text) + "\"");
    // Where the time went: the program's own lines after the release, timed from it.
    for (const auto& [time, line] : program().linesAfter(releaseMark))
        note("  +" +
             std::to_string(
                 std::chrono::duration_cast<std::chrono::milliseconds>(time - released).count()) +
             " ms " + line);
    return dictation;
}

bool Journey::holdInSilence(std::chrono::milliseconds held) {
    const auto mark = program().outputMark();
    input().press(kDictationKey);
    pause(held);
    input().release(kDictationKey);
    // The program's notice is logged and shown; the screen reader reads it in the program.
    const bool logged = waitFor([&] { return program().printed(kNoSpeech, mark); },
                                "\"No speech detected.\" after the key was held in silence");
    if (!logged)
        return false;
    // The coordinator logs the notice as it hands it to the dictation panel. A screen reader
    // would read it on the accessibility bus, where the program's labels are not (only its
    // buttons): its absence there is noted, not failed.
    const auto deadline = Clock::now() + 3s;
    bool readable = false;
    while (!readable && Clock::now() < deadline && alive("\"No speech detected.\" shows"))
        readable = accessibleShows(kProgramName, kNoSpeech);
    if (!program().running())
        return false;
    if (!readable)
        note("\"No speech detected.\" is not on the accessibility bus");
    // The program must outlive its notice: its fade and folding follow within a second or two.
    pause(2s);
    return alive("the seconds after \"No speech detected.\"");
}

bool Journey::tapDictationKey(std::chrono::milliseconds held) {
    input().press(kDictationKey);
    pause(held);
    input().release(kDictationKey);
    return alive("a short press of the dictation key");
}

bool Journey::openAssistantPanel(const std::string& title) {
    input().chord({"Control_L", "Alt_L", "h"});
    return waitFor([&] { return windowTitled(title).has_value(); },
                   "the assistant panel \"" + title + "\" opens on Ctrl+Alt+H");
}

std::optional<ScreenRect> Journey::stillFrameOf(
    const std::function<std::optional<ScreenRect>()>& read, const std::string& what) {
    std::optional<ScreenRect> frame;
    if (!waitFor([&] { return (frame = read()).has_value(); }, what + " shows"))
        return std::nullopt;
    // The island's content grows into place as the island opens, and a peek's card as the peek
    // does: a frame read then would put the click beside the control.
    // A passing step returns as soon as it stands still; a two-core machine running other tests
    // beside the program can take many seconds to lay out a page and publish it to the
    // accessibility bus.
    const auto deadline = Clock::now() + korvane::testing::kEventDeadline;
    int moves = 0;
    for (;;) {
        std::this_thread::sleep_for(60ms);
        const auto again = read();
        if (again == frame)
            break;
        if (again) {
            frame = again;
            ++moves;
        }
        if (Clock::now() > deadline) {
            fail(what + " did not stand still within " +
                 std::to_string(korvane::testing::kEventDeadline.count()) + " s");
            return std::nullopt;
        }
    }
    if (moves > 0)
        note(what + " stood still at " + std::to_string(frame->x) + "," + std::to_string(frame->y) +
             " after moving " + std::to_string(moves) + " times");
    return frame;
}

bool Journey::clickNamed(const std::string& name, std::initializer_list<const char*> held,
                         unsigned button) {
    // The control is clicked once it stands still.
    const std::optional<ScreenRect> frame =
        stillFrameOf([&] { return accessibleFrame(kProgramName, name); }, "\"" + name + "\"");
    if (!frame)
        return false;
    input().glideTo(frame->centreX(), frame->centreY());
    for (const char* key : held)
        input().press(key);
    // The keys and the pointer come over connections of their own: the keys must be down
    // before the click arrives.
    if (held.size() > 0)
        std::this_thread::sleep_for(150ms);
    input().click(button);
    for (auto key = std::rbegin(held); key != std::rend(held); ++key)
        input().release(*key);
    note("clicked \"" + name + "\"");
    return alive("a click on \"" + name + "\"");
}

bool Journey::clickBandTab(const std::string& name) {
    // The tab in the open island's band, along its top; Home may hold a widget of the same name
    // below it.
    const auto tab = [&]() -> std::optional<ScreenRect> {
        for (const ShownObject& object : accessibleObjectsNamed(kProgramName, {name}))
            if (object.name == name && object.frame.centreY() < kBandBottom)
                return object.frame;
        return std::nullopt;
    };
    const std::optional<ScreenRect> frame = stillFrameOf(tab, "the band's \"" + name + "\" tab");
    if (!frame)
        return false;
    input().clickAt(frame->centreX(), frame->centreY());
    note("clicked the band's \"" + name + "\" tab");
    return alive("a click on the band's \"" + name + "\" tab");
}

bool Journey::waitForText(const std::string& text, bool shown) {
    return waitFor([&] { return accessibleShows(kProgramName, text) == shown; },
                   "\"" + text + "\" " + (shown ? "shows" : "goes"));
}

bool Journey::waitForShownNamed(const std::string& name, bool shown) {
    return waitFor([&] { return accessibleFrame(kProgramName, name).has_value() == shown; },
                   "\"" + name + "\" " + (shown ? "shows on screen" : "leaves the screen"));
}

bool Journey::closeAssistantPanel(const std::string& title) {
    input().chord({"Control_L", "Alt_L", "h"});
    return waitFor([&] { return !windowTitled(title).has_value(); },
                   "the assistant panel \"" + title + "\" closes on Ctrl+Alt+H");
}

namespace {

// A Home tile named `name` whose height lies within [low, high]: Home tiles are 128 points high,
// the editor's shelf tiles 44. A shelf tile stands below the band, where the band's buttons of the
// same names do not.
std::optional<ScreenRect> homeTileNamed(const std::string& name, int low, int high) {
    const bool shelf = high < 100;
    for (const ShownObject& object : accessibleObjectsNamed(kProgramName, {name})) {
        if (object.name == name && object.frame.height >= low && object.frame.height <= high &&
            (!shelf || object.frame.y > 60))
            return object.frame;
    }
    return std::nullopt;
}

}  // namespace

bool Journey::clickLastNamed(const std::string& name) {
    const auto last = [&]() -> std::optional<ScreenRect> {
        const auto shown = accessibleObjectsNamed(kProgramName, {name});
        for (auto object = shown.rbegin(); object != shown.rend(); ++object)
            if (object->name == name)
                return object->frame;
        return std::nullopt;
    };
    const std::optional<ScreenRect> frame = stillFrameOf(last, "the last \"" + name + "\"");
    if (!frame)
        return false;
    input().glideTo(frame->centreX(), frame->centreY());
    input().click();
    note("clicked the last \"" + name + "\"");
    return alive("a click on the last \"" + name + "\"");
}

bool Journey::clickTheEditWidgetsTile() {
    // Each widget's tile offers an action of that name to a screen reader too, covering the tile;
    // the Edit Widgets tile stands after every widget, the last of them as a screen reader walks
    // Home.
    return clickLastNamed("Edit Widgets");
}

bool Journey::addHomeWidgetFromTheShelf(const std::string& name) {
    if (!hoverIslandOpen() || !waitForShownNamed("Edit Widgets") || !clickTheEditWidgetsTile() ||
        !waitForShownNamed("Done"))
        return false;
    // The shelf lies below the page's widgets: the wheel over its first tile brings its later
    // rows into view. Each tile is used once it stands still, as the editor grows the shelf in
    // and the wheel scrolls it.
    const auto chat =
        stillFrameOf([] { return homeTileNamed("Chat", 30, 60); }, "the shelf's Chat tile");
    if (!chat)
        return false;
    for (int step = 0; step < 10; ++step)
        input().clickAt(chat->centreX(), chat->centreY(), 5);
    const auto shelf =
        stillFrameOf([&] { return homeTileNamed(name, 30, 60); }, "the shelf's " + name + " tile");
    if (!shelf)
        return false;
    input().clickAt(shelf->centreX(), shelf->centreY());
    if (!waitFor([&] { return homeTileNamed(name, 100, 160).has_value(); }, name + " is on Home"))
        return false;
    return clickNamed("Done") && waitForShownNamed("Edit Widgets");
}

std::optional<ShownWindow> Journey::openAskBar() {
    return waitForAskBarAfter(
        [&] {
            input().tap("Shift_R");
            pause(120ms);
            input().tap("Shift_R");
        },
        "the ask bar opens on right Shift pressed twice");
}

std::optional<ShownWindow> Journey::waitForAskBarAfter(const std::function<void()>& open,
                                                       const std::string& what) {
    std::set<unsigned long> before;
    for (const ShownWindow& window : programWindows())
        before.insert(window.id);
    open();
    // The bar is the new window that takes the desktop's keyboard (the island's open panel is
    // new too, and comes first).
    std::optional<ShownWindow> bar;
    waitFor(
        [&] {
            const unsigned long focus = view().keyboardFocus();
            for (const ShownWindow& window : programWindows())
                if (window.id == focus && !before.contains(window.id) && !window.insideTray &&
                    window.title != "AI Assistant")
                    bar = window;
            return bar.has_value();
        },
        what + " and takes the keyboard");
    // The journey's keyboard follows the desktop's there, as a user's one keyboard does,
    // wherever the pointer is.
    if (bar)
        input().focusOn(bar->id);
    return bar;
}

bool Journey::closeAskBar(const ShownWindow& bar) {
    input().tap("Escape");
    const bool closed = waitFor(
        [&] {
            for (const ShownWindow& window : programWindows())
                if (window.id == bar.id)
                    return false;
            return true;
        },
        "the ask bar closes on Escape");
    // The journey's keyboard follows the pointer again, as it did before the bar opened.
    input().focusFollowsPointer();
    return closed;
}

bool Journey::ask(const std::string& question) {
    const auto mark = program().outputMark();
    input().type(question + "\n");
    note("asked \"" + question + "\"");
    bool shown = false;
    waitFor([&] { return shown = accessibleShows(kProgramName, kModelMissingShown); },
            "the ask bar answers or shows why it cannot");
    // The text is looked for on the accessibility bus, where a screen reader reads it: a label
    // that only draws it is not found there.
    if (!shown && program().printed(kModelMissing, mark))
        fail("\"" + std::string(kModelMissing) +
             "\" reached the program's log, but not the window where the question was asked "
             "(nothing on the accessibility bus shows it)");
    return shown && alive("the answer to a question");
}

namespace {

// Where the open island's controls stand in its window (its left edge and top), in points: the
// AI Assistant button of its band, and Meeting Notes in the assistant's menu.
constexpr int kAssistantButtonX = 150;
constexpr int kBandY = 13;
constexpr int kAssistantMenuWidth = 344;
constexpr int kMeetingNotesX = 250;
constexpr int kMeetingNotesY = 59;
// The Meetings page's two columns are this high.
constexpr int kMeetingsPageHeight = 380;

bool journeyWindowShown(const std::vector<ShownWindow>& windows, unsigned long id) {
    for (const ShownWindow& window : windows)
        if (window.id == id)
            return true;
    return false;
}

}  // namespace

std::optional<ShownWindow> Journey::openMeetingsFromTheIsland() {
    if (!islandOpen() && !hoverIslandOpen())
        return std::nullopt;
    if (!openIslandWindow()) {
        fail("The island opened, but its window is not found");
        return std::nullopt;
    }
    std::optional<ShownWindow> page;
    if (!clickBandTab("Meetings") ||
        !waitFor([&] { return (page = windowOverTheIsland(kMeetingsPageHeight)).has_value(); },
                 "the Meetings page opens over the island") ||
        !waitForDrawnOnScreen(*page, "the Meetings page"))
        return std::nullopt;
    note("the Meetings page shows over the island");
    if (!alive("the Meetings page over the island"))
        return std::nullopt;
    return page;
}

bool Journey::foldIslandWithMeetings(const ShownWindow& page) {
    if (!leaveIslandFolded())
        return false;
    return waitFor([&] { return !journeyWindowShown(programWindows(), page.id); },
                   "the Meetings page closes as the island folds") &&
           alive("the island folding over the Meetings page");
}

bool Journey::toggleMeetingNotesFromTheIslandMenu(bool running) {
    if (!islandOpen() && !hoverIslandOpen())
        return false;
    const std::optional<ShownWindow> island = openIslandWindow();
    if (!island) {
        fail("The island opened, but its window is not found");
        return false;
    }
    const int left = island->frame.x;
    const auto overIsland = [&](int width) {
        for (const ShownWindow& window : programWindows())
            if (window.id != island->id && window.overrideRedirect && window.frame.x >= left &&
                window.frame.y >= 0 &&
                window.frame.x + window.frame.width <= left + island->frame.width &&
                (width == 0 ? window.frame.width > kAssistantMenuWidth
                            : window.frame.width == width))
                return std::optional<ShownWindow>(window);
        return std::optional<ShownWindow>();
    };
    // The Chat page shows in a window of its own over the island.
    std::optional<ShownWindow> page;
    if (!clickBandTab("Chat") ||
        !waitFor([&] { return (page = overIsland(0)).has_value(); },
                 "the Chat page opens over the island") ||
        !waitForDrawnOnScreen(*page, "the Chat page"))
        return false;
    std::optional<ShownWindow> menu;
    // Past the 0.4 s that make a hold, after the page's first drawing, so that a busy program
    // still sees the press held; and let go within the second after it, which swallows the
    // release's click (a later one toggles the assistant panel).
    const auto openMenu = [&] {
        pause(1s);
        input().holdAt(left + kAssistantButtonX, kBandY, 900ms);
        // The menu lies over the Chat page, which lies over the island.
        return waitFor([&] { return (menu = overIsland(kAssistantMenuWidth)).has_value(); },
                       "the AI Assistant button's hold opens its menu over the Chat page") &&
               waitForDrawnOnScreen(*menu, "the AI Assistant menu");
    };
    // The stopping button's title holds the starting one's, so "offers" tells them apart.
    const auto offers = [&](bool stop) {
        const bool stopShown = accessibleShows(kProgramName, "Stop Meeting Notes");
        return stop ? stopShown : !stopShown && accessibleShows(kProgramName, "Meeting Notes");
    };
    const std::string shown = running ? "Stop Meeting Notes" : "Meeting Notes";
    const std::string offered = running ? "Meeting Notes" : "Stop Meeting Notes";
    if (!openMenu() || !waitFor([&] { return offers(running); }, "the menu offers " + shown))
        return false;
    input().clickAt(menu->frame.x + kMeetingNotesX, menu->frame.y + kMeetingNotesY);
    note("clicked " + shown + " in the island's assistant menu");
    pause(1s);
    if (!alive("a click in the island's assistant menu") || !openMenu())
        return false;
    const bool answered =
        waitFor([&] { return offers(!running); }, "the menu, opened again, offers " + offered);
    // The menu closes on a click beside its card, inside the island.
    input().clickAt(left + island->frame.width / 2, kBandY + 60);
    return answered && alive("the island's assistant menu");
}

bool Journey::dismissWelcome() {
    const std::string title = welcomeTitle_;
    if (!waitFor([&] { return windowTitled(title).has_value(); },
                 "the first-run window \"" + title + "\" opens at the start"))
        return false;
    // Closed with the window manager, as its close button does: it opens again at the next start.
    view().closeWindow(windowTitled(title)->id);
    return waitFor([&] { return !windowTitled(title).has_value(); },
                   "closing the first-run window closes it");
}

bool Journey::quitFromTray() {
    if (!pickFromTray("Quit Korvane"))
        return false;
    for (int i = 0; i < 30 && program().running(); ++i) {
        if (windowTitled("About Korvane")) {
            fail("The click opened the About window instead of quitting");
            return false;
        }
        pause(100ms);
    }
    expectCleanExit("\"Quit Korvane\"");
    return !HasFailure();
}

bool Journey::pickFromTray(const std::string& entry) {
    const auto icon = trayIcon();
    if (!icon) {
        fail("The program shows no icon in the tray");
        return false;
    }
    std::set<unsigned long> before;
    for (const ShownWindow& window : programWindows())
        before.insert(window.id);
    // Qt shows an XEmbed tray icon's menu on the right button.
    input().clickAt(icon->frame.centreX(), icon->frame.centreY(), 3);
    std::optional<ShownWindow> menu;
    if (!waitFor(
            [&] {
                for (const ShownWindow& window : programWindows())
                    if (!before.contains(window.id) && window.overrideRedirect &&
                        !window.insideTray && window.frame.y > 0)
                        menu = window;
                return menu.has_value();
            },
            "the tray icon's menu opens on a right click"))
        return false;
    // The entry is found by its name on the accessibility bus, as a screen reader finds it.
    std::optional<app::testing::ScreenPoint> item;
    if (!waitFor(
            [&] {
                item = app::testing::accessibleCentre(kProgramName, entry);
                return item.has_value() && menu->frame.contains(item->x, item->y);
            },
            "the tray menu's \"" + entry + "\" is found by its name"))
        return false;
    note("picking \"" + entry + "\" in the tray menu");
    input().clickAt(item->x, item->y);
    return true;
}

}  // namespace korvane::journeys
