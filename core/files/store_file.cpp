#include "core/files/store_file.h"

#include "core/logger.h"

namespace korvane {
namespace fs = std::filesystem;

namespace {

const Logger& log() {
    static const Logger logger("app.korvane", "store");
    return logger;
}

// The regular file a symlink at `path` leads to, if it is one.
std::optional<fs::path> symlinkTarget(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec)))
        return std::nullopt;
    auto target = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(fs::status(target, ec)))
        return std::nullopt;
    return target;
}

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

}  // namespace

StoreFile::StoreFile(fs::path path, StoreFileOptions options)
    : path_(std::move(path)), options_(std::move(options)) {}

std::optional<std::string> StoreFile::load() {
    if (options_.removeStaleTemporaries) {
        // Saves go through a symlink to its file, so their leftovers lie beside that file.
        std::size_t removed = removeStaleTemporaryFiles(folderOf(path_), path_.filename().native());
        if (auto target = symlinkTarget(path_))
            removed += removeStaleTemporaryFiles(folderOf(*target), target->filename().native());
        if (removed > 0) {
            log().notice("{}: removed {} temporary file(s) of interrupted saves", options_.label,
                         removed);
        }
    }
    auto content = readFile(path_, options_.sizeLimit);
    if (!content) {
        if (content.error().code == "not-found") {
            state_ = State::missing;
            return std::nullopt;
        }
        damaged(content.error().code, content.error().message);
        return std::nullopt;
    }
    state_ = State::loaded;
    return std::move(content).value();
}

void StoreFile::markDamaged(std::string_view reason) {
    damaged("undecodable", reason);
}

void StoreFile::damaged(std::string_view kind, std::string_view detail) {
    state_ = State::damaged;
    // The detail may quote the file's content or name the user's folders.
    log().warning(
        "{}: the file cannot be used ({}: {}); starting empty, it is kept aside before "
        "the next save",
        options_.label, kind, privateValue(detail));
}

Result<void> StoreFile::setAsideIfDamaged() {
    if (state_ != State::damaged)
        return {};
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path_, ec))) {
        auto aside = moveAside(path_);
        if (!aside) {
            log().error("{}: not saved, the damaged file could not be set aside: {}",
                        options_.label, aside.error().message);
            return fail(aside.error());
        }
        log().notice("{}: the damaged file was kept as {}", options_.label,
                     privateValue(aside->string()));
    }
    state_ = State::missing;
    return {};
}

Result<void> StoreFile::save(std::string_view content) {
    // Checked before a damaged file is set aside: a refused save leaves everything as it was.
    if (content.size() > options_.sizeLimit) {
        log().error("{}: not saved: {} bytes are more than the {} it reads back", options_.label,
                    content.size(), options_.sizeLimit);
        return fail("too-large", "The content is too large to save.");
    }
    if (auto setAside = setAsideIfDamaged(); !setAside)
        return setAside;
    const fs::path target = symlinkTarget(path_).value_or(path_);
    AtomicWriteOptions options;
    std::error_code ec;
    if (!fs::exists(target, ec))
        options.permissions = options_.newFilePermissions;
    auto written = writeFileAtomically(target, content, options);
    if (!written) {
        log().error("{}: not saved: {}", options_.label, written.error().message);
        return written;
    }
    state_ = State::loaded;
    return {};
}

}  // namespace korvane
