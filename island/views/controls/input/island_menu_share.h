#pragma once

// IslandMenuShare: a page's own menu told to the island through one of the island model's menu
// flags (IslandModel::isDownloadMenuOpen, ...), so that Escape closes it and the menu keys walk
// it (island/actions/keys). The page publishes whether its menu shows; when the island turns the
// flag off, the share calls the page's close. The flag outlives the page: a share that goes turns
// it off. Unshared, publish() does nothing. Main thread.

#include <functional>
#include <utility>

#include "core/observable.h"

namespace korvane {

class IslandMenuShare {
public:
    IslandMenuShare() = default;
    IslandMenuShare(const IslandMenuShare&) = delete;
    IslandMenuShare& operator=(const IslandMenuShare&) = delete;
    ~IslandMenuShare() {
        closings_.reset();
        publish(false);
    }

    // Shares the menu through `open`, which starts as `shown`; `close` closes the page's menu.
    void share(Observable<bool>& open, bool shown, std::function<void()> close) {
        open_ = &open;
        open.set(shown);
        closings_ = open.subscribe([close = std::move(close)](bool showing) {
            if (!showing)
                close();
        });
    }

    void publish(bool shown) {
        if (open_)
            open_->set(shown);
    }

private:
    Observable<bool>* open_ = nullptr;
    Subscription closings_;
};

}  // namespace korvane
