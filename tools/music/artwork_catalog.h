#pragma once

// The artwork catalogue: a song whose player gives no artwork of its own is looked up at the store
// search service (its address a setting), the result that fits the song best is chosen (same
// title, a fitting artist, the same album, else the nearest length), and that result's album
// artwork is fetched at 600 x 600 pixels. Every failure is no artwork. Pure functions, and a
// blocking look-up for a worker thread; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/result.h"
#include "tools/music/now_playing_track.h"

namespace korvane {

class HttpClient;

struct CatalogSong {
    std::optional<std::string> trackName;
    std::optional<std::string> artistName;
    std::optional<std::string> collectionName;
    std::optional<double> trackTimeMillis;
    std::optional<std::string> artworkUrl100;

    bool operator==(const CatalogSong&) const = default;
};

// The "results" of a reply; a reply without them, or a field of another type, fails.
Result<std::vector<CatalogSong>> parseCatalogResults(std::string_view json);

// "<base>/search?term=<artist> <title>&media=music&entity=song&limit=10", with "&country=<cc>"
// when `country` is two letters.
std::string artworkSearchUrl(const std::string& base, const NowPlayingTrack& track,
                             const std::string& country);

// The result of the same title (case, accents and surrounding blanks aside) with artwork whose
// artist contains the song's or is contained in it: the first of the song's album, else the one
// of the nearest length (the first without a length).
std::optional<CatalogSong> bestCatalogMatch(const std::vector<CatalogSong>& results,
                                            const NowPlayingTrack& track);

// The artwork address at 600 x 600: every "100x100bb" becomes "600x600bb".
std::string largeArtworkAddress(std::string address);

// The region of the user's locale as a country code ("US"); empty without one.
std::string catalogCountry();

// The look-up, blocking: the artwork's bytes, or none.
std::optional<std::string> fetchCatalogArtwork(const HttpClient& http, const std::string& base,
                                               const NowPlayingTrack& track,
                                               const std::string& country,
                                               const CancellationToken& token);

}  // namespace korvane
