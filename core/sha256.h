#pragma once

// sha256Hex: the SHA-256 digest of a file as 64 lowercase hexadecimal digits, read in 64 KiB
// chunks through OpenSSL. None when the file cannot be opened or is no regular file (a FIFO, a
// device: opening one never waits for a writer), when a read fails part-way (an
// unreadable file is never mistaken for one with other content) or when `token` fires between
// chunks. Blocks: run it on a worker. Safe from any thread.
//
// sha256HexOf: the same digest of bytes held in memory. Safe from any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/scheduling/cancellation.h"

namespace korvane {

std::optional<std::string> sha256Hex(const std::filesystem::path& path,
                                     const CancellationToken& token = {});

std::string sha256HexOf(std::string_view bytes);

}  // namespace korvane
