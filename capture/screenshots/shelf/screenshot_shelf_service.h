#pragma once

// ScreenshotShelfService: the island's screenshot tool. An area, a window (clicked in the
// selection tool) or the text in an area comes from the shooter's selection tool, the whole
// screen under the pointer from the shooter's display grab without the island's windows, at once
// or after a countdown. Each picture plays the shutter sound and, as the settings say, is copied
// to the clipboard, saved into the user's folder and kept on the shelf (newest first, at most
// ScreenshotShelf::limit) in the screenshot store, which keeps it across runs; with recent
// pictures not kept it stays "loose", in memory only, until the next picture. A text capture
// copies the recognised text instead. Later, a shelf picture is copied, pasted into the front
// application, saved (or Saved As through the save chooser), shown in the file manager, read for
// its text, replaced after markup or deleted (its saved copy to the trash).
//
// A capture or countdown keeps the run number it began with and acts on its answer only while
// that is still the current run; so does each later step that waits (the thumbnail, the text).
// The saved copy of a picture is deleted or rewritten only while it is the very file that was
// written (device, inode, size and time as written); after a restart, or once the user changed
// it, it is left alone.
//
// Main thread: called there, its callbacks and published values change there. The encoding and
// writing of the saved copies (a new picture's, Save, Save As, the rewrite after markup) and the
// check of a saved copy before it is trashed run on the picture work queue, in the order asked;
// their answers come back on the main queue and do nothing once the service is gone.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "capture/screenshots/screenshot_environment.h"
#include "capture/screenshots/screenshot_folder_writer.h"
#include "capture/screenshots/screenshot_service.h"
#include "capture/screenshots/screenshot_shooter.h"
#include "capture/screenshots/shelf/screenshot_card.h"
#include "core/observable.h"
#include "platform/media/picture_codec.h"

namespace korvane {

class Executor;

class ScreenshotShelfService final : public ScreenshotService {
public:
    // The most cards kept; the cache is emptied when it holds this many.
    static constexpr std::size_t kCardCacheLimit = 64;
    // The clipboard type that tells clipboard managers which program copied, and its value.
    static constexpr const char* kPasteboardSourceType = "org.nspasteboard.source";
    static constexpr const char* kPasteboardSource = "app.korvane";
    // The folder, in the private temporary folder, of the loose picture's copy for dragging out.
    static constexpr const char* kLooseFolderName = "Korvane Screenshots";

    // `codec` makes thumbnails, cards and JPEG copies on `pictureWork`, whose answers come back
    // through `mainQueue`. All outlive the service.
    ScreenshotShelfService(ScreenshotEnvironment environment, const platform::PictureCodec& codec,
                           Executor& pictureWork, Executor& mainQueue);
    ~ScreenshotShelfService() override;

    // Reads the shelf from the store the first time; later calls do nothing.
    void loadIfNeeded();
    ScreenshotShelf storedShelf() override;

    void take(ScreenshotMode mode, std::optional<ScreenshotDelay> delay) override;
    void cancel() override;

    void copy(Uuid id) override;
    void paste(Uuid id, std::function<void(bool pasted)> done) override;
    void save(Uuid id) override;
    void saveAs(Uuid id) override;
    void copyText(Uuid id) override;
    void showInFinder(Uuid id) override;
    void deleteScreenshot(Uuid id) override;
    void loadPicture(const ScreenshotRecord& record,
                     std::function<void(std::optional<ScreenshotPicture>)> done) override;
    // The shelf record with that id, else the loose one.
    std::optional<ScreenshotRecord> record(Uuid id) const override;

    // Removes every shelf record and its files; the loose picture stays.
    void clearShelf() override;
    // Takes in an edited picture (after markup): new size and revision, the saved copy and the
    // clipboard follow when they still hold the old picture.
    void replacePicture(Uuid id, std::string png);
    // A file of the picture, for dragging it out; a loose picture is written into the private
    // temporary folder first. None when there is no such picture or it could not be written.
    std::optional<std::filesystem::path> fileURL(Uuid id) override;
    // Whether the clipboard still holds the picture this service copied under that id.
    bool isOnPasteboard(Uuid id) const override;

