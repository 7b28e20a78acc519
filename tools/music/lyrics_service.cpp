#include "tools/music/lyrics_service.h"

#include <utility>

#include "core/http/http_client.h"

namespace korvane {

using LyricsServiceKind = LyricsStatus::Kind;

LyricsService::LyricsService(const HttpClient& http, Executor& work, Executor& mainQueue,
                             std::function<LyricsEndpoint()> endpoint)
    : http_(http), work_(work), mainQueue_(mainQueue), endpoint_(std::move(endpoint)) {}

LyricsService::~LyricsService() {
    *alive_ = false;
    cancelCurrent();
}

void LyricsService::load(const std::optional<NowPlayingTrack>& track, bool allowed, bool retry) {
    // Consent comes first, so that a remembered result is not shown without it.
    if (!allowed) {
        cancelCurrent();
        status.set(LyricsStatus::of(LyricsServiceKind::needsConsent));
        return;
    }
    if (!track) {
        cancelCurrent();
        status.set(LyricsStatus::of(LyricsServiceKind::idle));
        return;
    }
    const std::string key = track->key();
    if (!retry) {
        const LyricsServiceKind shown = status.get().kind;
        const bool inHand = currentKey_ == key;
        if (inHand && shown != LyricsServiceKind::failed &&
            shown != LyricsServiceKind::needsConsent)
            return;  // the song in hand: no second request
        if (const auto cached = cache_.find(key); cached != cache_.end()) {
            cancelCurrent();
            currentKey_ = key;
            status.set(cached->second);
            return;
        }
    }
    cancelCurrent();
    currentKey_ = key;
    status.set(LyricsStatus::of(LyricsServiceKind::loading));

    task_.emplace();
    const std::uint64_t generation = ++taskGeneration_;
    work_.post([this, http = &http_, main = &mainQueue_, alive = alive_, token = task_->token(),
                song = *track, key, generation, endpoint = endpoint_()] {
        LyricsStatus result = fetchLyrics(*http, endpoint, song, token);
        // `this` is touched only on the main queue, once `alive` says it is still there.
        main->post([this, alive, token, key, generation, result = std::move(result)] {
            // A look-up that was cancelled or superseded, or whose service went, changes nothing.
            if (!*alive || token.cancelled() || generation != taskGeneration_ || currentKey_ != key)
                return;
            task_.reset();
            status.set(result);
            if (result.kind != LyricsServiceKind::failed)
                remember(result, key);
        });
    });
}

void LyricsService::cancelCurrent() {
    if (task_) {
        task_->cancel();
        task_.reset();
    }
    currentKey_.reset();
}

void LyricsService::remember(const LyricsStatus& result, const std::string& key) {
    if (!cache_.contains(key))
        cacheOrder_.push_back(key);
    cache_[key] = result;
    while (cacheOrder_.size() > kRememberedSongs) {
        cache_.erase(cacheOrder_.front());
        cacheOrder_.pop_front();
    }
}

}  // namespace korvane
