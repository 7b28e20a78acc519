#include "tools/music/artwork_catalog.h"

#include <unicode/locid.h>

#include <cmath>
#include <limits>

#include "core/json/json.h"
#include "core/text/ascii_text.h"
#include "core/text/text_search.h"
#include "tools/web/web_service_request.h"

namespace korvane {
namespace {

// Reads `key` into `field`: absent when missing or null, false on another type.
template <class T>
bool readCatalogField(const nlohmann::json& object, const char* key, std::optional<T>& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string())
            return false;
    } else if (!found->is_number()) {
        return false;
    }
    field = found->get<T>();
    return true;
}

// Case and accents folded, blanks trimmed.
std::string normalisedForCatalog(std::string_view text) {
    const std::string folded =
        foldForSearch(text, {.caseInsensitive = true, .diacriticInsensitive = true});
    return std::string(trimmedAscii(folded, " \t\r\n\v\f"));
}

bool containsText(const std::string& text, const std::string& part) {
    return !part.empty() && text.find(part) != std::string::npos;
}

}  // namespace

Result<std::vector<CatalogSong>> parseCatalogResults(std::string_view json) {
    auto parsed = parseJson(json);
    if (!parsed.ok() || !parsed->is_object())
        return fail("bad-reply", "The store search answered in an unknown format.");
    const auto results = parsed->find("results");
    if (results == parsed->end() || !results->is_array())
        return fail("bad-reply", "The store search answered in an unknown format.");
    std::vector<CatalogSong> songs;
    for (const auto& item : *results) {
        CatalogSong song;
        if (!item.is_object() || !readCatalogField(item, "trackName", song.trackName) ||
            !readCatalogField(item, "artistName", song.artistName) ||
            !readCatalogField(item, "collectionName", song.collectionName) ||
            !readCatalogField(item, "trackTimeMillis", song.trackTimeMillis) ||
            !readCatalogField(item, "artworkUrl100", song.artworkUrl100))
            return fail("bad-reply", "The store search answered in an unknown format.");
        songs.push_back(std::move(song));
    }
    return songs;
}

std::string artworkSearchUrl(const std::string& base, const NowPlayingTrack& track,
                             const std::string& country) {
    std::string url = base + "/search?term=" + webQueryValue(track.artist + " " + track.title) +
                      "&media=music&entity=song&limit=10";
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (country.size() == 2 && letter(country[0]) && letter(country[1]))
        url += "&country=" + asciiLowercased(country);
    return url;
}

std::optional<CatalogSong> bestCatalogMatch(const std::vector<CatalogSong>& results,
                                            const NowPlayingTrack& track) {
    const std::string title = normalisedForCatalog(track.title);
    const std::string artist = normalisedForCatalog(track.artist);
    const std::string album = normalisedForCatalog(track.album);
    std::vector<const CatalogSong*> candidates;
    for (const auto& song : results) {
        if (!song.artworkUrl100 || normalisedForCatalog(song.trackName.value_or("")) != title)
            continue;
        const std::string theirs = normalisedForCatalog(song.artistName.value_or(""));
        if (artist.empty() || containsText(theirs, artist) || containsText(artist, theirs))
            candidates.push_back(&song);
    }
    if (candidates.empty())
        return std::nullopt;
    if (!album.empty())
        for (const CatalogSong* song : candidates)
            if (normalisedForCatalog(song->collectionName.value_or("")) == album)
                return *song;
    if (!track.duration)
        return *candidates.front();
    const CatalogSong* nearest = candidates.front();
    double best = std::numeric_limits<double>::infinity();
    for (const CatalogSong* song : candidates) {
        const double distance = song->trackTimeMillis && std::isfinite(*song->trackTimeMillis)
                                    ? std::fabs(*song->trackTimeMillis / 1000 - *track.duration)
                                    : std::numeric_limits<double>::infinity();
        if (distance < best) {
            best = distance;
            nearest = song;
        }
    }
    return *nearest;
}

std::string largeArtworkAddress(std::string address) {
    constexpr std::string_view kSmall = "100x100bb";
    constexpr std::string_view kLarge = "600x600bb";
    for (auto at = address.find(kSmall); at != std::string::npos;
         at = address.find(kSmall, at + kLarge.size()))
        address.replace(at, kSmall.size(), kLarge);
    return address;
}

std::string catalogCountry() {
    return icu::Locale::getDefault().getCountry();
}

std::optional<std::string> fetchCatalogArtwork(const HttpClient& http, const std::string& base,
                                               const NowPlayingTrack& track,
                                               const std::string& country,
                                               const CancellationToken& token) {
    auto reply = getWebService(http, artworkSearchUrl(base, track, country), {}, token);
    if (!reply.ok() || reply->status != 200)
        return std::nullopt;
    auto results = parseCatalogResults(reply->body);
    if (!results.ok())
        return std::nullopt;
    const auto match = bestCatalogMatch(*results, track);
    if (!match)
        return std::nullopt;
    // Only over https (plain http to this machine alone), as every music request.
    auto picture = getWebService(http, largeArtworkAddress(*match->artworkUrl100), {}, token);
    if (!picture.ok() || picture->status != 200)
        return std::nullopt;
    return std::move(picture->body);
}

}  // namespace korvane
