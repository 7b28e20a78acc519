// The timer wake-ups of a Home page of 12 live widgets at rest: the real page model and widget
// models, over the stand-in services of their tests, all on one manual main queue that records
// every timer asked for and every firing, over 10 simulated minutes. The page is shown the way its
// QML shows it (each tile's face made, the faces that have it told they are shown, the clipboard
// told its size), with nothing running: no stopwatch or timer counting, no keep-awake or keyboard
// lock, no dictation, no song playing; the medium clipboard holds clips, whose ages move on with
// the minutes. Then the same page with the stopwatch running, which needs its second ticks.
//
// Each wake-up is sorted by the timer it came from: a second tick (every second, or the first step
// of a clock anchored to a whole second), a minute tick (a one-shot at the turn of a minute), a
// feed the widget's service is asked to refresh on (Up Next's ticker, the weather's refresh), or
// anything else. Each widget is also measured alone on a page of its own, so that every wake-up
// is laid at a widget's door. Prints the wake-ups per minute, by kind and by widget, and the
// distinct intervals asked for; exits 1 when a goal is not met: no wake-up of another kind, no
// second ticks from a widget that shows no running clock, no minute ticks from one without ages,
// no kind more often than its period, and the whole page costing no more than its widgets alone.

#include <QMetaObject>
#include <QVariantList>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/testing/island_home_services.h"
#include "island/views/home/island_home_page_model.h"
#include "island/views/home/widgets/cards/island_weather_widget_model.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using bench::CountingScheduler;

constexpr Duration kMeasured = std::chrono::minutes(10);

// The page: three medium cards, the medium clipboard, and eight small widgets.
const std::vector<std::pair<IslandWidget, IslandWidgetSize>>& homeWidgets() {
    using enum IslandWidget;
    using enum IslandWidgetSize;
    static const std::vector<std::pair<IslandWidget, IslandWidgetSize>> widgets = {
        {nowPlaying, medium}, {weather, medium},   {upNext, medium},     {clipboard, medium},
        {stopwatch, small},   {timer, small},      {keepAwake, small},   {keyboardLock, small},
        {dictate, small},     {microphone, small}, {colorPicker, small}, {battery, small}};
    return widgets;
}

IslandHomeWidgets onlyThese(std::vector<std::pair<IslandWidget, IslandWidgetSize>> shown) {
    IslandHomeWidgets widgets = IslandHomeWidgets::standard();
    for (auto& item : widgets.items)
        item.isVisible = false;
    for (const auto& [widget, size] : shown) {
        widgets.add(widget);
        widgets.setVisible(true, widget);
        widgets.setSize(size, widget);
    }
    return widgets;
}

// The widgets' services at rest; with `stopwatchRuns`, the stopwatch counting.
struct HomeRig : bench::IslandHomeServices {
    explicit HomeRig(bool stopwatchRuns) {
        scheduler.records = true;
        clipboard.service.history.set(ClipHistory{{clipOf("newest", 20s), clipOf("older", 7min)}});
        if (stopwatchRuns) {
            stopwatch.now = 100;
            stopwatch.stopwatch.set(Stopwatch{0, 100});
            stopwatch.tickAnchor.set(scheduler.clock().now());
        }
    }

    // The Home page of `shown`, as its QML shows it: each tile's face, told it is shown where it
    // asks to be (the Now Playing widget through its song strip) and told its size where it reads
    // it.
    void showPage(std::vector<std::pair<IslandWidget, IslandWidgetSize>> shown) {
        settings.islandHomeWidgets.set(onlyThese(std::move(shown)));
        page = std::make_unique<IslandHomePageModel>(model, context(), actions);
        page->setWidth(784);
        for (const QVariant& entry : page->tiles()) {
            const QVariantMap tile = entry.toMap();
            QObject* face = tile["face"].value<QObject*>();
            if (face == nullptr)
                continue;
            if (face->metaObject()->indexOfProperty("medium") >= 0)
                face->setProperty("medium", tile["medium"]);
            QObject* shownPart = face;
            if (QObject* song = face->property("song").value<QObject*>())
                shownPart = song;
            if (shownPart->metaObject()->indexOfMethod("setShown(bool)") >= 0)
                QMetaObject::invokeMethod(shownPart, "setShown", Q_ARG(bool, true));
        }
        scheduler.queue.runPending();
    }

