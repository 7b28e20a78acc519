#include "assistant/claude/claude_code_attachments.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/uuid.h"

namespace korvane {
namespace {

Unexpected<Error> attachmentError(const std::string& what, int error) {
    return fail("io-error", what + ": " + std::strerror(error));
}

// Writes `bytes` into a new file only this user can read; an existing file is never reused.
bool writeNewFile(const std::filesystem::path& path, const std::string& bytes, int& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno;
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const auto sent = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0) {
            error = errno;
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(sent);
    }
    if (::close(fd) != 0) {
        error = errno;
        return false;
    }
    return true;
}

}  // namespace

Result<ClaudeCodeAttachments> ClaudeCodeAttachments::write(
    const std::vector<std::string>& pictures, const std::filesystem::path& temporaryFolder) {
    ClaudeCodeAttachments attachments;
    if (pictures.empty())
        return attachments;
    const auto root = temporaryFolder / ("korvane-screens-" + Uuid::random().toString());
    // A new folder of our own: mkdir fails on anything already there.
    if (::mkdir(root.c_str(), 0700) != 0)
        return attachmentError("Couldn't create the screenshot folder", errno);
    attachments.root = root;

    std::string paths;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto file = root / ("screen-" + std::to_string(i + 1) + ".jpg");
        int error = 0;
        if (!writeNewFile(file, pictures[i], error)) {
            attachments.remove();
            return attachmentError("Couldn't write a screenshot", error);
        }
        if (!paths.empty())
            paths += ", ";
        paths += file.string();
    }
    attachments.directories = {root.string()};
    attachments.promptSuffix =
        "\n\n[Screenshots of the user's screen are attached as files. Open each one with the "
        "Read tool before answering: " +
        paths + "]";
    return attachments;
}

void ClaudeCodeAttachments::remove() const {
    if (!root)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(*root, ignored);
}

}  // namespace korvane
