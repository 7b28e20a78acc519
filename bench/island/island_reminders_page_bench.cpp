// The Reminders page's open over 10, 100, 500 and 2,000 reminders, as the program opens it in its
// window over the island: the page's models made over the reminders service (the store's sim,
// loaded), then IslandRemindersWorkspace.qml made over them in a window of 804 x 268 and its
// first frame drawn, on Qt's offscreen platform under Qt Quick's software renderer, with the
// island engine's incubation controller (what is out of sight is made between frames). The
// reminders are a quarter overdue, a quarter due today, a quarter scheduled later and a quarter
// without a date, over two lists, shown in the All scope.
//
// Per count: the models alone and the whole open, median of 7; the run's first open (500
// reminders, which compiles the page's types; the island's view is made and opened on Home
// before, as the program has it when the user opens the page) apart; and the time until the rows
// out of sight that the list keeps ready are made too, the engine given nothing but them to do.
// Goal: the open at most 50 ms over 500 reminders and flat in their number.

#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/island/island_warm_up.h"
#include "bench/testing/median.h"
#include "bench/testing/offscreen_gui_application.h"
#include "bench/testing/stopwatch.h"
#include "island/pages/island_reminders_navigation.h"
#include "island/views/reminders/island_reminders_workspace_model.h"
#include "tools/reminders/testing/reminders_service_harness.h"

Q_IMPORT_QML_PLUGIN(Korvane_AssistantPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_UiPlugin)

namespace korvane {
namespace {

using bench::median;

using bench::Clock;
using bench::msSince;

constexpr double kGoalMs = 50;
constexpr int kOpens = 7;

// The reminders service over `count` reminders in two lists, loaded.
struct Reminders {
    explicit Reminders(int count) {
        harness.store.listEntries.push_back({"work", "Work", std::nullopt, std::nullopt, true});
        const WallTime now = harness.queue.now();
        const ReminderCalendar calendar = testing::berlinCalendar();
        for (int i = 0; i < count; ++i) {
            const std::string title = "Reminder number " + std::to_string(i) + " to look after";
            const std::string list = i % 3 == 0 ? "work" : "home";
            const auto day = [&](int days, int hour) {
                return calendar
                    .atTime(calendar.addingDays(calendar.startOfDay(now), days).value_or(now), hour,
                            0)
                    .value_or(now);
            };
            switch (i % 4) {
                case 0:
                    harness.storedDueAt(day(-1 - (i / 4) % 30, 9), title, list);
                    break;
                case 1:
                    harness.storedDueAt(day(0, 12 + (i / 4) % 10), title, list);
                    break;
                case 2:
                    harness.storedDueAt(day(1 + (i / 4) % 90, 15), title, list);
                    break;
                default:
                    harness.stored({.listID = list,
                                    .title = title,
                                    .notes = "A note on " + title,
                                    .priority = i % 8 == 3 ? 1 : 0});
                    break;
            }
        }
        harness.load();
    }

    IslandRemindersWorkspace workspace() {
        return {.service = *harness.service,
                .navigation = navigation,
                .settings = harness.settings,
                .actions = {}};
    }

    testing::RemindersServiceHarness harness;
    IslandRemindersNavigation navigation;
};

// The island's engine, the island open on Home as the program has it when the user opens the
// Reminders page, in the benchmark's application.
QQmlEngine& islandEngine() {
    bench::offscreenGuiApplication("island_reminders_page_bench");
    return bench::islandEngineOpenedOnHome();
}

// One open of the page: its models, its view in a window, its first frame.
struct Open {
    double modelsMs = 0;
    double openMs = 0;
    double allMadeMs = 0;  // until the rows the list keeps ready out of sight are made too
    std::string problem;
};

Open openPage(QQmlEngine& engine, Reminders& reminders) {
    Open open;
    const auto start = Clock::now();
    auto model = std::make_unique<IslandRemindersWorkspaceModel>(reminders.workspace(),
                                                                 reminders.harness.queue);
    open.modelsMs = msSince(start);
    QQuickWindow window;
    window.resize(804, 268);
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandRemindersWorkspace.qml")));
    std::unique_ptr<QQuickItem> page(
        qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"viewModel", QVariant::fromValue<QObject*>(model.get())}})));
    if (!page) {
        open.problem = component.errorString().toStdString();
        return open;
    }
    page->setParentItem(window.contentItem());
    page->setSize(QSizeF(804, 268));
    (void)window.grabWindow();
    open.openMs = msSince(start);
    QQmlIncubationController* controller = engine.incubationController();
    while (controller && controller->incubatingObjectCount() > 0)
        controller->incubateFor(1000);
    open.allMadeMs = msSince(start);
    page.reset();
    return open;
}

// The run's first open, over 500 reminders: it compiles the page's types.
void BM_RemindersPageFirstOpen(benchmark::State& state) {
    QQmlEngine& engine = islandEngine();
    if (!bench::islandOpenedOnHome()) {
        state.SkipWithError("the island's view could not be made");
        return;
    }
    Reminders reminders(500);
    for (auto _ : state) {
        const Open open = openPage(engine, reminders);
        if (!open.problem.empty()) {
            state.SkipWithError(open.problem.c_str());
            return;
        }
        state.counters["models_ms"] = open.modelsMs;
        state.counters["open_ms"] = open.openMs;
        std::printf("first open over 500 reminders: %.1f ms (the models %.1f ms)\n", open.openMs,
                    open.modelsMs);
    }
}
BENCHMARK(BM_RemindersPageFirstOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RemindersPageOpen(benchmark::State& state) {
    QQmlEngine& engine = islandEngine();
    const int count = static_cast<int>(state.range(0));
    Reminders reminders(count);
    std::vector<double> models, opens, made;
    for (auto _ : state) {
        for (int i = 0; i < kOpens; ++i) {
            const Open open = openPage(engine, reminders);
            if (!open.problem.empty()) {
                state.SkipWithError(open.problem.c_str());
                return;
            }
            models.push_back(open.modelsMs);
            opens.push_back(open.openMs);
            made.push_back(open.allMadeMs);
        }
    }
    state.counters["models_median_ms"] = median(models);
    state.counters["open_median_ms"] = median(opens);
    state.counters["open_worst_ms"] = *std::max_element(opens.begin(), opens.end());
    state.counters["all_made_median_ms"] = median(made);
    std::printf(
        "open over %d reminders: %.1f ms median (the models %.1f ms), worst %.1f ms; "
        "rows kept ready made by %.1f ms; goal at most %.0f ms: %s\n",
        count, median(opens), median(models), *std::max_element(opens.begin(), opens.end()),
        median(made), kGoalMs, median(opens) <= kGoalMs ? "met" : "NOT met");
}
BENCHMARK(BM_RemindersPageOpen)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
