#include "tools/clipboard/store/clipboard_store.h"

#include <system_error>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "tools/clipboard/store/clip_json.h"
#include "tools/clipboard/internal/clip_payload_plist.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

const Logger& clipboardStoreLog() {
    static const Logger logger("app.korvane", "Clipboard");
    return logger;
}

constexpr const char* kPayloadsFolder = "payloads";
constexpr const char* kThumbnailsFolder = "thumbnails";
constexpr const char* kDragsFolder = "drags";
constexpr fs::perms kStoreFolderPermissions = fs::perms::owner_all;
constexpr fs::perms kStoreFilePermissions = fs::perms::owner_read | fs::perms::owner_write;

// Makes the folder and the missing ones above it, each the owner's alone. False when it is not a
// real folder afterwards (a link in its place included).
bool makeStoreFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(folder, error)))
        return true;
    if (fs::exists(fs::symlink_status(folder, error)))
        return false;
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !fs::exists(fs::symlink_status(folder.parent_path(), error))) {
        if (!makeStoreFolder(folder.parent_path()))
            return false;
    }
    fs::create_directory(folder, error);
    if (error)
        return false;
    fs::permissions(folder, kStoreFolderPermissions, fs::perm_options::replace, error);
    return fs::is_directory(fs::symlink_status(folder, error));
}

// A regular file of the store read whole; none for anything else, a link included.
std::optional<std::string> readStoreFile(const fs::path& file, std::size_t limit) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error)))
        return std::nullopt;
    auto read = readFile(file, limit);
    if (!read)
        return std::nullopt;
    return std::move(read).value();
}

bool writeStoreFile(const fs::path& file, std::string_view bytes) {
    const auto written = writeFileAtomically(
        file, bytes, {.permissions = kStoreFilePermissions, .createParents = false});
    if (!written)
        clipboardStoreLog().error("A clipboard file wasn't written: {}",
                                  privateValue(written.error().message));
    return static_cast<bool>(written);
}

