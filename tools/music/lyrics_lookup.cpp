#include "tools/music/lyrics_lookup.h"

#include <cmath>
#include <limits>

#include "core/json/json.h"
#include "core/text/ascii_text.h"
#include "tools/web/web_service_request.h"

namespace korvane {
namespace {

constexpr double kLengthTolerance = 3.0;

Unexpected<Error> badReply() {
    return fail("bad-reply", "The lyrics service answered in an unknown format.");
}

// Reads `key` of `object` into `field`: absent when missing or null, false on another type.
template <class T>
bool readField(const nlohmann::json& object, const char* key, std::optional<T>& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string())
            return false;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean())
            return false;
    } else {
        if (!found->is_number())
            return false;
    }
    field = found->get<T>();
    return true;
}

std::optional<LrclibRecord> recordOf(const nlohmann::json& object) {
    if (!object.is_object())
        return std::nullopt;
    LrclibRecord record;
    if (readField(object, "trackName", record.trackName) &&
        readField(object, "artistName", record.artistName) &&
        readField(object, "albumName", record.albumName) &&
        readField(object, "duration", record.duration) &&
        readField(object, "instrumental", record.instrumental) &&
        readField(object, "syncedLyrics", record.syncedLyrics))
        return record;
    return std::nullopt;
}

// The track's length in whole seconds, halves away from zero; none when it cannot be written so.
std::optional<long long> wholeSeconds(const std::optional<double>& duration) {
    if (!duration || !std::isfinite(*duration))
        return std::nullopt;
    const double rounded = std::round(*duration);
    if (std::fabs(rounded) > 9.0e15)
        return std::nullopt;
    return static_cast<long long>(rounded);
}

// 200 with a body, 404 as none, anything else a failure.
Result<std::optional<std::string>> lyricsExchange(const HttpClient& http, const std::string& url,
                                                  const LyricsEndpoint& endpoint,
                                                  const CancellationToken& token) {
    auto answer = getWebService(http, url, endpoint.userAgent, token);
    if (!answer.ok())
        return fail(answer.error());
    if (answer->status == 404)
        return std::optional<std::string>();
    if (answer->status != 200)
        return fail("bad-server-response", "The lyrics service answered with an error.");
    return std::optional<std::string>(std::move(answer->body));
}

}  // namespace

Result<LrclibRecord> parseLrclibRecord(std::string_view json) {
    auto parsed = parseJson(json);
    if (!parsed.ok())
        return badReply();
    auto record = recordOf(*parsed);
    if (!record)
        return badReply();
    return *record;
}

Result<std::vector<LrclibRecord>> parseLrclibRecords(std::string_view json) {
    auto parsed = parseJson(json);
    if (!parsed.ok() || !parsed->is_array())
        return badReply();
    std::vector<LrclibRecord> records;
    records.reserve(parsed->size());
    for (const auto& item : *parsed) {
        auto record = recordOf(item);
        if (!record)
            return badReply();
        records.push_back(std::move(*record));
    }
    return records;
}

std::optional<std::string> lyricsGetUrl(const LyricsEndpoint& endpoint,
                                        const NowPlayingTrack& track) {
    const auto seconds = wholeSeconds(track.duration);
    if (!seconds)
        return std::nullopt;
    return endpoint.baseUrl + "/api/get?track_name=" + webQueryValue(track.title) +
           "&artist_name=" + webQueryValue(track.artist) +
           "&album_name=" + webQueryValue(track.album) + "&duration=" + std::to_string(*seconds);
}

std::string lyricsSearchUrl(const LyricsEndpoint& endpoint, const NowPlayingTrack& track) {
    return endpoint.baseUrl + "/api/search?track_name=" + webQueryValue(track.title) +
           "&artist_name=" + webQueryValue(track.artist);
}

std::optional<LrclibRecord> bestLyricsMatch(const std::vector<LrclibRecord>& records,
                                            const NowPlayingTrack& track) {
    const std::string wanted = asciiLowercased(track.artist);
    for (const auto& record : records) {
        if (!record.syncedLyrics || record.syncedLyrics->empty())
            continue;
        if (!wanted.empty() && record.artistName) {
            const std::string theirs = asciiLowercased(*record.artistName);
            if (wanted.find(theirs) == std::string::npos &&
                theirs.find(wanted) == std::string::npos)
                continue;
        }
        if (track.duration && record.duration &&
            !(std::fabs(*record.duration - *track.duration) <= kLengthTolerance))
            continue;
        return record;
    }
    return std::nullopt;
}

LyricsStatus lyricsStatusOf(const LrclibRecord& record) {
    if (record.instrumental.value_or(false))
        return LyricsStatus::of(LyricsStatus::Kind::instrumental);
    auto lines = LyricLine::parse(record.syncedLyrics.value_or(std::string()));
    if (lines.empty())
        return LyricsStatus::of(LyricsStatus::Kind::unavailable);
    return LyricsStatus::synced(std::move(lines));
}

LyricsStatus fetchLyrics(const HttpClient& http, const LyricsEndpoint& endpoint,
                         const NowPlayingTrack& track, const CancellationToken& token) {
    using Kind = LyricsStatus::Kind;
    if (const auto getUrl = lyricsGetUrl(endpoint, track)) {
        auto body = lyricsExchange(http, *getUrl, endpoint, token);
        if (!body.ok())
            return LyricsStatus::of(Kind::failed);
        if (*body) {
            auto record = parseLrclibRecord(**body);
            if (!record.ok())
                return LyricsStatus::of(Kind::failed);
            LyricsStatus status = lyricsStatusOf(*record);
            if (status.kind != Kind::unavailable)
                return status;
        }
    }
    auto body = lyricsExchange(http, lyricsSearchUrl(endpoint, track), endpoint, token);
    if (!body.ok())
        return LyricsStatus::of(Kind::failed);
    if (!*body)
        return LyricsStatus::of(Kind::unavailable);
    auto records = parseLrclibRecords(**body);
    if (!records.ok())
        return LyricsStatus::of(Kind::failed);
    const auto match = bestLyricsMatch(*records, track);
    return match ? lyricsStatusOf(*match) : LyricsStatus::of(Kind::unavailable);
}

}  // namespace korvane
