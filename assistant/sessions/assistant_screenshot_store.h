#pragma once

// AssistantScreenshotStore: the one store of the pictures of saved assistant sessions, one file
// each in the folder "assistant-screenshots" beside the session files, named from the picture's
// id, capture scale, source and format ("<UUID>@2x.heic", "<UUID>@1x~imported.png"). A picture is
// written once, when its session is saved, and never rewritten; reopening a session restores it
// from its file, decoded and scaled off the main thread. The folder is kept at or below 250 MiB:
// after each new file the oldest files go first, whatever their names. The session store deletes
// the pictures no session refers to through stored() and remove().
//
// Nothing is reported to the caller: a folder that cannot be listed counts as empty, a failed
// write leaves the picture missing (and is logged as an error under "Assistant", with the file
// name, the size and the error, never the picture), a failed delete still forgets the id. The store
// does not watch the folder; what others change there is seen at the next launch.
//
// Main thread only; the shared instance is made on first use and never released.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "capture/screenshots/assistant/assistant_screenshot.h"
#include "capture/screenshots/assistant/screenshot_capture_service.h"
#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane {

class Executor;

class AssistantScreenshotStore {
public:
    // The folder's cap: 250 MiB.
    static constexpr std::uint64_t kSizeCap = 262'144'000;
    static constexpr const char* kFolderName = "assistant-screenshots";

    using StoredFiles = std::unordered_map<Uuid, std::filesystem::path>;

    // A folder entry as trim() weighs it.
    struct FileInfo {
        std::filesystem::path url;
        std::uint64_t size = 0;  // 0 when it cannot be read
        WallTime modified{};     // the distant past when it cannot be read
    };

    // The program's store, as its composition root built it over "Korvane/assistant-screenshots"
    // in the data folder, the platform's picture codec, a decoding queue of its own and the main
    // queue; read before that, the program stops with a line naming this accessor.
    static AssistantScreenshotStore& shared();

    // Scans `directory` (created by the first store(), not here). Restores decode on
    // `decodeQueue` and answer on `mainQueue`; `codec` and both queues must outlive the store.
    AssistantScreenshotStore(std::filesystem::path directory, const platform::PictureCodec& codec,
                             Executor& decodeQueue, Executor& mainQueue);
    AssistantScreenshotStore(const AssistantScreenshotStore&) = delete;
    AssistantScreenshotStore& operator=(const AssistantScreenshotStore&) = delete;

    // Every picture file in `folder` whose name reads (hidden files skipped), by id; of two files
    // for one id the one listed last. Empty when the folder cannot be listed.
    static StoredFiles scan(const std::filesystem::path& folder);
    // The file name a picture is stored under.
    static std::string fileName(const AssistantScreenshot& picture);
    // The entry's size and modification date.
    static FileInfo fileInfo(const std::filesystem::path& url);

    // Writes the picture's archived bytes to its file, unless its id has a file already, then
    // trims the folder. A failed write records nothing and logs an error.
    void store(const AssistantScreenshot& picture);
    // Restores a stored picture, with `capturedAt` as its date; `done` is called on the main
    // queue with nothing when the id is unknown or its file is gone, unreadable or undecodable.
    void loadScreenshot(Uuid id, WallTime capturedAt,
                        std::function<void(std::optional<AssistantScreenshot>)> done);
    // Forgets these ids and deletes their files (failed deletes ignored); unknown ids skipped.
    void remove(const std::unordered_set<Uuid>& ids);
    // Deletes the oldest files of the folder, every file counting, until it holds at most
    // kSizeCap bytes; forgets the ids of the files it deletes.
    void trim();

    // The ids that have a file, and their files.
    const StoredFiles& stored() const { return stored_; }
    const std::filesystem::path& directory() const { return directory_; }

    // How many times the store listed its folder (the scan included).
    std::size_t folderListingsForTest() const { return folderListings_; }

private:
    std::filesystem::path directory_;
    ScreenshotCaptureService capture_;
    Executor& decodeQueue_;
    Executor& mainQueue_;
    StoredFiles stored_;
    std::size_t folderListings_ = 0;
    bool removedStaleTemporaries_ = false;
};

}  // namespace korvane
