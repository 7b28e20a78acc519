#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/format.h>

namespace korvane {
namespace fs = std::filesystem;

namespace {

internal::BeforeRenameHookForTest beforeRenameHook = nullptr;

Unexpected<Error> ioError(std::string_view what, const fs::path& path, int error) {
    return fail("io", fmt::format("Could not {} “{}”: {}", what, path.string(), std::strerror(error)));
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace internal {
void setBeforeRenameHookForTest(BeforeRenameHookForTest hook) { beforeRenameHook = hook; }
}  // namespace internal

Result<AtomicFileWriter> AtomicFileWriter::open(const fs::path& destination,
                                                const AtomicWriteOptions& options) {
    const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
    std::error_code ec;
    if (options.createParents) {
        fs::create_directories(folder, ec);
        if (ec) return ioError("create the folder", folder, ec.value());
    }

    mode_t mode = 0644;
    if (options.permissions) {
        mode = static_cast<mode_t>(*options.permissions);
    } else if (struct stat existing{}; ::stat(destination.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    }

    // mkostemp creates the file exclusively with mode 0600.
    std::string templ = (folder / ("." + destination.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0) return ioError("create a temporary file in", folder, errno);
    return AtomicFileWriter(destination, fs::path(templ), fd, mode);
}

AtomicFileWriter::AtomicFileWriter(fs::path destination, fs::path temporary, int fd, unsigned mode)
    : destination_(std::move(destination)), temporary_(std::move(temporary)), fd_(fd), mode_(mode) {}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : destination_(std::move(other.destination_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)),
      mode_(other.mode_),
      finished_(other.finished_),
      done_(std::exchange(other.done_, true)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
        discard();
        destination_ = std::move(other.destination_);
        temporary_ = std::move(other.temporary_);
        fd_ = std::exchange(other.fd_, -1);
        mode_ = other.mode_;
        finished_ = other.finished_;
        done_ = std::exchange(other.done_, true);
    }
    return *this;
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!done_) ::unlink(temporary_.c_str());
    done_ = true;
}

Result<void> AtomicFileWriter::append(std::string_view bytes) {
    if (finished_ || fd_ < 0) {
        return fail("io", fmt::format("Could not write “{}”: the file is already finished.",
                                      destination_.string()));
    }
    if (!writeAll(fd_, bytes)) return ioError("write", destination_, errno);
    return {};
}

Result<void> AtomicFileWriter::finish() {
    if (finished_) return {};
    if (fd_ < 0) return ioError("write", destination_, EBADF);
    if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) {
        return ioError("set permissions of", destination_, errno);
    }
    if (::fsync(fd_) != 0) return ioError("flush", destination_, errno);
    if (::close(std::exchange(fd_, -1)) != 0) return ioError("close", destination_, errno);
    finished_ = true;
    return {};
}

Result<void> AtomicFileWriter::commit() {
    if (done_) {
        return fail("io", fmt::format("Could not replace “{}”: the write already ended.",
                                      destination_.string()));
    }
    if (auto finished = finish(); !finished) return finished;
    if (beforeRenameHook && !beforeRenameHook(temporary_)) {
        done_ = true;  // left behind, as a crash at this point would leave it
        return fail("interrupted", "The write was interrupted before it completed.");
    }
    auto replaced = replaceFile(temporary_, destination_);
    // Renamed away or not, the temporary file is not wanted any more; discard() removes it.
    if (replaced) done_ = true;
    return replaced;
}

Result<void> replaceFile(const fs::path& source, const fs::path& destination) {
    if (::rename(source.c_str(), destination.c_str()) != 0) {
        return ioError("replace", destination, errno);
    }
    syncFolder(destination.has_parent_path() ? destination.parent_path() : fs::path("."));
    return {};
}

Result<void> writeFileAtomically(const fs::path& destination, std::string_view content,
                                 const AtomicWriteOptions& options) {
    auto writer = AtomicFileWriter::open(destination, options);
    if (!writer) return fail(writer.error());
    if (auto appended = writer->append(content); !appended) return appended;
    return writer->commit();
}

Result<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) return fail("not-found", fmt::format("“{}” does not exist.", path.string()));
        return ioError("open", path, errno);
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return ioError("read", path, errno);
    return content.str();
}

Result<fs::path> moveAside(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path aside = path;
    aside += fmt::format(".corrupt-{}", stamp);
    for (int n = 2; fs::exists(aside); ++n) {
        aside = path;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return ioError("move aside", path, ec.value());
    return aside;
}

}  // namespace korvane
