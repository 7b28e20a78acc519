#include "dictation/internal/data_file.h"

#include "core/atomic_file.h"

namespace korvane::internal {

DataFile::DataFile(std::filesystem::path path, Logger log)
    : path_(std::move(path)), log_(std::move(log)) {}

std::optional<std::string> DataFile::load() {
    auto bytes = readFile(path_);
    if (bytes) {
        state_ = State::loaded;
        return std::move(bytes).value();
    }
    if (bytes.error().code == "not-found") {
        state_ = State::missing;
        return std::nullopt;
    }
    markDamaged(bytes.error().message);
    return std::nullopt;
}

void DataFile::markDamaged(std::string_view reason) {
    state_ = State::damaged;
    log_.error("{} cannot be read ({}); starting empty and keeping the file until the next save",
               path_.filename().string(), reason);
}

Result<void> DataFile::save(std::string_view content) {
    if (state_ == State::damaged) {
        auto aside = moveAside(path_);
        if (!aside) {
            std::error_code ignored;
            if (std::filesystem::symlink_status(path_, ignored).type() !=
                std::filesystem::file_type::not_found) {
                log_.error("Not saving {}: the damaged file could not be set aside ({})",
                           path_.filename().string(), aside.error().message);
                return fail(aside.error());
            }
        } else {
            log_.notice("Set the damaged {} aside as {}", path_.filename().string(),
                        aside->filename().string());
        }
        state_ = State::loaded;
    }
    return writeFileAtomically(path_, content);
}

}  // namespace korvane::internal