    std::unique_ptr<IslandHomePageModel> page;
};

enum class TickKind { second, minute, feed, other };

const char* nameOf(TickKind kind) {
    switch (kind) {
        case TickKind::second:
            return "second ticks";
        case TickKind::minute:
            return "minute ticks";
        case TickKind::feed:
            return "service feeds";
        case TickKind::other:
            return "other";
    }
    return "";
}

// The feeds the widgets' services are asked to refresh on, with their periods.
const std::map<Duration, const char*>& feeds() {
    static const std::map<Duration, const char*> periods = {
        {UpNextService::kTick, "Up Next's ticker"},
        {IslandWeatherWidgetModel::kRefreshInterval, "the weather's refresh"}};
    return periods;
}

TickKind kindOf(const CountingScheduler::WakeUp& wakeUp) {
    const auto& timer = *wakeUp.timer;
    if (timer.repeats && timer.interval == 1s)
        return TickKind::second;
    if (!timer.repeats && timer.interval <= 1s)
        return TickKind::second;  // the first step of a clock anchored to a whole second
    const bool onAMinute = wakeUp.at.time_since_epoch() % std::chrono::minutes(1) == Duration{};
    if (onAMinute &&
        ((timer.repeats && timer.interval == 1min) || (!timer.repeats && timer.interval <= 1min)))
        return TickKind::minute;
    if (timer.repeats && feeds().contains(timer.interval))
        return TickKind::feed;
    return TickKind::other;
}

std::string durationText(Duration duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", std::chrono::duration<double>(duration).count());
    return text;
}

struct Measure {
    std::size_t shown = 0;  // widgets on the page
    long wakeUps = 0;
    std::map<TickKind, long> byKind;
    std::map<std::string, long> byInterval;  // "every 1 s", "once after 40 s", ...
};

// Wake-ups of `shown` over kMeasured, from the moment the page is shown.
Measure measure(std::vector<std::pair<IslandWidget, IslandWidgetSize>> shown, bool stopwatchRuns) {
    HomeRig rig(stopwatchRuns);
    const std::size_t before = rig.scheduler.log.size();
    rig.showPage(std::move(shown));
    rig.scheduler.queue.advanceBy(kMeasured);
    Measure result;
    result.shown = rig.page->shownForTest().size();
    for (std::size_t i = before; i < rig.scheduler.log.size(); ++i) {
        const auto& wakeUp = rig.scheduler.log[i];
        ++result.wakeUps;
        ++result.byKind[kindOf(wakeUp)];
        ++result.byInterval[(wakeUp.timer->repeats ? "every " : "once after ") +
                            durationText(wakeUp.timer->interval)];
    }
    return result;
}

double perMinute(long count) {
    return count / std::chrono::duration<double, std::ratio<60>>(kMeasured).count();
}

// What a widget needs at rest: second ticks while it shows a running clock, minute ticks while it
// shows ages, and its service's feed.
struct Need {
    bool seconds = false;
    bool minutes = false;
    std::optional<Duration> feed;
};

Need needOf(IslandWidget widget, bool stopwatchRuns) {
    switch (widget) {
        case IslandWidget::stopwatch:
            return {.seconds = stopwatchRuns};
        case IslandWidget::clipboard:
            return {.minutes = true};  // medium, with clips
        case IslandWidget::upNext:
            return {.feed = UpNextService::kTick};
        case IslandWidget::weather:
            return {.feed = IslandWeatherWidgetModel::kRefreshInterval};
        default:
            return {};
    }
}

// The most firings of a tick of `period` in kMeasured: one per period, and one more for a first
// step that comes early.
long mostOf(Duration period) {
    return kMeasured / period + 1;
}