    std::optional<platform::EncodedPicture> cachedThumbnail(Uuid id) const override;
    void thumbnail(Uuid id,
                   std::function<void(std::optional<platform::EncodedPicture>)> done) override;
    std::optional<platform::EncodedPicture> cachedCard(const ScreenshotCardKey& key) const override;
    void card(const ScreenshotCardKey& key,
              std::function<void(std::optional<platform::EncodedPicture>)> done) override;

    // The position, in the desktop's screen list, of the screen under the pointer (0 without one).
    std::uint32_t displayUnderPointer() override;

private:
    struct Loose {
        ScreenshotRecord record;
        std::string png;
    };
    struct Copied {
        Uuid id;
        std::int64_t changeCount = 0;
    };
    // Whether the service, and the run an answer belongs to, are still there.
    std::function<bool()> runIsCurrent(std::uint64_t run) const;
    std::function<bool()> isAlive() const;

    void beginCountdown(ScreenshotDelay delay);
    void beginCapture(ScreenshotMode mode, bool tell);
    void captureScreen(std::uint64_t run, const ScreenshotPreferences& preferences);
    void endWithFailure(const std::string& reason);
    void handleShot(ScreenshotShot shot, ScreenshotMode mode, ScreenshotPreferences preferences,
                    std::uint64_t run);
    void recogniseText(std::string png, std::uint64_t run);
    void finishPicture(const ScreenshotRecord& record, std::optional<ScreenshotReport> saveReport);

    // The actions' shared steps.
    void withPicture(Uuid id, std::function<void(std::optional<std::string>)> done);
    void copyPicture(const std::string& png, Uuid id);
    void copyTextToPasteboard(const std::string& text);
    // The saved copies this service wrote, as written, by record id. Read and changed only by
    // jobs on the picture work queue, one at a time and in the order posted, so a check of a
    // saved copy always sees the rewrites asked before it.
    struct SavedCopies {
        std::unordered_map<std::string, SavedFileIdentity> written;
    };
    // On the picture work queue: the picture in the preferences' format written into their
    // folder, and kept as this service's saved copy of the record.
    static Result<SavedFile> writeIntoUserFolder(const platform::PictureCodec& codec,
                                                 const std::string& png,
                                                 const ScreenshotRecord& record,
                                                 const ScreenshotPreferences& preferences,
                                                 SavedCopies& savedCopies);
    // On the picture work queue: the file at `savedPath` while it is the very copy written for
    // the record `id`.
    static std::optional<std::filesystem::path> ownSavedCopy(
        const SavedCopies& savedCopies, Uuid id, const std::optional<std::string>& savedPath);
    // The answer of a save into the user's folder, on the main queue.
    std::optional<ScreenshotReport> takeInSave(Uuid id, const Result<SavedFile>& saved,
                                               const ScreenshotPreferences& preferences);
    void updateRecord(const ScreenshotRecord& record);
    void forget(const std::vector<ScreenshotRecord>& records);
    void forgetPictures(Uuid id);
    void setLoose(std::optional<Loose> loose);
    // Removes the loose picture's copy for dragging out; fileURL() writes it again when asked.
    void removeLooseDragCopy(Uuid id);
    void sendReport(ScreenshotReport outcome);
    std::string folderDisplayName(const ScreenshotPreferences& preferences) const;

    ScreenshotEnvironment environment_;
    const platform::PictureCodec& codec_;
    Executor& pictureWork_;
    Executor& mainQueue_;
    Subscription countdownTask_;
    // Grows with each countdown, capture and cancel: an answer that comes for an older run is
    // dropped.
    std::uint64_t run_ = 0;
    std::optional<Loose> loose_;
    std::optional<Copied> copied_;
    std::shared_ptr<SavedCopies> savedCopies_ = std::make_shared<SavedCopies>();
    // Records whose save into the user's folder is on its way: another Save waits for it.
    std::unordered_set<std::string> saving_;
    // Those of them deleted meanwhile: their copy goes to the trash once written.
    std::unordered_set<std::string> trashWhenSaved_;
    std::unordered_map<std::string, platform::EncodedPicture> thumbnails_;
    std::unordered_map<ScreenshotCardKey, platform::EncodedPicture> cards_;
    // Answers that come after the service is gone find this false.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