// Removes the entry itself: a link, not what it points to; a folder with what is inside it.
void removeEntry(const fs::path& path) {
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (fs::is_directory(status))
        fs::remove_all(path, error);
    else if (fs::exists(status) || fs::is_symlink(status))
        fs::remove(path, error);
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

ClipboardStore::ClipboardStore(fs::path directory, Executor& mainQueue)
    : directory_(std::move(directory)),
      mainQueue_(mainQueue),
      indexFile_(directory_ / kIndexFileName,
                 {.label = "Clipboard history", .sizeLimit = kIndexSizeLimit}),
      queue_("app.korvane.clipboard-store") {}

ClipboardStore::~ClipboardStore() = default;

fs::path ClipboardStore::payloadFile(const Uuid& id) const {
    return directory_ / kPayloadsFolder / (id.toString() + ".plist");
}

fs::path ClipboardStore::thumbnailFile(const Uuid& id) const {
    return directory_ / kThumbnailsFolder / (id.toString() + ".png");
}

fs::path ClipboardStore::dragFolder(const Uuid& id) const {
    return directory_ / kDragsFolder / id.toString();
}

bool ClipboardStore::indexExists() const {
    std::error_code error;
    const auto status = fs::symlink_status(directory_ / kIndexFileName, error);
    return fs::exists(status) || fs::is_symlink(status);
}

void ClipboardStore::loadIndex(std::function<void(LoadedClipList)> done) {
    queue_.post([this, done = std::move(done)]() mutable {
        LoadedClipList loaded = readIndex();
        mainQueue_.post([done = std::move(done), loaded = std::move(loaded)]() mutable {
            done(std::move(loaded));
        });
    });
}

LoadedClipList ClipboardStore::readIndex() {
    auto decoded = indexFile_.load(decodeClipsFile);
    if (!decoded)
        return {{}, indexFile_.state() == StoreFile::State::missing};
    if (decoded->unreadable > 0) {
        // The clips that read are kept; the file is set aside before the next save, so that the
        // ones that did not are not lost unseen.
        indexFile_.markDamaged(std::to_string(decoded->unreadable) + " clips do not read");
        return {std::move(decoded->clips), false};
    }
    return {std::move(decoded->clips), true};
}

void ClipboardStore::prepareFolders() const {
    for (const fs::path& folder :
         {directory_, directory_ / kPayloadsFolder, directory_ / kThumbnailsFolder}) {
        makeStoreFolder(folder);
    }
}

void ClipboardStore::save(std::vector<Clip> clips) {
    queue_.post([this, clips = std::move(clips)] {
        prepareFolders();
        const auto saved = indexFile_.save(encodeClipsFile(clips));
        if (!saved)
            clipboardStoreLog().error("The clipboard history wasn't saved: {}",
                                      privateValue(saved.error().message));
    });
}

void ClipboardStore::save(ClipPayload payload, std::optional<std::string> thumbnail, Uuid id) {
    queue_.post([this, payload = std::move(payload), thumbnail = std::move(thumbnail), id] {
        prepareFolders();
        std::size_t leftOut = 0;
        for (const auto& item : payload.items)
            for (const auto& representation : item)
                leftOut += clip_types::isStoredType(representation.type) ? 0 : 1;
        if (leftOut > 0)
            clipboardStoreLog().notice(
                "{} forms of a copy have a type the history does not keep; the others are kept",
                leftOut);
        if (const auto encoded = internal::encodeClipPayloadPlist(payload))
            writeStoreFile(payloadFile(id), *encoded);
        if (thumbnail)
            writeStoreFile(thumbnailFile(id), *thumbnail);
        else
            removeEntry(thumbnailFile(id));
    });
}

void ClipboardStore::payload(Uuid id, std::function<void(std::optional<ClipPayload>)> done) {
    queue_.post([this, id, done = std::move(done)]() mutable {
        std::optional<ClipPayload> payload;
        if (const auto bytes = readStoreFile(payloadFile(id), kPayloadSizeLimit))
            payload = internal::decodeClipPayloadPlist(*bytes);
        mainQueue_.post([done = std::move(done), payload = std::move(payload)]() mutable {
            done(std::move(payload));
        });
    });
}

void ClipboardStore::thumbnail(Uuid id, std::function<void(std::optional<std::string>)> done) {
    queue_.post([this, id, done = std::move(done)]() mutable {
        auto bytes = readStoreFile(thumbnailFile(id), kPayloadSizeLimit);
        mainQueue_.post([done = std::move(done), bytes = std::move(bytes)]() mutable {
            done(std::move(bytes));
        });
    });
}

std::optional<fs::path> ClipboardStore::makeDragFile(const std::string& bytes,
                                                     const std::string& name,
                                                     const Uuid& id) const {
    if (!isPlainFileName(name))
        return std::nullopt;
    const fs::path folder = dragFolder(id);
    const fs::path file = folder / name;
    std::error_code error;
    const auto status = fs::symlink_status(file, error);
    if (fs::is_regular_file(status))
        return file;
    prepareFolders();
    removeEntry(folder);
    if (!makeStoreFolder(folder))
        return std::nullopt;
    if (!writeStoreFile(file, bytes))
        return std::nullopt;
    return file;
}

void ClipboardStore::dragFile(std::string bytes, std::string name, Uuid id,
                              std::function<void(std::optional<fs::path>)> done) {
    queue_.post([this, bytes = std::move(bytes), name = std::move(name), id,
                 done = std::move(done)]() mutable {
        auto file = makeDragFile(bytes, name, id);
        mainQueue_.post(
            [done = std::move(done), file = std::move(file)]() mutable { done(std::move(file)); });
    });
}

void ClipboardStore::deleteFiles(const Uuid& id) const {
    removeEntry(payloadFile(id));
    removeEntry(thumbnailFile(id));
    removeEntry(dragFolder(id));
}

void ClipboardStore::remove(std::set<Uuid> ids) {
    if (ids.empty())
        return;
    queue_.post([this, ids = std::move(ids)] {
        for (const Uuid& id : ids)
            deleteFiles(id);
    });
}

void ClipboardStore::sweepOrphans(const std::set<Uuid>& keeping) const {
    std::size_t removed = 0;
    for (const char* name : {kPayloadsFolder, kThumbnailsFolder, kDragsFolder}) {
        const fs::path folder = directory_ / name;
        std::error_code error;
        // The folder itself must be a real one: the sweep never lists through a link.
        if (!fs::is_directory(fs::symlink_status(folder, error)))
            continue;
        std::vector<fs::path> orphans;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const auto id = Uuid::parse(entry.path().stem().string());
            if (!id || !keeping.contains(*id))
                orphans.push_back(entry.path());
        }
        for (const fs::path& orphan : orphans)
            removeEntry(orphan);
        removed += orphans.size();
    }
    if (removed > 0)
        clipboardStoreLog().notice("Removed {} clipboard files no clip names", removed);
}

void ClipboardStore::removeOrphans(std::set<Uuid> keeping) {
    queue_.post([this, keeping = std::move(keeping)] { sweepOrphans(keeping); });
}

}  // namespace korvane
