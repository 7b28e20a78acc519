#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <ctime>
#include <utility>

#include <fmt/core.h>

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

constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::size_t kRandomLetters = 6;  // mkostemp's XXXXXX

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` still names the file open as `fd`.
bool stillNamed(const fs::path& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && sameFile(named, open);
}

// Creates the locked temporary file of a write to `destination` in `folder`. The lock is taken
// right after the file appears; a stale-file sweep that ran in between has removed it, or holds it
// and is about to, and then another is made. On a file system without flock(2) the file stays
// unlocked, and sweeps there remove nothing (they cannot take the lock either).
Result<std::pair<int, fs::path>> createLockedTemporary(const fs::path& folder,
                                                        const fs::path& destination) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // mkostemp creates the file exclusively with mode 0600.
        std::string templ = (folder / ("." + destination.filename().string() +
                                       std::string(kTemporaryMarker) + "XXXXXX"))
                                .string();
        const int fd = ::mkostemp(templ.data(), O_CLOEXEC);
        if (fd < 0)
            return ioError("create a temporary file in", folder, errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK)
                return std::pair{fd, fs::path(templ)};  // no locks here; see above
            ::close(fd);  // a sweep holds it and removes it
            continue;
        }
        if (stillNamed(templ, fd))
            return std::pair{fd, fs::path(templ)};
        ::close(fd);  // a sweep removed it before the lock was taken
    }
    return fail("io", fmt::format("Could not create a temporary file in “{}”: every attempt was "
                                  "removed at once.",
                                  folder.string()));
}

Result<void> renameOver(const fs::path& source, const fs::path& destination) {
    if (::rename(source.c_str(), destination.c_str()) != 0) {
        return ioError("replace", destination, errno);
    }
    return {};
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

fs::perms userFilePermissions() {
    // The kernel states the umask in /proc (since Linux 4.7); reading it changes nothing, where
    // umask(2) would set it for every thread for a moment.
    mode_t mask = 022;
    if (const auto status = readFile("/proc/self/status", 64 * 1024)) {
        const std::string_view text = *status;
        if (const auto at = text.find("\nUmask:"); at != std::string_view::npos) {
            std::string_view value = text.substr(at + 7, 12);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            mask = static_cast<mode_t>(std::strtoul(std::string(value).c_str(), nullptr, 8));
        }
    } else {
        static std::mutex fallback;
        const std::lock_guard lock(fallback);
        mask = ::umask(022);
        ::umask(mask);
    }
    return static_cast<fs::perms>(0666 & ~mask);
}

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

    mode_t mode = static_cast<mode_t>(userFilePermissions());
    if (options.permissions) {
        mode = static_cast<mode_t>(*options.permissions);
    } else if (struct stat existing{}; ::stat(destination.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    }

    auto temporary = createLockedTemporary(folder, destination);
    if (!temporary)
        return fail(temporary.error());
    return AtomicFileWriter(destination, std::move(temporary->second), temporary->first, mode,
                            options.durable);
}

AtomicFileWriter::AtomicFileWriter(fs::path destination, fs::path temporary, int fd, unsigned mode,
                                   bool durable)
    : destination_(std::move(destination)),
      temporary_(std::move(temporary)),
      fd_(fd),
      mode_(mode),
      durable_(durable) {}

AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : destination_(std::move(other.destination_)),
      temporary_(std::move(other.temporary_)),
      fd_(std::exchange(other.fd_, -1)),
      mode_(other.mode_),
      durable_(other.durable_),
      finished_(other.finished_),
      done_(std::exchange(other.done_, true)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
    if (this != &other) {
        discard();
        destination_ = std::move(other.destination_);
        temporary_ = std::move(other.temporary_);
        fd_ = std::exchange(other.fd_, -1);
        mode_ = other.mode_;
        durable_ = other.durable_;
        finished_ = other.finished_;
        done_ = std::exchange(other.done_, true);
    }
    return *this;
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard() {
    // Removed while still locked, so a sweep never sees it unlocked under its name.
    if (!done_) ::unlink(temporary_.c_str());
    done_ = true;
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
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
    if (fd_ < 0 || done_) return ioError("write", destination_, EBADF);
    if (::fchmod(fd_, static_cast<mode_t>(mode_)) != 0) {
        return ioError("set permissions of", destination_, errno);
    }
    if (durable_ && ::fsync(fd_) != 0) return ioError("flush", destination_, errno);
    // The descriptor stays open: it holds the lock until the file is renamed or removed.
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
    auto replaced = durable_ ? replaceFile(temporary_, destination_)
                             : renameOver(temporary_, destination_);
    // Renamed away or not, the temporary file is not wanted any more; discard() removes it.
    if (replaced) done_ = true;
    discard();
    return replaced;
}

Result<void> replaceFile(const fs::path& source, const fs::path& destination) {
    if (auto renamed = renameOver(source, destination); !renamed) return renamed;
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

Result<std::string> readFile(const fs::path& path, std::size_t sizeLimit) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer for ever. It changes nothing
    // for a regular file, the only kind read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return fail("not-found", fmt::format("“{}” does not exist.", path.string()));
        return ioError("open", path, errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return ioError("read", path, errno);
    if (!S_ISREG(status.st_mode)) {
        return fail("not-a-file", fmt::format("“{}” is not a regular file.", path.string()));
    }
    const auto tooLarge = [&] {
        return fail("too-large", fmt::format("“{}” is larger than {} bytes.", path.string(),
                                             sizeLimit));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > sizeLimit)
        return tooLarge();

    // The size is only a hint: the file may grow while it is read.
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return ioError("read", path, errno);
        }
        if (count == 0)
            break;
        if (static_cast<std::size_t>(count) > sizeLimit - content.size())
            return tooLarge();
        content.append(buffer, static_cast<std::size_t>(count));
    }
    return content;
}

bool isAtomicWriteTemporaryName(std::string_view fileName, std::string_view namePrefix) {
    // "." + <destination name starting with namePrefix> + ".tmp-" + six letters or digits
    if (fileName.size() < 1 + namePrefix.size() + kTemporaryMarker.size() + kRandomLetters ||
        fileName.front() != '.' || fileName.substr(1, namePrefix.size()) != namePrefix) {
        return false;
    }
    const auto random = fileName.substr(fileName.size() - kRandomLetters);
    const auto marker =
        fileName.substr(fileName.size() - kRandomLetters - kTemporaryMarker.size(),
                        kTemporaryMarker.size());
    if (marker != kTemporaryMarker)
        return false;
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

std::size_t removeStaleTemporaryFiles(const fs::path& folder, std::string_view namePrefix) {
    std::size_t removed = 0;
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec)
        return 0;
    for (const auto& entry : entries) {
        const fs::path path = entry.path();
        if (!isAtomicWriteTemporaryName(path.filename().native(), namePrefix))
            continue;
        // O_NOFOLLOW: a symlink with a temporary's name is not one of ours.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        // A live writer holds the lock until its file is renamed or removed. Holding the lock
        // here in turn keeps a writer from adopting the file while it is removed.
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(path, fd) &&
            ::unlink(path.c_str()) == 0) {
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

Result<fs::path> moveAside(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Nothing already there is replaced, a dangling symlink included.
    const auto taken = [](const fs::path& candidate) {
        std::error_code ec;
        return fs::exists(fs::symlink_status(candidate, ec));
    };
    fs::path aside = path;
    aside += fmt::format(".corrupt-{}", stamp);
    for (int n = 2; taken(aside); ++n) {
        aside = path;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return ioError("move aside", path, ec.value());
    return aside;
}

}  // namespace korvane
