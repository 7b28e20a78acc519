#pragma once

// Checks of an on-device model file before llama.cpp opens it. llama.cpp stops the whole process
// (an assertion, abort) on some damage instead of failing the load: two tokens of the vocabulary
// spelled alike, a vocabulary's scores or types shorter than its tokens, a value of another type
// than the one it reads. So a file is checked first, and a failed check is an error the polish
// engine reports:
//
// - checkGgufStructure: a validating read of the GGUF header and metadata (through a read-only
//   mapping of the file; nothing of the tensors' data is read): every length and count against
//   the file's bytes, and the vocabulary as llama.cpp reads it. Errors: "unreadable", "notGguf",
//   "damaged" (the message says what, without the file's path).
// - InstalledModelCheck: the file against its install record (its size, and its SHA-256 when the
//   record holds one), the digest kept per file version (path, inode, size and modification
//   time) so that an unchanged file is hashed once. Error: "damaged".
//
// Blocking; the polish engine's executor. InstalledModelCheck is not thread-safe.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "core/result.h"

namespace korvane {

Result<void> checkGgufStructure(const std::filesystem::path& file);

class InstalledModelCheck {
public:
    // `expectedBytes` 0 and an empty `expectedSha256` check nothing of their own.
    Result<void> check(const std::filesystem::path& file, std::int64_t expectedBytes,
                       const std::string& expectedSha256);

    // How many times a file was hashed.
    std::size_t digestsComputedForTest() const { return digests_; }

private:
    // path, device, inode, size, modification time in nanoseconds
    using FileVersion = std::tuple<std::string, std::uint64_t, std::uint64_t, std::int64_t,
                                   std::int64_t>;
    std::map<FileVersion, std::string> known_;
    std::size_t digests_ = 0;
};

}  // namespace korvane
