// The now-playing model's speed: a player's change signal to the song the strip names (goal:
// under 5 ms; the D-Bus hop itself is the bus's), the LRC reader over a 5,000-line file, and the
// lyrics' 0.2-second look at the line to highlight (goal: under 0.1 ms).

#include <benchmark/benchmark.h>

#include <string>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/media/media_players_sim.h"
#include "tools/music/lyric_line.h"
#include "tools/music/media_player_now_playing_service.h"

namespace korvane {
namespace {

std::string lrcOfLines(int count) {
    std::string lrc = "[ar:Someone]\n[ti:Long Song]\n[offset:+120]\n";
    for (int i = 0; i < count; ++i) {
        const int minutes = i / 60;
        const int seconds = i % 60;
        lrc += "[" + std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") +
               std::to_string(seconds) + ".25]A line of words that are sung number " +
               std::to_string(i) + "\n";
    }
    return lrc;
}

void BM_LrcParseFiveThousandLines(benchmark::State& state) {
    const std::string lrc = lrcOfLines(5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(LyricLine::parse(lrc));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * lrc.size()));
}
BENCHMARK(BM_LrcParseFiveThousandLines)->Unit(benchmark::kMillisecond);

// The lyrics' tick: the position now from the playback clock, then the line to highlight.
void BM_LyricsTick(benchmark::State& state) {
    const std::vector<LyricLine> lines = LyricLine::parse(lrcOfLines(5000));
    ManualScheduler queue;
    const PlaybackClock clock{1234.5, queue.now(), true};
    for (auto _ : state) {
        queue.advanceBy(std::chrono::milliseconds(200));
        const double position = clock.positionAt(queue.now(), 5000.0);
        benchmark::DoNotOptimize(LyricLine::currentIndex(lines, position));
    }
}
BENCHMARK(BM_LyricsTick)->Unit(benchmark::kMicrosecond);

// A new song signalled by the player, through the service, to the title the strip names.
void BM_SignalToTitle(benchmark::State& state) {
    ManualScheduler queue;
    platform::MediaPlayersSim players;
    platform::MediaPlayer player;
    player.busName = "org.mpris.MediaPlayer2.bench";
    player.report.playbackStatus = "Playing";
    players.start(player);
    MediaPlayerNowPlayingService service(players, queue, [] { return std::string(); });
    service.activate();
    platform::MediaPlayerReport report = player.report;
    report.length = 200;
    int song = 0;
    for (auto _ : state) {
        report.title = "Song " + std::to_string(++song);
        players.report(player.busName, report);
        benchmark::DoNotOptimize(service.track.get()->title);
    }
}
BENCHMARK(BM_SignalToTitle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
