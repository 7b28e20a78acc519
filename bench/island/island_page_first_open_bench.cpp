// The first open of each of the island's pages in the running program, as a user meets it after
// starting the program: the Release program on a desktop of the benchmark's own (the journeys'
// desktop: Xvfb, openbox, trayer, the buses, PulseAudio, and a laptop's battery), started afresh
// for each page and left to settle. Each page is opened by what a user opens it with:
// - Home, which the island opens on: the pointer moved onto the resting island, which opens once
//   it has rested there for the dwell, and again with the island's shortcut (Ctrl+Alt+I), the
//   pointer away, where nothing of the open island is made ahead;
// - the pages of the band's tabs: the island opened under the pointer, and the tab tapped with
//   XTest (pressed and let go at once: a tab acts as the button goes up, and a hand holds it down
//   for some 40-120 ms more);
// - the pages of the tools row's buttons (Colors, Screenshots, Timer, Microphone, Quick
//   Controls): the island opened under the pointer, and the button held until the page shows
//   (0.9 s; a hold is taken after 0.4 s, and the click that ends it does nothing).
// The program's own trace at the debug level times each open, from what brought the page in (the
// island's open, the press of the tab, the hold taken) to the first frame of the window that
// shows the page (island_page_open_trace.h); beside it the time from this benchmark's press (the
// pointer's arrival on the resting island, or the press of the shortcut's I, for Home) to that line of the
// trace.
//
// The tabs and buttons are found once, on a first start with the program's accessibility on,
// where a screen reader finds them; the opens themselves run with it off, as most users run the
// program (with KORVANE_BENCH_ACCESSIBLE=1 they run with it on). KORVANE_BENCH_PAGE=<page> (a
// page's stored name) opens that page alone; KORVANE_JOURNEY_PROGRAM names another build of the
// program. Run it under `taskset -c` to give the desktop and the program the cores of a smaller
// machine.
//
// Goal: every page's first open within 50 ms on two cores; Home's within 50 ms past the open
// island's pause before its content comes in.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/process_resources.h"
#include "app/journeys/testing/user_input.h"
#include "island/island_tab.h"
#include "island/tools/island_tool.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

constexpr double kGoalMs = 50;
// The open island's content comes in after a pause (ThemeMotion's islandComeInDelay): Home's
// first frame, which the island's open brings in, comes after it however soon Home is made, and
// its goal is the pause and the goal.
constexpr double kComeInPauseMs = 50;
// The band runs along the open island's top, the tools row under it.
constexpr int kBandBottom = 30;
// Past the 0.4 s that make a hold, within the second after it that swallows the release's click.
constexpr auto kHold = 900ms;

// How a page is brought in.
enum class Opener { hover, shortcut, tab, hold };

// Where a page is brought in from: the pointer's place (none for the island's open).
struct Target {
    Opener opener = Opener::tab;
    std::pair<int, int> at;
};

// The pages the tools row's buttons bring in by a hold, and the buttons.
constexpr std::pair<IslandTab, IslandTool> kHeldTools[] = {
    {IslandTab::colors, IslandTool::colorPicker},
    {IslandTab::screenshots, IslandTool::screenshot},
    {IslandTab::timer, IslandTool::timer},
    {IslandTab::microphone, IslandTool::microphone},
    {IslandTab::quickControls, IslandTool::dictate},
};

// Waits until the program has used no processor time for `quiet` in a row, `within` at most: a
// program just started, or an island just opened, goes on working for a while.
void waitAtRest(pid_t pid, std::chrono::milliseconds quiet = 500ms,
                std::chrono::milliseconds within = 20s) {
    const auto until = std::chrono::steady_clock::now() + within;
    auto before = readProcessResources(pid).processorTime;
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(quiet);
        const auto now = readProcessResources(pid).processorTime;
        if (now - before <= 10ms)
            return;
        before = now;
    }
}

