#include "tools/music/now_playing_artwork_loader.h"

#include <utility>

#include "tools/music/artwork_fetcher.h"

namespace korvane {

NowPlayingArtworkLoader::NowPlayingArtworkLoader(
    ArtworkFetcher* fetcher, Observable<std::shared_ptr<const NowPlayingArtwork>>& shown,
    std::function<std::optional<std::string>()> catalogue)
    : fetcher_(fetcher), catalogue_(std::move(catalogue)), shown_(shown) {}

NowPlayingArtworkLoader::~NowPlayingArtworkLoader() {
    *alive_ = false;
    cancelFetch();
}

void NowPlayingArtworkLoader::load(const std::optional<NowPlayingTrack>& track,
                                   const std::string& address) {
    if (!track) {
        cancelFetch();
        key_.reset();
        shown_.set(nullptr);
        return;
    }
    const std::string key = track->key();
    if (key == key_ && shown_.get())
        return;
    if (key != key_) {
        cancelFetch();
        key_ = key;
        if (const auto cached = cache_.find(key); cached != cache_.end()) {
            shown_.set(cached->second);
            return;
        }
        shown_.set(nullptr);
    }
    if (!fetcher_)
        return;
    const std::optional<std::string> catalogue =
        address.empty() && catalogue_ ? catalogue_() : std::nullopt;
    if (address.empty() && !catalogue)
        return;
    // A catalogue look-up is one attempt per song, whatever the service's address.
    const std::string attempt = key + '\x1f' + (catalogue ? std::string("catalogue") : address);
    if (missed_.contains(attempt) || fetching_ == attempt)
        return;
    cancelFetch();
    fetching_ = attempt;
    fetch_.emplace();
    auto done = [this, alive = alive_, key, attempt](std::optional<NowPlayingArtwork> artwork) {
        if (!*alive || fetching_ != attempt)
            return;  // cancelled: another song or address came since
        fetching_.reset();
        fetch_.reset();
        if (!artwork) {
            missed_.insert(attempt);
            missedOrder_.push_back(attempt);
            if (missedOrder_.size() > kRememberedSongs) {
                missed_.erase(missedOrder_.front());
                missedOrder_.pop_front();
            }
            return;
        }
        auto shared = std::make_shared<const NowPlayingArtwork>(std::move(*artwork));
        store(key, shared);
        if (key_ == key)
            shown_.set(std::move(shared));
    };
    if (catalogue)
        fetcher_->fetchFromCatalog(*track, *catalogue, fetch_->token(), std::move(done));
    else
        fetcher_->fetch(address, fetch_->token(), std::move(done));
}

void NowPlayingArtworkLoader::cancelFetch() {
    if (fetch_)
        fetch_->cancel();
    fetch_.reset();
    fetching_.reset();
}

void NowPlayingArtworkLoader::store(const std::string& key,
                                    std::shared_ptr<const NowPlayingArtwork> artwork) {
    if (!cache_.contains(key))
        order_.push_back(key);
    cache_[key] = std::move(artwork);
    while (order_.size() > kRememberedSongs) {
        cache_.erase(order_.front());
        order_.pop_front();
    }
}

}  // namespace korvane
