#pragma once

// ClipboardStore: the clipboard history's files, in "Korvane/Clipboard" of the data folder:
//   clips.json                 the clips, newest first (clip_json.h)
//   payloads/<ID>.plist        each clip's clipboard content (internal/clip_payload_plist.h)
//   thumbnails/<ID>.png        a picture clip's thumbnail, as given
//   drags/<ID>/<name>          the one file a dragged-out clip was handed out as
// where <ID> is the clip id in upper case. Folders are made the owner's alone (0700), files are
// written atomically and readable by the owner only, and nothing is read, written or removed
// through a link: a link in the store's folders is removed itself, never what it points to.
//
// Every file operation runs in order on the store's serial queue "app.korvane.clipboard-store",
// the start-up read of the list included (a list of 64 MiB took four seconds); reads answer on
// the main queue. The store decides nothing: failures are logged and dropped, and the next write
// tries again from scratch. A list with clips that do not read keeps the others and is renamed
// aside before the next save.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/scheduling/serial_queue.h"
#include "core/files/store_file.h"
#include "core/uuid.h"
#include "tools/clipboard/clips/clip.h"
#include "tools/clipboard/clips/clip_payload.h"

namespace korvane {

class Executor;

struct LoadedClipList {
    std::vector<Clip> clips;  // those that read, in file order
    // The list read whole, or there was none: only then does it tell which files are orphans.
    bool whole = true;
};

class ClipboardStore {
public:
    static constexpr const char* kFolderName = "Clipboard";
    static constexpr const char* kIndexFileName = "clips.json";
    // Far above 500 clips with their previews; a larger file is damage.
    static constexpr std::size_t kIndexSizeLimit = 64 * kMebibyte;
    // A payload is at most 64 MiB of content; the property list adds little.
    static constexpr std::size_t kPayloadSizeLimit = 65 * kMebibyte;

    // Answers are posted to `mainQueue`, which must outlive the store. Touches no file.
    ClipboardStore(std::filesystem::path directory, Executor& mainQueue);
    // Runs the work already asked for.
    ~ClipboardStore();
    ClipboardStore(const ClipboardStore&) = delete;
    ClipboardStore& operator=(const ClipboardStore&) = delete;

    // Whether the list file is there (a link counts as there, to be read as damage).
    bool indexExists() const;
    // Reads the list; empty and not whole when it does not decode.
    void loadIndex(std::function<void(LoadedClipList)> done);

    void save(std::vector<Clip> clips);
    // Writes the payload and the thumbnail; without a thumbnail, removes the clip's old one.
    void save(ClipPayload payload, std::optional<std::string> thumbnail, Uuid id);
    void payload(Uuid id, std::function<void(std::optional<ClipPayload>)> done);
    void thumbnail(Uuid id, std::function<void(std::optional<std::string>)> done);
    // The clip's drag file of that name: the existing one, else a new one holding `bytes` in
    // place of the clip's earlier drag file. None when it cannot be made or the name is no plain
    // file name.
    void dragFile(std::string bytes, std::string name, Uuid id,
                  std::function<void(std::optional<std::filesystem::path>)> done);
    // Removes the clips' payload, thumbnail and drag files; an empty set does nothing.
    void remove(std::set<Uuid> ids);
    // Removes every entry of the three folders that belongs to none of `keeping`.
    void removeOrphans(std::set<Uuid> keeping);

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path payloadFile(const Uuid& id) const;
    std::filesystem::path thumbnailFile(const Uuid& id) const;
    std::filesystem::path dragFolder(const Uuid& id) const;

    bool waitForQueuedWorkForTest(std::chrono::milliseconds limit) {
        return queue_.waitForQueuedTasks(limit);
    }

private:
    // On the queue.
    LoadedClipList readIndex();
    void prepareFolders() const;
    void deleteFiles(const Uuid& id) const;
    void sweepOrphans(const std::set<Uuid>& keeping) const;
    std::optional<std::filesystem::path> makeDragFile(const std::string& bytes,
                                                      const std::string& name,
                                                      const Uuid& id) const;

    std::filesystem::path directory_;
    Executor& mainQueue_;
    StoreFile indexFile_;  // on the queue
    // Last: destroyed first, so that its pending tasks still find the members above.
    SerialQueue queue_;
};

}  // namespace korvane