// The number after `before` in a line of the trace.
std::optional<double> tracedMs(const std::string& line, const std::string& before) {
    const auto at = line.find(before);
    if (at == std::string::npos)
        return std::nullopt;
    return std::atof(line.c_str() + at + before.size());
}

struct Open {
    std::string page;
    Opener opener = Opener::tab;
    std::optional<double> tracedMs;     // the program's own, from what brought it in to the frame
    std::optional<double> processorMs;  // the main thread's meanwhile
    std::optional<double> outsideMs;    // from this benchmark's press to the trace's line
};

const char* openerText(Opener opener) {
    switch (opener) {
        case Opener::hover:
            return "the island's open under the pointer";
        case Opener::shortcut:
            return "the island's open by its shortcut";
        case Opener::tab:
            return "its tab";
        case Opener::hold:
            return "its button held";
    }
    return "";
}

class IslandPageFirstOpen : public Journey {
protected:
    std::filesystem::path supplies() const { return home() / "power_supply"; }
    // A laptop on battery, whose band offers the Battery page.
    void prepareHome() override {
        std::filesystem::create_directories(supplies() / "BAT0");
        std::ofstream(supplies() / "BAT0" / "uevent")
            << "POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_PRESENT=1\n"
            << "POWER_SUPPLY_STATUS=Discharging\nPOWER_SUPPLY_CAPACITY=80\n";
    }
    std::string logLevel() const override { return "debug"; }
    std::vector<std::string> programVariables() const override {
        std::vector<std::string> variables{"KORVANE_POWER_SUPPLY_ROOT=" + supplies().string()};
        if (!accessible_) {
            variables.emplace_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0");
            variables.emplace_back("QT_ACCESSIBILITY=0");
        }
        return variables;
    }

    // The frame's centre of the program's first object named `name` in the open island whose
    // centre lies in the band (`inBand`) or below it, the highest there.
    std::optional<std::pair<int, int>> placeOf(const std::string& name, bool inBand) {
        std::optional<std::pair<int, int>> found;
        for (const ShownObject& object : accessibleObjectsNamed("Korvane", {name})) {
            const int x = object.frame.centreX();
            const int y = object.frame.centreY();
            if (object.name != name || (y < kBandBottom) != inBand)
                continue;
            if (!found || y < found->second)
                found = std::pair{x, y};
        }
        return found;
    }

    // How each page is brought in: the island opened and read as a screen reader reads it.
    std::map<IslandTab, Target> findTargets() {
        std::map<IslandTab, Target> targets{{IslandTab::home, {.opener = Opener::hover}}};
        if (!hoverIslandOpen())
            return targets;
        waitAtRest(program().pid());
        for (const IslandTab tab : kAllIslandTabs)
            if (tab != IslandTab::home)
                if (const auto at = placeOf(islandTabTitle(tab), true))
                    targets[tab] = {.opener = Opener::tab, .at = *at};
        for (const auto& [page, tool] : kHeldTools)
            if (const auto at = placeOf(islandToolTitle(tool), false))
                targets[page] = {.opener = Opener::hold, .at = *at};
        leaveIslandFolded();
        return targets;
    }

