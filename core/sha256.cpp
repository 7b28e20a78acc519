#include "core/sha256.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace korvane {

namespace {

// Small enough that each chunk is still in the cache when the digest reads it: larger reads
// spend their time in the kernel's copy and in cache misses (64 KiB measured fastest here, 4 MiB
// took 1.4x as long).
constexpr std::size_t kChunkBytes = 64U << 10;

struct DigestDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Fills `buffer` as far as the file allows; a short count only at the end of the file, -1 on a
// read error.
ssize_t readChunk(int fd, std::vector<unsigned char>& buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(filled);
}

std::string hexOf(const unsigned char* digest, unsigned int length) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int index = 0; index < length; ++index) {
        text += kHex[digest[index] >> 4];
        text += kHex[digest[index] & 0x0f];
    }
    return text;
}

}  // namespace

std::string sha256HexOf(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // One-shot digests of memory cannot fail short of memory exhaustion, which OpenSSL reports as
    // a failed call: the digest is then empty and matches nothing.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    return hexOf(digest, length);
}

std::optional<std::string> sha256Hex(const std::filesystem::path& path,
                                     const CancellationToken& token) {
    // Opened without waiting, so that a FIFO or device with nobody at its other end cannot hold
    // the caller for ever; only a regular file has a digest.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    std::unique_ptr<EVP_MD_CTX, DigestDeleter> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;

    std::vector<unsigned char> buffer(kChunkBytes);
    for (;;) {
        if (token.cancelled())
            return std::nullopt;
        const ssize_t count = readChunk(file.get(), buffer);
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        if (EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(count)) != 1)
            return std::nullopt;
        if (static_cast<std::size_t>(count) < buffer.size())
            break;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        return std::nullopt;
    return hexOf(digest, length);
}

}  // namespace korvane
