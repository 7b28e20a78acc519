// The first open of each of the island's pages in the running program, as a user meets it after
// starting the program: the Release program on a desktop of the benchmark's own (the journeys'
// desktop: Xvfb, openbox, trayer, the buses, PulseAudio, and a laptop's battery),
// started afresh for each page, left to settle, its island opened under the pointer and the
// page's tab in the band tapped with XTest (pressed and let go at once: a tab acts as the button
// goes up, and a hand holds it down for some 40-120 ms more). The program's own trace at the debug
// level times each open, from the press of the tab to the first frame of the window that shows
// the page (island_page_open_trace.h); beside it the time from the press this benchmark made to
// that line of the trace. Home is not among them: the island opens on it.
//
// The tabs are found once, on a first start with the program's accessibility on, where a screen
// reader finds them; the opens themselves run with it off, as most users run the program (with
// KORVANE_BENCH_ACCESSIBLE=1 they run with it on). KORVANE_BENCH_PAGE=<page> (a tab's stored
// name) opens that page alone; KORVANE_JOURNEY_PROGRAM names another build of the program. Run
// it under `taskset -c` to give the desktop and the program the cores of a smaller machine.
//
// Goal: every page's first open within 50 ms on two cores.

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

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

constexpr double kGoalMs = 50;
// The band runs along the open island's top.
constexpr int kBandBottom = 30;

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
    std::optional<double> tracedMs;  // the program's own, from the press to the frame
    std::optional<double> processorMs;  // the main thread's meanwhile
    std::optional<double> outsideMs;  // from this benchmark's press to the trace's line
};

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

    // Where each tab of the band is: the island opened and read as a screen reader reads it.
    std::map<IslandTab, std::pair<int, int>> findTabs() {
        std::map<IslandTab, std::pair<int, int>> tabs;
        if (!hoverIslandOpen())
            return tabs;
        waitAtRest(program().pid());
        for (const IslandTab tab : kAllIslandTabs) {
            if (tab == IslandTab::home)
                continue;
            const std::string name = islandTabTitle(tab);
            for (const ShownObject& object : accessibleObjectsNamed("Korvane", {name}))
                if (object.name == name && object.frame.centreY() < kBandBottom) {
                    tabs[tab] = {object.frame.centreX(), object.frame.centreY()};
                    break;
                }
        }
        leaveIslandFolded();
        return tabs;
    }

    // The page's first open in a program started afresh.
    Open open(IslandTab tab, std::pair<int, int> at) {
        Open made{.page = std::string(islandTabRawValue(tab))};
        if (!restartProgram())
            return made;
        waitAtRest(program().pid());
        if (!hoverIslandOpen())
            return made;
        waitAtRest(program().pid());
        input().glideTo(at.first, at.second);
        waitAtRest(program().pid());
        const std::size_t mark = program().outputMark();
        const auto pressed = Clock::now();
        input().tap();
        const std::string line = "Page " + made.page + " shown ";
        const auto came = program().waitForLine(line, 20s, mark);
        if (!came)
            return made;
        made.outsideMs = std::chrono::duration<double, std::milli>(*came - pressed).count();
        for (const auto& [time, text] : program().linesAfter(mark))
            if (text.find(line) != std::string::npos) {
                made.tracedMs = tracedMs(text, " shown ");
                made.processorMs = tracedMs(text, " its tab, ");
                break;
            }
        return made;
    }

    bool accessible_ = true;
};

TEST_F(IslandPageFirstOpen, EachPageAfterAFreshStart) {
    const std::map<IslandTab, std::pair<int, int>> tabs = findTabs();
    ASSERT_FALSE(tabs.empty()) << "no tab of the band was found";
    const char* only = std::getenv("KORVANE_BENCH_PAGE");
    const char* accessible = std::getenv("KORVANE_BENCH_ACCESSIBLE");
    accessible_ = accessible && std::string(accessible) == "1";
    std::vector<Open> opens;
    for (const auto& [tab, at] : tabs) {
        if (only && islandTabRawValue(tab) != only)
            continue;
        opens.push_back(open(tab, at));
        note("page " + opens.back().page + " opened");
    }
    finish();

    std::vector<std::string> over;
    std::printf("the first open of each page, from the press of its tab to its first frame%s:\n",
                accessible_ ? " (the program's accessibility on)" : "");
    for (const Open& made : opens) {
        if (!made.tracedMs) {
            std::printf("  %-14s not shown\n", made.page.c_str());
            over.push_back(made.page);
            continue;
        }
        std::printf("  %-14s %6.1f ms, %5.1f ms of the main thread's processor (%.1f ms from this "
                    "benchmark's press to the line)\n",
                    made.page.c_str(), *made.tracedMs, made.processorMs.value_or(0),
                    made.outsideMs.value_or(0));
        if (*made.tracedMs > kGoalMs)
            over.push_back(made.page);
    }
    std::string names;
    for (const std::string& page : over)
        names += (names.empty() ? "" : ", ") + page;
    std::printf("goal, every first open within %.0f ms: %s%s\n", kGoalMs,
                over.empty() ? "met" : "NOT met, on ", names.c_str());
}

}  // namespace
}  // namespace korvane::journeys
