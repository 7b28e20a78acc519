// The island grids' input layer: what each path of the pointer tells the grid, for a grid that
// lets a drag start only left of x = 100 and opens a menu on a held press, and for one that does
// not hold.

#include "island/views/controls/input/island_grid_input_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"

namespace korvane {

void PrintTo(const IslandGridEvent& event, std::ostream* out) {
    static const char* const kinds[] = {"hover",     "press",     "click",    "menu",
                                        "dragBegan", "dragMoved", "dragEnded"};
    *out << kinds[static_cast<int>(event.kind)];
    if (event.point)
        *out << "(" << event.point->x << ", " << event.point->y << ")";
    else
        *out << "(none)";
    if (event.keys.command)
        *out << "+Ctrl";
    if (event.keys.shift)
        *out << "+Shift";
}

namespace {

using namespace std::chrono_literals;
using Kind = IslandGridEvent::Kind;

struct Step {
    enum Action { enter, move, exit, down, drag, up, upOutside, cancel, right, wait };
    Action action;
    double x = 0;
    double y = 0;
    // Qt's keyboard modifiers for `down`, milliseconds for `wait`.
    int value = 0;
};

IslandGridEvent at(Kind kind, double x, double y, IslandGridClickKeys keys = {}) {
    return {kind, Point{x, y}, keys};
}
IslandGridEvent none(Kind kind) {
    return {kind, std::nullopt, {}};
}

struct Path {
    const char* what;
    std::vector<Step> steps;
    std::vector<IslandGridEvent> events;
    bool holdOpensMenu = true;
};

TEST(IslandGridInputModelTest, EachPathOfThePointerTellsTheGridItsEvents) {
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Path paths[] = {
        {"a press and release without moving clicks where it went down",
         {{Step::down, 10, 10}, {Step::up, 10, 10}},
         {at(Kind::press, 10, 10), none(Kind::press), at(Kind::click, 10, 10)}},
        {"a press moving exactly 4 points still clicks, at the point and with the keys of the "
         "press",
         {{Step::down, 10, 10, ctrlShift}, {Step::drag, 14, 10}, {Step::up, 14, 10}},
         {at(Kind::press, 10, 10), none(Kind::press),
          at(Kind::click, 10, 10, {.command = true, .shift = true})}},
        {"4.2 points in a straight line start a drag at the press, then follow the pointer",
         {{Step::down, 10, 10}, {Step::drag, 13, 13}, {Step::drag, 40, 20}, {Step::up, 40, 20}},
         {at(Kind::press, 10, 10), at(Kind::dragBegan, 10, 10), at(Kind::dragMoved, 13, 13),
          at(Kind::dragMoved, 40, 20), at(Kind::dragEnded, 40, 20), at(Kind::hover, 40, 20)}},
        {"a drag released outside ends over nothing",
         {{Step::down, 10, 10}, {Step::drag, 30, 10}, {Step::exit}, {Step::upOutside, 300, 10}},
         {at(Kind::press, 10, 10), at(Kind::dragBegan, 10, 10), at(Kind::dragMoved, 30, 10),
          at(Kind::dragEnded, 300, 10), none(Kind::hover)}},
        {"a drag taken away ends over nothing",
         {{Step::down, 10, 10}, {Step::drag, 30, 10}, {Step::cancel}},
         {at(Kind::press, 10, 10), at(Kind::dragBegan, 10, 10), at(Kind::dragMoved, 30, 10),
          at(Kind::dragEnded, 30, 10), none(Kind::hover)}},
        {"a press that wanders where no drag may start only ends the press, and nothing of it "
         "clicks when it comes back",
         {{Step::down, 150, 10}, {Step::drag, 160, 10}, {Step::drag, 150, 10}, {Step::up, 150, 10}},
         {at(Kind::press, 150, 10), none(Kind::press), none(Kind::press)}},
        {"a press held for 0.5 s within 4 points asks for the menu where it went down; it drags "
         "nothing after, and its release clicks nothing",
         {{Step::down, 10, 10}, {Step::wait, 0, 0, 499}, {Step::drag, 12, 10},
          {Step::wait, 0, 0, 1}, {Step::drag, 60, 10}, {Step::up, 60, 10}},
         {at(Kind::press, 10, 10), none(Kind::press), at(Kind::menu, 10, 10), none(Kind::press)}},
        {"a press that has moved on is no hold",
         {{Step::down, 150, 10}, {Step::drag, 160, 10}, {Step::wait, 0, 0, 600}, {Step::up}},
         {at(Kind::press, 150, 10), none(Kind::press), none(Kind::press)}},
        {"without the hold a long press still clicks",
         {{Step::down, 10, 10}, {Step::wait, 0, 0, 2000}, {Step::up, 10, 10}},
         {at(Kind::press, 10, 10), none(Kind::press), at(Kind::click, 10, 10)},
         false},
        {"Super-click asks for the menu and its release does nothing",
         {{Step::down, 10, 10, Qt::MetaModifier}, {Step::wait, 0, 0, 600}, {Step::up, 10, 10}},
         {at(Kind::menu, 10, 10)}},
        {"a right press asks for the menu at once, whatever the left button does",
         {{Step::down, 10, 10}, {Step::right, 12, 12}, {Step::up, 12, 12}},
         {at(Kind::press, 10, 10), at(Kind::menu, 12, 12), none(Kind::press),
          at(Kind::click, 10, 10)}},
        {"hover follows the pointer while nothing is pressed, and leaving during a press clears "
         "it",
         {{Step::enter, 5, 5}, {Step::move, 6, 5}, {Step::down, 6, 5}, {Step::exit},
          {Step::enter, 7, 5}, {Step::up, 7, 5}, {Step::move, 8, 5}},
         {at(Kind::hover, 5, 5), at(Kind::hover, 6, 5), at(Kind::press, 6, 5), none(Kind::hover),
          none(Kind::press), at(Kind::click, 6, 5), at(Kind::hover, 8, 5)}},
        {"leaving during a drag keeps what the drag was over",
         {{Step::down, 10, 10}, {Step::drag, 30, 10}, {Step::exit}, {Step::enter, 30, 10},
          {Step::up, 30, 10}},
         {at(Kind::press, 10, 10), at(Kind::dragBegan, 10, 10), at(Kind::dragMoved, 30, 10),
          at(Kind::dragEnded, 30, 10), at(Kind::hover, 30, 10)}},
    };
    for (const Path& path : paths) {
        ManualScheduler queue;
        std::vector<IslandGridEvent> events;
        IslandGridInputModel input(
            queue, {.handle = [&](const IslandGridEvent& event) { events.push_back(event); },
                    .canDrag = [](Point p) { return p.x < 100; },
                    .holdOpensMenu = path.holdOpensMenu});
        for (const Step& step : path.steps) {
            switch (step.action) {
                case Step::enter:
                    input.pointerEntered(step.x, step.y);
                    break;
                case Step::move:
                    input.pointerMoved(step.x, step.y);
                    break;
                case Step::exit:
                    input.pointerExited();
                    break;
                case Step::down:
                    input.primaryPressed(step.x, step.y, step.value);
                    break;
                case Step::drag:
                    input.primaryDragged(step.x, step.y);
                    break;
                case Step::up:
                    input.primaryReleased(step.x, step.y, true);
                    break;
                case Step::upOutside:
                    input.primaryReleased(step.x, step.y, false);
                    break;
                case Step::cancel:
                    input.primaryCanceled();
                    break;
                case Step::right:
                    input.secondaryPressed(step.x, step.y);
                    break;
                case Step::wait:
                    queue.advanceBy(std::chrono::milliseconds(step.value));
                    break;
            }
        }
        EXPECT_EQ(events, path.events) << path.what;
    }
}

}  // namespace
}  // namespace korvane
