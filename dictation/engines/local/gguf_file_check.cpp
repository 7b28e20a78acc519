#include "dictation/engines/local/gguf_file_check.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/text/ascii_text.h"
#include "core/sha256.h"

namespace korvane {

namespace {

Unexpected<Error> damaged(const std::string& what) {
    return fail("damaged", "The model file is damaged: " + what + ".");
}

// GGUF's value types, as the format numbers them.
enum class GgufType : std::uint32_t {
    uint8 = 0, int8, uint16, int16, uint32, int32, float32, boolean, string, array, uint64, int64,
    float64,
};

std::size_t ggufScalarBytes(GgufType type) {
    switch (type) {
        case GgufType::uint8:
        case GgufType::int8:
        case GgufType::boolean:
            return 1;
        case GgufType::uint16:
        case GgufType::int16:
            return 2;
        case GgufType::uint32:
        case GgufType::int32:
        case GgufType::float32:
            return 4;
        case GgufType::uint64:
        case GgufType::int64:
        case GgufType::float64:
            return 8;
        default:
            return 0;
    }
}

// A bounded little-endian reader over the mapped file.
class GgufReader {
public:
    explicit GgufReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint64_t> unsignedOf(std::size_t width) {
        if (bytes_.size() - at_ < width)
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= std::uint64_t{static_cast<unsigned char>(bytes_[at_ + i])} << (8 * i);
        at_ += width;
        return value;
    }
    std::optional<std::string_view> string() {
        const auto length = unsignedOf(8);
        if (!length || *length > bytes_.size() - at_)
            return std::nullopt;
        const std::string_view text = bytes_.substr(at_, *length);
        at_ += *length;
        return text;
    }
    bool skip(std::uint64_t count) {
        if (count > bytes_.size() - at_)
            return false;
        at_ += count;
        return true;
    }
    std::size_t left() const { return bytes_.size() - at_; }
    std::size_t at() const { return at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// What the vocabulary check needs of one array value.
struct GgufArray {
    GgufType type = GgufType::uint8;
    std::uint64_t count = 0;
    std::vector<std::string_view> strings;  // for an array of strings
};

struct GgufValue {
    GgufType type = GgufType::uint8;
    std::optional<GgufArray> array;
};

// Reads (and checks) one value of `type`; fills `array` for arrays.
bool readGgufValue(GgufReader& reader, GgufType type, GgufValue& value, bool keepStrings) {
    value.type = type;
    if (type == GgufType::string)
        return reader.string().has_value();
    if (type != GgufType::array) {
        const std::size_t width = ggufScalarBytes(type);
        return width > 0 && reader.skip(width);
    }
    const auto elementType = reader.unsignedOf(4);
    const auto count = reader.unsignedOf(8);
    if (!elementType || !count)
        return false;
    GgufArray array{static_cast<GgufType>(*elementType), *count, {}};
    if (array.type == GgufType::string) {
        // Every string takes its 8-byte length at least.
        if (*count > reader.left() / 8)
            return false;
        if (keepStrings)
            array.strings.reserve(static_cast<std::size_t>(*count));
        for (std::uint64_t i = 0; i < *count; ++i) {
            const auto text = reader.string();
            if (!text)
                return false;
            if (keepStrings)
                array.strings.push_back(*text);
        }
    } else {
        const std::size_t width = ggufScalarBytes(array.type);
        // No arrays of arrays: llama.cpp reads none, and each would nest without bound.
        if (width == 0 || *count > reader.left() / width || !reader.skip(*count * width))
            return false;
    }
    value.array = std::move(array);
    return true;
}

// The vocabulary as llama.cpp reads it: tokens, each spelled once (an empty one reads as
// "[EMPTY_<index>]"), and scores and types for every token when they are there.
Result<void> checkGgufVocabulary(const std::map<std::string, GgufValue, std::less<>>& values) {
    const auto tokens = values.find("tokenizer.ggml.tokens");
    if (tokens == values.end())
        return {};  // no vocabulary to read: llama.cpp fails that load itself
    if (!tokens->second.array || tokens->second.array->type != GgufType::string)
        return damaged("its vocabulary is not a list of texts");
    const auto& spelled = tokens->second.array->strings;
    std::unordered_set<std::string> seen;
    seen.reserve(spelled.size());
    for (std::size_t i = 0; i < spelled.size(); ++i) {
        std::string token(spelled[i]);
        if (token.empty())
            token = "[EMPTY_" + std::to_string(i) + "]";
        if (!seen.insert(std::move(token)).second)
            return damaged("two tokens of its vocabulary are spelled alike");
    }
    const struct {
        const char* key;
        GgufType type;
    } perToken[] = {{"tokenizer.ggml.scores", GgufType::float32},
                    {"tokenizer.ggml.token_type", GgufType::int32}};
    for (const auto& list : perToken) {
        const auto found = values.find(list.key);
        if (found == values.end())
            continue;
        if (!found->second.array || found->second.array->type != list.type ||
            found->second.array->count < spelled.size())
            return damaged("its vocabulary's scores or types do not match its tokens");
    }
    if (const auto merges = values.find("tokenizer.ggml.merges");
        merges != values.end() &&
        (!merges->second.array || merges->second.array->type != GgufType::string))
        return damaged("its vocabulary's merges are not a list of texts");
    return {};
}

// The file mapped read-only for as long as it lives.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            size_ = static_cast<std::size_t>(status.st_size);
            void* mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
            data_ = mapped == MAP_FAILED ? nullptr : mapped;
        }
        opened_ = true;
        ::close(fd);
    }
    ~MappedFile() {
        if (data_)
            ::munmap(data_, size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool opened() const { return opened_; }
    std::string_view bytes() const {
        return data_ ? std::string_view(static_cast<const char*>(data_), size_) : std::string_view();
    }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool opened_ = false;
};

}  // namespace

Result<void> checkGgufStructure(const std::filesystem::path& file) {
    const MappedFile mapped(file);
    if (!mapped.opened())
        return fail("unreadable", "The model file cannot be read.");
    GgufReader reader(mapped.bytes());
    const auto magic = reader.unsignedOf(4);
    if (!magic || *magic != 0x46554747)  // "GGUF"
        return fail("notGguf", "The model file is not a GGUF file.");
    const auto version = reader.unsignedOf(4);
    const auto tensorCount = reader.unsignedOf(8);
    const auto valueCount = reader.unsignedOf(8);
    if (!version || (*version != 2 && *version != 3) || !tensorCount || !valueCount)
        return damaged("its header does not read");
    // Each key takes its length and type at least, each tensor its name, dimensions and type.
    if (*valueCount > reader.left() / 12 || *tensorCount > reader.left() / 24)
        return damaged("it states more entries than it holds");
    std::map<std::string, GgufValue, std::less<>> values;
    for (std::uint64_t i = 0; i < *valueCount; ++i) {
        const auto key = reader.string();
        const auto type = reader.unsignedOf(4);
        if (!key || !type)
            return damaged("its metadata is cut off");
        const bool vocabulary = *key == "tokenizer.ggml.tokens" || *key == "tokenizer.ggml.merges";
        GgufValue value;
        if (!readGgufValue(reader, static_cast<GgufType>(*type), value, vocabulary))
            return damaged("its metadata is cut off or of an unknown type");
        if (!values.emplace(std::string(*key), std::move(value)).second)
            return damaged("a key of its metadata is there twice");
    }
    for (std::uint64_t i = 0; i < *tensorCount; ++i) {
        const auto name = reader.string();
        const auto dimensions = reader.unsignedOf(4);
        if (!name || !dimensions || *dimensions < 1 || *dimensions > 4)
            return damaged("its tensors do not read");
        for (std::uint64_t d = 0; d < *dimensions; ++d) {
            const auto extent = reader.unsignedOf(8);
            if (!extent || *extent == 0 || *extent > (std::uint64_t{1} << 40))
                return damaged("a tensor has a size no model has");
        }
        if (!reader.skip(4 + 8))  // type, offset
            return damaged("its tensors do not read");
    }
    return checkGgufVocabulary(values);
}

Result<void> InstalledModelCheck::check(const std::filesystem::path& file,
                                        std::int64_t expectedBytes,
                                        const std::string& expectedSha256) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return fail("unreadable", "The model file cannot be read.");
    if (expectedBytes > 0 && status.st_size != expectedBytes)
        return damaged("it is not the size it was installed at");
    if (expectedSha256.empty())
        return {};
    const FileVersion version{file.string(), status.st_dev, status.st_ino, status.st_size,
                              status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
    auto known = known_.find(version);
    if (known == known_.end()) {
        ++digests_;
        const auto digest = sha256Hex(file);
        if (!digest)
            return fail("unreadable", "The model file cannot be read.");
        // Another version of the same file is gone for good.
        std::erase_if(known_, [&](const auto& entry) { return std::get<0>(entry.first) == file.string(); });
        known = known_.emplace(version, *digest).first;
    }
    if (asciiLowercased(known->second) != asciiLowercased(expectedSha256))
        return damaged("its contents are not those it was installed with");
    return {};
}

}  // namespace korvane
