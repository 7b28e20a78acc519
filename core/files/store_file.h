#pragma once

// StoreFile: how every store of the program reads and writes its file, so that all of them keep
// the same promises (docs/architecture.md, "Files"):
//  - load() first removes the stale temporary files that killed atomic writes of this file left in
//    its folder (never one that a live writer still holds; see core/files/atomic_file.h);
//  - the file is opened without blocking and read only when it is a regular file, symlinks to one
//    included, of at most `sizeLimit` bytes;
//  - anything else is damage: a FIFO, device, socket or folder in its place, a larger file, or
//    content the store's decoder refuses (parseJson in core/json/json.h refuses anything after the
//    value, NUL bytes included). Damage is logged, read as empty, and the file is renamed aside
//    (".corrupt-<date>" beside it) before the next save, so what the user had is never replaced
//    unseen; when it cannot be renamed, nothing is saved;
//  - save() writes atomically, through a symlink to its regular file when there is one (settings
//    kept in a dotfile repository stay there), a new file readable by its owner only;
//  - what save() writes, load() reads back: content larger than `sizeLimit` is refused
//    ("too-large") and the file stays as it was, so a store never replaces its file with one it would then read
//    as damage. A store that can refuse a change where it is made (see
//    platform/linux/files/defaults/defaults_domain_json.h) does so before it comes to this.
//
// Usage, for a store of one file:
//
//   #include "core/files/store_file.h"
//   StoreFile file(folder / "history.json", {.label = "History", .sizeLimit = 64 * kMebibyte});
//   History history = file.load(decodeHistoryJson).value_or(History{});  // Result<History>(text)
//   ...
//   if (auto saved = file.save(encodeHistoryJson(history)); !saved) { ...saved.error()... }
//
// A store that keeps one file per item in a folder calls removeStaleTemporaryFiles(folder, prefix)
// (core/files/atomic_file.h) once when it opens the folder, and gives each item's StoreFile
// `.removeStaleTemporaries = false`.
//
// Not thread-safe: a store that saves from a background executor guards its StoreFile with a
// mutex of its own.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/result.h"

namespace korvane {

inline constexpr std::size_t kMebibyte = std::size_t{1} << 20;

struct StoreFileOptions {
    // Names the store in log lines, e.g. "Defaults domain app.korvane.Korvane".
    std::string label;
    // The largest file read; a larger one is damage. Every store states its own.
    std::size_t sizeLimit = 0;
    // Whether load() first removes this file's stale temporary files from its folder.
    bool removeStaleTemporaries = true;
    // Permission bits of a file that save() creates; an existing file keeps its own.
    std::filesystem::perms newFilePermissions =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
};

class StoreFile {
public:
    enum class State {
        unread,   // load() not called yet
        missing,  // nothing there: read as empty, nothing to keep
        loaded,   // read and decoded
        damaged,  // read as empty; set aside before the next save
    };

    StoreFile(std::filesystem::path path, StoreFileOptions options);

    // Reads the file as text: nullopt when it is missing or damaged (logged).
    std::optional<std::string> load();

    // Reads and decodes the file: `decode(std::string_view)` returns a Result<T>; a refusal is
    // damage. nullopt when the file is missing or damaged.
    template <class Decode>
    auto load(Decode&& decode)
        -> std::optional<std::decay_t<decltype(decode(std::string_view{}).value())>> {
        auto text = load();
        if (!text)
            return std::nullopt;
        auto decoded = decode(std::string_view(*text));
        if (!decoded) {
            markDamaged(decoded.error().message);
            return std::nullopt;
        }
        return std::move(decoded).value();
    }

    // The store found the content unusable after load() (a check of its own): the file is read as
    // empty and set aside before the next save.
    void markDamaged(std::string_view reason);

    // Writes `content` atomically, after setting a damaged file aside. Content larger than the
    // size limit is refused with "too-large" before anything is touched.
    Result<void> save(std::string_view content);

    State state() const { return state_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void damaged(std::string_view kind, std::string_view detail);
    Result<void> setAsideIfDamaged();

    std::filesystem::path path_;
    StoreFileOptions options_;
    State state_ = State::unread;
};

}  // namespace korvane
