#pragma once

// The look-up of a song's synced lyrics at the lyrics web service: its "get" address (title,
// artist, album and length in whole seconds), its "search" address (title and artist), the
// records of its replies, the best of several search records, and the whole look-up, a "get"
// when the length is known and a search when that finds nothing usable. Any thread; fetchLyrics
// blocks, so it runs on a worker.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "tools/music/lyrics_status.h"
#include "tools/music/now_playing_track.h"

namespace korvane {

class HttpClient;

// Where the lyrics service is and how the program names itself to it.
struct LyricsEndpoint {
    std::string baseUrl;    // "https://lrclib.net"; the paths go after it
    std::string userAgent;  // "Korvane/<version> (<web address>)"
};

// One record of the service's reply; a key missing or null is absent.
struct LrclibRecord {
    std::optional<std::string> trackName;
    std::optional<std::string> artistName;
    std::optional<std::string> albumName;
    std::optional<double> duration;
    std::optional<bool> instrumental;
    std::optional<std::string> syncedLyrics;

    bool operator==(const LrclibRecord&) const = default;
};

// One record, or a list of them, from a reply body; a key of another JSON type than its field's
// is a format failure ("bad-reply").
Result<LrclibRecord> parseLrclibRecord(std::string_view json);
Result<std::vector<LrclibRecord>> parseLrclibRecords(std::string_view json);

// The "get" address; none when the track's length is unknown (or not a finite number of seconds).
std::optional<std::string> lyricsGetUrl(const LyricsEndpoint& endpoint,
                                        const NowPlayingTrack& track);
std::string lyricsSearchUrl(const LyricsEndpoint& endpoint, const NowPlayingTrack& track);

// The first record with synced lyrics whose artist fits the track's (one contains the other, in
// any letter case; an empty artist on either side fits) and whose length is within 3 seconds of
// the track's (when both are known). The title is not compared.
std::optional<LrclibRecord> bestLyricsMatch(const std::vector<LrclibRecord>& records,
                                            const NowPlayingTrack& track);

// `instrumental`, the parsed synced lines, or `unavailable` when they give none.
LyricsStatus lyricsStatusOf(const LrclibRecord& record);

// The whole look-up, blocking: `synced`, `instrumental`, `unavailable` or `failed`.
LyricsStatus fetchLyrics(const HttpClient& http, const LyricsEndpoint& endpoint,
                         const NowPlayingTrack& track, const CancellationToken& token);

}  // namespace korvane
