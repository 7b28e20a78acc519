#pragma once

// NowPlayingArtworkLoader: which artwork the now-playing service shows for its song. A new song
// shows a remembered picture at once (the last 20 songs' pictures are kept, in the order first
// stored); otherwise it shows none until the fetcher brings the picture its player names. One
// fetch runs at a time, for the song shown: a song that changes cancels it, and a late picture of
// a song no longer shown is dropped. An address that gave no picture is not asked again for that
// song, so the service's refreshes every few seconds cost nothing; a new address is. A song whose
// player names no artwork is looked up in the artwork catalogue while the user allows it.
//
// Main thread.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/scheduling/cancellation.h"
#include "core/observable.h"
#include "tools/music/now_playing_artwork.h"
#include "tools/music/now_playing_track.h"

namespace korvane {

class ArtworkFetcher;

class NowPlayingArtworkLoader {
public:
    static constexpr std::size_t kRememberedSongs = 20;

    // `fetcher` none: only remembered pictures (none) show. `shown` is the service's artwork.
    // `catalogue` gives the store search service's address while look-ups there are allowed.
    NowPlayingArtworkLoader(ArtworkFetcher* fetcher,
                            Observable<std::shared_ptr<const NowPlayingArtwork>>& shown,
                            std::function<std::optional<std::string>()> catalogue = {});
    ~NowPlayingArtworkLoader();
    NowPlayingArtworkLoader(const NowPlayingArtworkLoader&) = delete;
    NowPlayingArtworkLoader& operator=(const NowPlayingArtworkLoader&) = delete;

    // The song now shown and the address its player gave for its artwork (may be empty).
    void load(const std::optional<NowPlayingTrack>& track, const std::string& address);

private:
    void cancelFetch();
    void store(const std::string& key, std::shared_ptr<const NowPlayingArtwork> artwork);

    ArtworkFetcher* fetcher_;
    std::function<std::optional<std::string>()> catalogue_;
    Observable<std::shared_ptr<const NowPlayingArtwork>>& shown_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<std::string> key_;
    std::map<std::string, std::shared_ptr<const NowPlayingArtwork>> cache_;
    std::deque<std::string> order_;
    // Song key and address pairs that gave no picture, the oldest dropped past 20.
    std::set<std::string> missed_;
    std::deque<std::string> missedOrder_;
    std::optional<std::string> fetching_;  // the key and address of the fetch running
    std::optional<CancellationSource> fetch_;
};

}  // namespace korvane
