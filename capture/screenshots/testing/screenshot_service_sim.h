#pragma once

// ScreenshotServiceSim: a ScreenshotService for tests that records every call, in order, as a
// line in `calls` ("take selection 5", "copy <id>", ...) and answers what the test sets. The
// published values are the base class's: a test sets them as the service would. The pictures are
// the ones the test puts into `thumbnails` and `cards`; a request for a missing one is held in
// `pendingThumbnails` / `pendingCards` until the test answers it. Answers at once, on the
// calling thread. willCapture(), didCapture() and didEndWithoutPicture() tell the capture observer
// as the service would (nobody while none is set).

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "capture/screenshots/screenshot_service.h"

namespace korvane::testing {

class ScreenshotServiceSim final : public ScreenshotService {
public:
    void willCapture(ScreenshotMode mode) {
        if (captureObserver)
            captureObserver->willCapture(mode);
    }
    void didCapture() {
        if (captureObserver)
            captureObserver->didCapture();
    }
    void didEndWithoutPicture() {
        if (captureObserver)
            captureObserver->didEndWithoutPicture();
    }

    ScreenshotShelf storedShelf() override {
        calls.push_back("storedShelf");
        return shelfInStore;
    }

    void take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) override {
        static constexpr const char* kModes[] = {"selection", "window", "screen", "text"};
        static constexpr const char* kDelays[] = {"3", "5", "10"};
        std::string line = std::string("take ") + kModes[static_cast<int>(mode)];
        if (delay)
            line += std::string(" ") + kDelays[static_cast<int>(*delay)];
        calls.push_back(std::move(line));
    }
    void cancel() override { calls.push_back("cancel"); }

    void copy(Uuid id) override { calls.push_back("copy " + id.toString()); }
    void paste(Uuid id, std::function<void(bool)> done) override {
        calls.push_back("paste " + id.toString());
        done(pastes);
    }
    void save(Uuid id) override { calls.push_back("save " + id.toString()); }
    void saveAs(Uuid id) override { calls.push_back("saveAs " + id.toString()); }
    void copyText(Uuid id) override { calls.push_back("copyText " + id.toString()); }
    void showInFinder(Uuid id) override { calls.push_back("showInFinder " + id.toString()); }
    void deleteScreenshot(Uuid id) override { calls.push_back("delete " + id.toString()); }
    void clearShelf() override {
        calls.push_back("clearShelf");
        shelf.set(ScreenshotShelf{});
    }
    void loadPicture(const ScreenshotRecord& record,
                     std::function<void(std::optional<ScreenshotPicture>)> done) override {
        calls.push_back("loadPicture " + record.id.toString());
        done(picture);
    }

    std::optional<platform::EncodedPicture> cachedThumbnail(Uuid id) const override {
        const auto found = thumbnails.find(id.toString());
        if (found == thumbnails.end())
            return std::nullopt;
        return found->second;
    }
    void thumbnail(Uuid id,
                   std::function<void(std::optional<platform::EncodedPicture>)> done) override {
        if (std::optional<platform::EncodedPicture> cached = cachedThumbnail(id))
            return done(std::move(cached));
        pendingThumbnails.emplace(id.toString(), std::move(done));
    }
    std::optional<platform::EncodedPicture> cachedCard(
        const ScreenshotCardKey& key) const override {
        const auto found = cards.find(key);
        if (found == cards.end())
            return std::nullopt;
        return found->second;
    }
    void card(const ScreenshotCardKey& key,
              std::function<void(std::optional<platform::EncodedPicture>)> done) override {
        if (std::optional<platform::EncodedPicture> cached = cachedCard(key))
            return done(std::move(cached));
        cardRequests.push_back(key);
        pendingCards.emplace_back(key, std::move(done));
    }
    std::optional<std::filesystem::path> fileURL(Uuid id) override {
        calls.push_back("fileURL " + id.toString());
        return dragFile;
    }
    bool isOnPasteboard(Uuid id) const override { return copied && *copied == id; }

    // Puts the thumbnail into the cache and answers the requests that wait for it.
    void answerThumbnail(Uuid id, platform::EncodedPicture picture) {
        thumbnails[id.toString()] = picture;
        auto [begin, end] = pendingThumbnails.equal_range(id.toString());
        std::vector<std::function<void(std::optional<platform::EncodedPicture>)>> waiting;
        for (auto it = begin; it != end; ++it)
            waiting.push_back(std::move(it->second));
        pendingThumbnails.erase(begin, end);
        for (auto& done : waiting)
            done(picture);
    }

    std::uint32_t displayUnderPointer() override { return displayID; }

    std::vector<std::string> calls;
    std::unordered_map<std::string, platform::EncodedPicture> thumbnails;
    std::unordered_map<ScreenshotCardKey, platform::EncodedPicture> cards;
    std::multimap<std::string, std::function<void(std::optional<platform::EncodedPicture>)>>
        pendingThumbnails;
    std::vector<
        std::pair<ScreenshotCardKey, std::function<void(std::optional<platform::EncodedPicture>)>>>
        pendingCards;
    // Every card asked for that was not cached, in order.
    std::vector<ScreenshotCardKey> cardRequests;
    std::optional<std::filesystem::path> dragFile;
    // The record whose picture the clipboard holds.
    std::optional<Uuid> copied;
    ScreenshotShelf shelfInStore;
    bool pastes = true;
    std::optional<ScreenshotPicture> picture = ScreenshotPicture{};
    std::uint32_t displayID = 1;
};

}  // namespace korvane::testing
