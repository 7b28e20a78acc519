#pragma once

// ArtworkFetcher: the artwork a player names for its song (MPRIS "mpris:artUrl"), read and made
// into a NowPlayingArtwork off the main thread. A file:// address is read only when it names a
// regular file of at most 10 MB; a web address only over https (plain http to this machine
// alone), within 10 seconds and 10 MB. The picture is refused before decoding when its header
// states more than 16 million pixels, so a huge picture costs neither memory nor time; it is then
// scaled to at most 600 pixels a side, and its average colour gives the accent. A song without an
// address of its own can be looked up in the artwork catalogue instead.
//
// fetch() on the main thread; `done` runs there exactly once, unless the fetcher went first.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/scheduling/cancellation.h"
#include "core/scheduling/executor.h"
#include "tools/music/now_playing_artwork.h"
#include "tools/music/now_playing_track.h"

namespace korvane {

class HttpClient;
namespace platform {
class PictureCodec;
}

// The artwork of encoded picture bytes; none when they are no picture, or too large.
std::optional<NowPlayingArtwork> decodeNowPlayingArtwork(const platform::PictureCodec& codec,
                                                         std::string_view bytes);

class ArtworkFetcher {
public:
    static constexpr long long kMostPixels = 16'000'000;
    static constexpr int kLongestSide = 600;

    ArtworkFetcher(const HttpClient& http, const platform::PictureCodec& codec, Executor& work,
                   Executor& mainQueue);
    ~ArtworkFetcher();
    ArtworkFetcher(const ArtworkFetcher&) = delete;
    ArtworkFetcher& operator=(const ArtworkFetcher&) = delete;

    using Done = std::function<void(std::optional<NowPlayingArtwork>)>;

    // Reads the picture at `address` (file://, https://, or http:// on loopback).
    void fetch(const std::string& address, CancellationToken token, Done done);
    // Looks `track` up at the store search service at `searchBase` and reads the artwork found.
    void fetchFromCatalog(const NowPlayingTrack& track, const std::string& searchBase,
                          CancellationToken token, Done done);

private:
    // Runs `read` on the work queue and hands its picture, decoded, to `done` on the main queue.
    void run(std::function<std::optional<std::string>(const CancellationToken&)> read,
             CancellationToken token, Done done);

    const HttpClient& http_;
    const platform::PictureCodec& codec_;
    Executor& work_;
    Executor& mainQueue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