    // The page's first open in a program started afresh.
    Open open(IslandTab tab, const Target& target) {
        Open made{.page = std::string(islandTabRawValue(tab)), .opener = target.opener};
        if (!restartProgram())
            return made;
        waitAtRest(program().pid());
        std::size_t mark = 0;
        Clock::time_point pressed;
        if (target.opener == Opener::hover) {
            const auto island = restingIslandShape();
            if (!island)
                return made;
            mark = program().outputMark();
            input().glideTo(island->centreX(), island->centreY());
            pressed = Clock::now();
        } else if (target.opener == Opener::shortcut) {
            // Below and beside the island, where the desktop shows.
            input().glideTo(view().screen().width / 10, view().screen().height * 9 / 10);
            waitAtRest(program().pid());
            input().press("Control_L");
            input().press("Alt_L");
            std::this_thread::sleep_for(40ms);
            mark = program().outputMark();
            pressed = Clock::now();
            input().tap("i");
            std::this_thread::sleep_for(20ms);
            input().release("Alt_L");
            input().release("Control_L");
        } else {
            if (!hoverIslandOpen())
                return made;
            waitAtRest(program().pid());
            input().glideTo(target.at.first, target.at.second);
            waitAtRest(program().pid());
            mark = program().outputMark();
            pressed = Clock::now();
            if (target.opener == Opener::tab)
                input().tap();
            else
                input().hold(kHold);
        }
        const std::string line = "Page " + made.page + " shown ";
        const auto came = program().waitForLine(line, 20s, mark);
        if (!came)
            return made;
        made.outsideMs = std::chrono::duration<double, std::milli>(*came - pressed).count();
        for (const auto& [time, text] : program().linesAfter(mark))
            if (text.find(line) != std::string::npos) {
                made.tracedMs = tracedMs(text, " shown ");
                if (const auto processor = text.find(" ms of the main thread's processor");
                    processor != std::string::npos)
                    made.processorMs = tracedMs(text.substr(0, processor), ", ");
                break;
            }
        return made;
    }

    bool accessible_ = true;
};

TEST_F(IslandPageFirstOpen, EachPageAfterAFreshStart) {
    const std::map<IslandTab, Target> targets = findTargets();
    ASSERT_GT(targets.size(), 1u) << "no tab of the band and no button of the tools row was found";
    const char* only = std::getenv("KORVANE_BENCH_PAGE");
    const char* accessible = std::getenv("KORVANE_BENCH_ACCESSIBLE");
    accessible_ = accessible && std::string(accessible) == "1";
    std::vector<Open> opens;
    std::vector<std::string> over;
    for (const IslandTab tab : kAllIslandTabs) {
        if (only && islandTabRawValue(tab) != only)
            continue;
        const auto target = targets.find(tab);
        if (target == targets.end()) {
            over.emplace_back(islandTabRawValue(tab));
            continue;
        }
        opens.push_back(open(tab, target->second));
        note("page " + opens.back().page + " opened");
        if (tab == IslandTab::home) {
            opens.push_back(open(tab, {.opener = Opener::shortcut}));
            note("page home opened by the shortcut");
        }
    }
    finish();

    std::printf("the first open of each page, from what brought it in to its first frame%s:\n",
                accessible_ ? " (the program's accessibility on)" : "");
    for (const std::string& page : over)
        std::printf("  %-14s nothing found that opens it\n", page.c_str());
    for (const Open& made : opens) {
        if (!made.tracedMs) {
            std::printf("  %-14s not shown (%s)\n", made.page.c_str(), openerText(made.opener));
            over.push_back(made.page);
            continue;
        }
        std::printf(
            "  %-14s %6.1f ms, %5.1f ms of the main thread's processor, from %s (%.1f ms "
            "from this benchmark's %s to the line)\n",
            made.page.c_str(), *made.tracedMs, made.processorMs.value_or(0),
            openerText(made.opener), made.outsideMs.value_or(0),
            made.opener == Opener::hover ? "pointer on the island" : "press");
        const bool opensIsland = made.opener == Opener::hover || made.opener == Opener::shortcut;
        if (opensIsland)
            std::printf("  %-14s %6.1f ms past the open island's pause of %.0f ms\n", "",
                        *made.tracedMs - kComeInPauseMs, kComeInPauseMs);
        if (*made.tracedMs > kGoalMs + (opensIsland ? kComeInPauseMs : 0))
            over.push_back(made.page);
    }
    std::string names;
    for (const std::string& page : over)
        names += (names.empty() ? "" : ", ") + page;
    std::printf("goal, every first open within %.0f ms (Home's past the pause): %s%s\n", kGoalMs,
                over.empty() ? "met" : "NOT met, on ", names.c_str());
}

}  // namespace
}  // namespace korvane::journeys
