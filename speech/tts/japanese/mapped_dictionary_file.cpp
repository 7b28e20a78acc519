#include "speech/tts/japanese/mapped_dictionary_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvane::speech {

namespace {

Error mappedFileError(std::string_view code, const std::filesystem::path& path,
                      std::string_view what) {
    return Error{std::string(code), fmt::format("{}: {}", path.string(), what)};
}

}  // namespace

Result<std::shared_ptr<const MappedDictionaryFile>> MappedDictionaryFile::open(
    const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        return fail(
            mappedFileError(error == ENOENT ? "not-found" : "io", path, std::strerror(error)));
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return fail(mappedFileError("io", path, std::strerror(error)));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return fail(mappedFileError("not-a-file", path, "not a regular file"));
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size == 0) {
        ::close(descriptor);
        return std::shared_ptr<const MappedDictionaryFile>(new MappedDictionaryFile(nullptr, 0));
    }
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    const int error = errno;
    ::close(descriptor);
    if (mapped == MAP_FAILED)
        return fail(mappedFileError("io", path, std::strerror(error)));
    return std::shared_ptr<const MappedDictionaryFile>(
        new MappedDictionaryFile(static_cast<const std::uint8_t*>(mapped), size));
}

MappedDictionaryFile::~MappedDictionaryFile() {
    if (data_ != nullptr)
        ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace korvane::speech
