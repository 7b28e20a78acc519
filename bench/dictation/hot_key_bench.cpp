// Hot-key handling per event with all twenty bindings set: what the event tap spends on each
// key-down, key-up, modifier change and click before the focused application may have it. The
// manager runs over the in-memory tap; the X11 figure adds the adapter's own work per raw event
// (key mapping, held modifiers, the grab answer) from an XTest key to the handler, on a private
// X server, server round trip included.

#include <X11/keysym.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "core/scheduling/manual_scheduler.h"
#include "dictation/hotkeys/hot_key_manager.h"
#include "platform/input/key_codes.h"
#include "platform/linux/input/key_event_tap_x11.h"
#include "platform/sim/input/key_event_tap_sim.h"
#include "platform/testing/x11/private_display.h"
#include "platform/testing/x11/x11_test_input.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

using platform::KeyEvent;
using platform::KeyEventType;
namespace code = platform::key_code;
namespace flag = platform::modifier_flag;

Shortcut combo(std::int64_t keyCode, std::vector<HotKeyModifier> modifiers) {
    return Shortcut{ShortcutMode::keyCombo,  keyCode,
                    std::move(modifiers),    "",
                    HotKeyModifier::command, ModifierSide::either};
}
Shortcut modifierShortcut(ShortcutMode mode, HotKeyModifier modifier, ModifierSide side) {
    return Shortcut{mode, -1, {}, "", modifier, side};
}

// A manager the way the coordinator and the program's shortcut router set it up, with every
// binding enabled: dictation's own, the fourteen routed ones in the router's order, and the
// reminder's.
void configure(HotKeyManager& manager, int& fired) {
    const auto count = [&fired] { ++fired; };
    for (auto* action : {&manager.onToggle, &manager.onReminderToggle, &manager.onForeignInput,
                         &manager.onHoldBegin}) {
        *action = count;
    }
    manager.escapeInterceptor = [] { return false; };
    manager.shouldConsumeEscape = [] { return false; };
    manager.recording.setShortcut(
        modifierShortcut(ShortcutMode::hold, HotKeyModifier::command, ModifierSide::right));
    manager.translateShortcut =
        modifierShortcut(ShortcutMode::doubleTap, HotKeyModifier::command, ModifierSide::right);
    manager.translateModelReady = true;
    manager.syncTranslateBinding();
    manager.correctSelectionEnabled = manager.correctModelReady = true;
    manager.editSelectionEnabled = manager.editSelectionModelReady = true;
    manager.translateSelectionEnabled = manager.translateSelectionModelReady = true;
    manager.syncCorrectSelectionBinding();
    manager.syncEditSelectionBinding();
    manager.syncTranslateSelectionBinding();
    // The routed bindings: the required ones with their default shortcut, the optional ones with
    // a combination of their own.
    std::int64_t key = 20;
    const auto optionalShortcut = [&key] {
        return combo(key++, {HotKeyModifier::control, HotKeyModifier::shift});
    };
    const struct {
        const char* name;
        bool counts;
        Shortcut shortcut;
    } routes[] = {
        {"assistant", true, DefaultShortcuts::assistant()},
        {"assistantAnswer", false, optionalShortcut()},
        {"assistantListen", false, optionalShortcut()},
        {"meetingRecord", false, optionalShortcut()},
        {"askBar", false, DefaultShortcuts::askBar()},
        {"quickPanel", false, DefaultShortcuts::quickPanel()},
        {"island", false, DefaultShortcuts::island()},
        {"openSettings", false, DefaultShortcuts::openSettings()},
        {"screenshot", true, optionalShortcut()},
        {"screenshotText", false, optionalShortcut()},
        {"screenRecording", false, optionalShortcut()},
        {"colorPicker", false, optionalShortcut()},
        {"cameraMirror", false, optionalShortcut()},
        {"microphoneMute", false, optionalShortcut()},
    };
    for (const auto& route : routes) {
        manager
            .addRoutedBinding(route.name,
                              route.counts ? HotKeyManager::Action(count) : HotKeyManager::Action())
            .update(route.shortcut);
    }
    manager.reminderShortcut =
        combo(15, {HotKeyModifier::control, HotKeyModifier::option, HotKeyModifier::command});
    manager.reminderReady = true;
    manager.syncReminderBinding();
    manager.installEventTap();
}

void BM_HotKeyEvent(benchmark::State& state) {
    ManualScheduler scheduler;
    platform::KeyEventTapSim tap;
    HotKeyManager manager(tap, scheduler);
    int fired = 0;
    configure(manager, fired);
    const KeyEvent events[] = {
        // A plain letter: every binding is asked and none claims it (foreign input).
        {KeyEventType::keyDown, 0, 0, 0, false},
        // The reminder's combination, the last binding in the order.
        {KeyEventType::keyDown, 15, flag::control | flag::option | flag::command, 0, false},
        {KeyEventType::keyUp, 15, 0, 0, false},
        {KeyEventType::flagsChanged, code::rightShift, flag::shift, 0, false},
        {KeyEventType::flagsChanged, code::rightShift, 0, 0, false},
        {KeyEventType::leftMouseDown, 0, 0, 0, false},
    };
    const auto& event = events[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(tap.post(event));
    state.SetLabel(std::to_string(fired > 0) + " fired");
}
BENCHMARK(BM_HotKeyEvent)->ArgName("event")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_HotKeyEventThroughX11(benchmark::State& state) {
    platform::testing::PrivateDisplay xserver;
    if (xserver.name().empty()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    static int argc = 1;
    static char name[] = "hot_key_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    auto connection = platform::X11InputConnection::open(xserver.name());
    platform::KeyEventTapX11 tap(connection.get());
    ManualScheduler scheduler;
    HotKeyManager manager(tap, scheduler);
    int fired = 0;
    configure(manager, fired);
    platform::testing::X11TestInput user(xserver.name(),
                                         platform::testing::X11TestInput::Source::user);
    int foreign = 0;
    manager.onForeignInput = [&] { ++foreign; };
    for (auto _ : state) {
        const int before = foreign;
        user.tap(XK_a);
        while (foreign == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    state.SetLabel("XTest key-down to handler, key-up included");
}
BENCHMARK(BM_HotKeyEventThroughX11)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace korvane
