#include "speech/hub/write_handle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvane::speech {

Error fileError(std::string_view what, int errorNumber) {
    return {"io", fmt::format("{}: {}", what, std::strerror(errorNumber))};
}

Result<WriteHandle> WriteHandle::open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(fileError("Could not open the download file", errno));
    return WriteHandle(fd);
}

WriteHandle& WriteHandle::operator=(WriteHandle&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

WriteHandle::~WriteHandle() {
    close();
}

Result<void> WriteHandle::seekToEnd() {
    if (::lseek(fd_, 0, SEEK_END) < 0)
        return fail(fileError("Could not position the download file", errno));
    return {};
}

Result<void> WriteHandle::truncate() {
    if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) < 0)
        return fail(fileError("Could not empty the download file", errno));
    return {};
}

Result<void> WriteHandle::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(fileError("Could not write the download file", errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

void WriteHandle::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace korvane::speech
