// One read of every permission's status as the first-run window's set-up step makes it once a
// second while the user is away granting them: its cost when nothing changed, and that such a
// read reports no change (so the window redraws nothing).

#include <benchmark/benchmark.h>

#include "platform/sim/audio/audio_devices_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "tools/system/permission_status_board.h"

namespace korvane {
namespace {

void BM_PermissionStatusReadUnchanged(benchmark::State& state) {
    platform::AudioDevicesSim audio;
    platform::DefaultsDomainSim defaults{"bench"};
    defaults.set("assistantSystemAudioGranted", true);
    const AppPermissions permissions(AppPermissionEnvironment{
        .audio = audio,
        .defaults = defaults,
        .shortcutsLive = [] { return true; },
        .probeSystemAudio = [] { return true; },
        .calendarAuthorization = [] { return CalendarAccess::Authorization::granted; },
        .requestCalendarAccess = [](std::function<void()> done) { done(); },
        .notificationServiceRunning = [] { return true; },
    });
    PermissionStatusBoard board(permissions);
    board.refresh();
    std::int64_t changes = 0;
    for (auto _ : state)
        changes += board.refresh() ? 1 : 0;
    state.counters["changes"] = static_cast<double>(changes);
    if (changes != 0)
        state.SkipWithError("a read that found nothing new reported a change");
}
BENCHMARK(BM_PermissionStatusReadUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
