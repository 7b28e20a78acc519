// One poll of the applications listening to a microphone, on the main thread, with 0, 3 and 20
// recording clients (of them, two of this program's own and repeats of one program): under 1 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/audio/microphone_inputs_sim.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "tools/system/device_microphone_service.h"

namespace korvane {
namespace {

void BM_ListeningAppsPoll(benchmark::State& state) {
    ManualScheduler scheduler;
    platform::MicrophoneInputsSim inputs;
    platform::DefaultsDomainSim defaults{"app.korvane.Korvane"};
    DeviceMicrophoneService service{inputs, defaults, scheduler, 4242};
    const auto clients = static_cast<int>(state.range(0));
    for (int i = 0; i < clients; ++i) {
        const int pid = i < 2 ? 4242 : 100 + i;
        const std::string program = i % 4 == 0 ? "obs" : "program-" + std::to_string(i);
        inputs.recording.push_back({pid, program, "Application " + std::to_string(i)});
    }
    for (auto _ : state) {
        auto apps = service.currentListeningApps();
        benchmark::DoNotOptimize(apps);
    }
}
BENCHMARK(BM_ListeningAppsPoll)->Arg(0)->Arg(3)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
