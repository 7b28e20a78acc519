// The tray menu's rows made again, as each opening of the menu makes them (under 5 ms): the
// busiest menu, a recording with the keyboard locked, meeting notes running and every row beside
// its global shortcut, and the menu at rest.

#include <benchmark/benchmark.h>

#include "settings/shortcuts/default_shortcuts.h"
#include "tools/system/tray_menu/tray_menu_model.h"

namespace korvane {
namespace {

TrayMenuState withShortcuts() {
    TrayMenuState state;
    state.shortcuts = TrayMenuShortcuts{
        .recording = DefaultShortcuts::recording(),
        .translate = DefaultShortcuts::translate(),
        .editSelection = DefaultShortcuts::editSelection(),
        .meetingRecord = DefaultShortcuts::reminder(),
        .island = DefaultShortcuts::island(),
        .assistant = DefaultShortcuts::assistant(),
        .openSettings = DefaultShortcuts::openSettings(),
    };
    return state;
}

void BM_TrayMenuRowsBusy(benchmark::State& loop) {
    TrayMenuState state = withShortcuts();
    state.dictation = TrayActivity::recording;
    state.translating = true;
    state.shortcutReady = false;
    state.keyboardLocked = true;
    state.meetingNotesRunning = true;
    state.assistantShown = true;
    for (auto _ : loop)
        benchmark::DoNotOptimize(trayMenuRows(state));
}
BENCHMARK(BM_TrayMenuRowsBusy)->Unit(benchmark::kMicrosecond);

void BM_TrayMenuRowsAtRest(benchmark::State& loop) {
    const TrayMenuState state = withShortcuts();
    for (auto _ : loop)
        benchmark::DoNotOptimize(trayMenuRows(state));
}
BENCHMARK(BM_TrayMenuRowsAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
