#pragma once

// ScreenshotService: takes screenshots (an area, a window, a screen, or the text in an area),
// keeps the recent ones on its shelf and acts on them (copy, paste into the front application,
// save, reveal, delete). The island starts captures, shows the strip, the preview card and the
// shelf, steps aside through the hooks it installs, and shows the reports as messages. The
// screenshots subsystem provides the implementation; callers take the service by reference, so
// tests use the sim in testing/.
//
// Main thread: called there; hooks and answers come there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "capture/screenshots/assistant/screenshot_capture_observer.h"
#include "capture/screenshots/shelf/screenshot_card.h"
#include "capture/screenshots/screenshot_mode.h"
#include "capture/screenshots/screenshot_preview.h"
#include "capture/screenshots/shelf/screenshot_record.h"
#include "capture/screenshots/screenshot_report.h"
#include "core/time/clock.h"
#include "core/observable.h"
#include "core/uuid.h"
#include "platform/media/picture_codec.h"

namespace korvane {

// The picture of a shelf record, as PNG bytes.
struct ScreenshotPicture {
    std::vector<std::uint8_t> png;
};

class ScreenshotService {
public:
    struct Status {
        enum class Kind { countingDown, capturing, idle, reading };

        Kind kind = Kind::idle;
        WallTime endsAt{};                                // countingDown only
        ScreenshotMode mode = ScreenshotMode::selection;  // capturing only

        bool operator==(const Status&) const = default;
    };

    virtual ~ScreenshotService() = default;

    // Set by whoever reads the shelf from the service's store, so that it is read once.
    bool isLoaded = false;
    Observable<ScreenshotShelf> shelf;
    Observable<std::optional<ScreenshotStripState>> stripState;
    Observable<std::optional<ScreenshotPreview>> preview;
    Observable<Status> status;
    // Shelf records whose text copyText() is reading now.
    Observable<std::vector<Uuid>> readingText;

    // Installed by the island. The windows a capture leaves out (32-bit window ids).
    std::function<std::vector<std::uint32_t>()> windowsToLeaveOut;
    // Installed by the island: hears each capture begin and end; none: nobody is told.
    ScreenshotCaptureObserver* captureObserver = nullptr;
    std::function<void(const ScreenshotReport&)> report;

    // The shelf as the service's store holds it.
    virtual ScreenshotShelf storedShelf() = 0;

    // Loads the shelf once and cancels a running countdown; when idle, checks the screen-capture
    // permission and captures now or after the delay; otherwise shows a failure preview.
    virtual void take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) = 0;
    // Cancels a countdown or a running capture; ignored when idle or reading text.
    virtual void cancel() = 0;

    // Shelf actions, by record id; their outcomes come through `report`.
    virtual void copy(Uuid id) = 0;
    // Pastes the picture into the front application; answers whether it pasted.
    virtual void paste(Uuid id, std::function<void(bool pasted)> done) = 0;
    virtual void save(Uuid id) = 0;
    virtual void saveAs(Uuid id) = 0;
    virtual void copyText(Uuid id) = 0;
    // Shows the saved file in the file manager when it exists.
    virtual void showInFinder(Uuid id) = 0;
    virtual void deleteScreenshot(Uuid id) = 0;
    // Takes every record off the shelf and deletes the shelf's own copies of them; the files
    // saved into the user's folder stay.
    virtual void clearShelf() = 0;
    // Reads a record's picture; none when it cannot be read.
    virtual void loadPicture(const ScreenshotRecord& record,
                             std::function<void(std::optional<ScreenshotPicture>)> done) = 0;

    // The pictures the island's cards show. The cached ones answer at once and never load; the
    // others answer the cached picture, else make it (the thumbnail at most 640 pixels on its
    // longer side, the card at the key's pixel size), cache it while the record still has the
    // key's revision and answer it; none when the picture cannot be read.
    virtual std::optional<platform::EncodedPicture> cachedThumbnail(Uuid id) const = 0;
    virtual void thumbnail(Uuid id,
                           std::function<void(std::optional<platform::EncodedPicture>)> done) = 0;
    virtual std::optional<platform::EncodedPicture> cachedCard(
        const ScreenshotCardKey& key) const = 0;
    virtual void card(const ScreenshotCardKey& key,
                      std::function<void(std::optional<platform::EncodedPicture>)> done) = 0;
    // A file of the picture, for dragging it out: the saved copy while it exists, else the loose
    // picture's copy in the private temporary folder (written on the first drag), else the
    // shelf's file. None when there is none.
    virtual std::optional<std::filesystem::path> fileURL(Uuid id) = 0;
    // Whether the clipboard still holds the picture this service copied under that id.
    virtual bool isOnPasteboard(Uuid id) const = 0;

    // The display id of the screen under the pointer, else of the main screen.
    virtual std::uint32_t displayUnderPointer() = 0;

    // The shelf record with that id, if any (the service adds the picture it keeps off the
    // shelf).
    virtual std::optional<ScreenshotRecord> record(Uuid id) const {
        for (const ScreenshotRecord& candidate : shelf.get().records)
            if (candidate.id == id)
                return candidate;
        return std::nullopt;
    }

    void dismissPreview() { preview.set(std::nullopt); }
};

}  // namespace korvane
