#include "core/files/temporary_file_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/logger.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

// The journal is a few lines; anything larger is not ours.
constexpr std::size_t kMaxJournalBytes = 1 << 20;

const Logger& journalLog() {
    static const Logger logger("app.korvane", "Files");
    return logger;
}

std::vector<std::string> journalLines(const fs::path& file) {
    std::vector<std::string> lines;
    const auto text = readFile(file, kMaxJournalBytes);
    if (!text)
        return lines;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        if (const auto line = rest.substr(0, end); !line.empty())
            lines.emplace_back(line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return lines;
}

void writeJournal(const fs::path& file, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        std::error_code ignored;
        fs::remove(file, ignored);
        return;
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    if (auto written = writeFileAtomically(file, text, {.permissions = kOwnerOnlyFilePermissions});
        !written)
        journalLog().error("The list of temporary files could not be written: {}",
                           privateValue(written.error().message));
}

// Whether `path` is still a leftover of ours: a regular file (not through a link) of this user,
// named as an atomic write's temporary file, that no writer holds; then removed.
bool removeLeftover(const fs::path& path) {
    if (!isAtomicWriteTemporaryName(path.filename().native(), ""))
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    struct stat named {};
    const bool removed = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                         status.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                         ::lstat(path.c_str(), &named) == 0 && named.st_ino == status.st_ino &&
                         named.st_dev == status.st_dev && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace

void TemporaryFileJournal::add(const fs::path& temporary) {
    const std::string line = fs::absolute(temporary).string();
    if (line.find('\n') != std::string::npos)
        return;
    const std::lock_guard lock(mutex_);
    auto lines = journalLines(file_);
    lines.push_back(line);
    writeJournal(file_, lines);
}

void TemporaryFileJournal::remove(const fs::path& temporary) {
    const std::string line = fs::absolute(temporary).string();
    const std::lock_guard lock(mutex_);
    auto lines = journalLines(file_);
    const auto before = lines.size();
    std::erase(lines, line);
    if (lines.size() != before)
        writeJournal(file_, lines);
}

std::size_t TemporaryFileJournal::sweep() {
    const std::lock_guard lock(mutex_);
    std::size_t removed = 0;
    std::vector<std::string> held;
    for (const std::string& line : journalLines(file_)) {
        if (removeLeftover(line)) {
            ++removed;
            continue;
        }
        // A writer still holds it (another copy of the program): it stays listed.
        std::error_code error;
        if (fs::is_regular_file(fs::symlink_status(line, error)) &&
            isAtomicWriteTemporaryName(fs::path(line).filename().native(), ""))
            held.push_back(line);
    }
    writeJournal(file_, held);
    if (removed > 0)
        journalLog().notice("Removed {} temporary files that interrupted writes left", removed);
    return removed;
}

}  // namespace korvane
