#pragma once

// LyricsService: the synced lyrics of the song playing, looked up at the lyrics web service and
// published as one status for the lyrics area. The caller says on every load whether the user
// agreed to look-ups (without consent nothing is shown, not even a remembered result). A song
// already in hand or remembered makes no request; a retry always asks afresh and replaces what
// was remembered. At most one look-up runs; one for a song no longer current is dropped. Finished
// results (failures aside) are remembered for the last 50 songs, in the order first stored.
//
// Main thread: load() and `status`; the look-up itself runs on `work`.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/scheduling/cancellation.h"
#include "core/scheduling/executor.h"
#include "core/observable.h"
#include "tools/music/lyrics_lookup.h"
#include "tools/music/lyrics_status.h"

namespace korvane {

class HttpClient;

class LyricsService {
public:
    static constexpr std::size_t kRememberedSongs = 50;

    // `endpoint` is read at each look-up (its address is a setting). `work` runs the requests,
    // `mainQueue` their results; both outlive the service.
    LyricsService(const HttpClient& http, Executor& work, Executor& mainQueue,
                  std::function<LyricsEndpoint()> endpoint);
    ~LyricsService();
    LyricsService(const LyricsService&) = delete;
    LyricsService& operator=(const LyricsService&) = delete;

    Observable<LyricsStatus> status;

    void load(const std::optional<NowPlayingTrack>& track, bool allowed, bool retry);

private:
    void cancelCurrent();
    void remember(const LyricsStatus& result, const std::string& key);

    const HttpClient& http_;
    Executor& work_;
    Executor& mainQueue_;
    std::function<LyricsEndpoint()> endpoint_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::map<std::string, LyricsStatus> cache_;
    std::deque<std::string> cacheOrder_;
    std::optional<std::string> currentKey_;
    std::optional<CancellationSource> task_;
    std::uint64_t taskGeneration_ = 0;
};

}  // namespace korvane
