#pragma once

// WriteHandle: an open file the download core appends a body to. Move-only; closes on
// destruction. File errors are Errors with the code "io" and the system's reason.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

class WriteHandle {
public:
    // Opens `path` for writing, creating it empty (mode 0644) when missing.
    static Result<WriteHandle> open(const std::filesystem::path& path);
    WriteHandle(WriteHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    WriteHandle& operator=(WriteHandle&& other) noexcept;
    WriteHandle(const WriteHandle&) = delete;
    WriteHandle& operator=(const WriteHandle&) = delete;
    ~WriteHandle();

    Result<void> seekToEnd();
    Result<void> truncate();
    Result<void> write(std::string_view bytes);
    // Closes now; later calls fail.
    void close();

private:
    explicit WriteHandle(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// An "io" error naming the operation, with the text of errno.
Error fileError(std::string_view what, int errorNumber);

}  // namespace korvane::speech