bool report(const char* title, bool stopwatchRuns) {
    bool met = true;
    const auto goal = [&met](const std::string& what, bool ok) {
        std::printf("  goal %-70s %s\n", what.c_str(), ok ? "met" : "NOT MET");
        met = met && ok;
    };
    std::printf("== %s, %d widgets, over %g simulated minutes\n", title,
                static_cast<int>(homeWidgets().size()),
                std::chrono::duration<double, std::ratio<60>>(kMeasured).count());
    const Measure page = measure(homeWidgets(), stopwatchRuns);
    goal("page: all " + std::to_string(homeWidgets().size()) + " widgets shown",
         page.shown == homeWidgets().size());
    std::printf("  wake-ups: %ld, %.1f a minute\n", page.wakeUps, perMinute(page.wakeUps));
    for (const auto& [kind, count] : page.byKind)
        std::printf("    %-16s %6ld  (%.1f a minute)\n", nameOf(kind), count, perMinute(count));
    std::printf("  intervals asked for:");
    for (const auto& [interval, count] : page.byInterval)
        std::printf(" %s (%ld),", interval.c_str(), count);
    std::printf("\n  by widget, each alone on the page:\n");
    long alone = 0;
    Need pageNeeds;
    for (const auto& entry : homeWidgets()) {
        const std::string name(rawValue(entry.first));
        const Measure one = measure({entry}, stopwatchRuns);
        if (one.shown != 1)
            goal(name + ": shown alone", false);
        const Need need = needOf(entry.first, stopwatchRuns);
        alone += one.wakeUps;
        pageNeeds.seconds = pageNeeds.seconds || need.seconds;
        pageNeeds.minutes = pageNeeds.minutes || need.minutes;
        std::printf("    %-14s %5ld wake-ups", name.c_str(), one.wakeUps);
        for (const auto& [interval, count] : one.byInterval)
            std::printf(", %s: %ld", interval.c_str(), count);
        std::printf("\n");
        const auto count = [&one](TickKind kind) {
            const auto found = one.byKind.find(kind);
            return found == one.byKind.end() ? 0L : found->second;
        };
        if (count(TickKind::other) > 0)
            goal(name + ": no wake-up of another kind", false);
        if (count(TickKind::second) > 0 || need.seconds)
            goal(name + (need.seconds ? ": at most a second tick a second"
                                      : ": no second ticks (shows no running clock)"),
                 need.seconds && count(TickKind::second) <= mostOf(1s));
        if (count(TickKind::minute) > 0 || need.minutes)
            goal(name + (need.minutes ? ": at most a minute tick a minute"
                                      : ": no minute ticks (shows no ages)"),
                 need.minutes && count(TickKind::minute) <= mostOf(1min));
        if (count(TickKind::feed) > 0 || need.feed) {
            const char* feed = need.feed ? feeds().at(*need.feed) : "a feed";
            goal(name + ": " + feed + " no more often than every " +
                     durationText(need.feed.value_or(Duration{})),
                 need.feed && count(TickKind::feed) <= mostOf(*need.feed));
        }
    }
    const auto pageCount = [&page](TickKind kind) {
        const auto found = page.byKind.find(kind);
        return found == page.byKind.end() ? 0L : found->second;
    };
    goal("page: no wake-up beyond the ticks and feeds its widgets need",
         pageCount(TickKind::other) == 0 &&
             (pageNeeds.seconds || pageCount(TickKind::second) == 0) &&
             (pageNeeds.minutes || pageCount(TickKind::minute) == 0));
    goal("page: no more wake-ups than its widgets alone (" + std::to_string(alone) + ")",
         page.wakeUps <= alone);
    return met;
}

}  // namespace
}  // namespace korvane

int main() {
    const bool atRest = korvane::report("Home page at rest", false);
    const bool running = korvane::report("Home page with the stopwatch running", true);
    return atRest && running ? 0 : 1;
}
