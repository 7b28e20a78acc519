#include "assistant/mermaid_diagram_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "assistant/assistant_markdown.h"
#include "core/sha256.h"
#include "platform/paths.h"

namespace korvane {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kCacheFolderName = "assistant-diagrams";
constexpr std::size_t kDigestDigits = 24;
// An entry holds a picture and a PDF of one diagram; anything past this is not one of ours.
constexpr std::uintmax_t kLargestEntryBytes = 64u << 20;

bool containsMermaid(std::string_view text) {
    constexpr std::string_view kWord = "mermaid";
    if (text.size() < kWord.size())
        return false;
    for (std::size_t i = 0; i + kWord.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < kWord.size() && (text[i + k] | 0x20) == kWord[k])
            ++k;
        if (k == kWord.size())
            return true;
    }
    return false;
}

struct PlistDeleter {
    void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using OwnedPlist = std::unique_ptr<void, PlistDeleter>;

std::optional<double> plistNumber(plist_t node) {
    if (!node)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return value;
        }
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            return static_cast<double>(value);
        }
        default:
            return std::nullopt;
    }
}

// The data or text of `node` into `value`; false when it has another type. A missing node leaves
// `value` empty.
bool plistBytes(plist_t node, plist_type type, std::optional<std::string>& value) {
    if (!node)
        return true;
    if (plist_get_node_type(node) != type)
        return false;
    char* bytes = nullptr;
    uint64_t length = 0;
    if (type == PLIST_DATA) {
        plist_get_data_val(node, &bytes, &length);
    } else {
        plist_get_string_val(node, &bytes);
        length = bytes ? std::char_traits<char>::length(bytes) : 0;
    }
    value = bytes ? std::string(bytes, length) : std::string();
    std::free(bytes);
    return true;
}

std::optional<std::string> readCacheFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > kLargestEntryBytes)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

timespec timespecOf(WallTime time) {
    const auto since = time.time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    return {static_cast<time_t>(seconds.count()),
            static_cast<long>(std::chrono::nanoseconds(since - seconds).count())};
}

std::optional<WallTime> modifiedAt(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return WallTime(std::chrono::duration_cast<WallTime::duration>(
        std::chrono::seconds(status.st_mtim.tv_sec) +
        std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
}

}  // namespace

MermaidDiagramCache MermaidDiagramCache::inAppSupport(const platform::Paths& paths) {
    return MermaidDiagramCache(platform::appSupportDirectory(paths) / kCacheFolderName);
}

std::string MermaidDiagramCache::digest(std::string_view text) {
    return sha256HexOf(text).substr(0, kDigestDigits);
}

MermaidDiagramCache::Keys MermaidDiagramCache::keys(const MermaidRequest& request,
                                                    std::string_view fingerprint) {
    const std::string options =
        fmt::format("{}|{}|{}|{}", request.appearance == MermaidAppearance::dark ? "dark" : "light",
                    request.fontSize, request.width, fingerprint);
    return {digest(request.source), digest(options)};
}

fs::path MermaidDiagramCache::fileOf(const Keys& keys) const {
    return directory_ / fmt::format("{}-{}.plist", keys.source, keys.options);
}

std::optional<std::string> MermaidDiagramCache::encode(const Entry& entry) {
    const OwnedPlist dictionary(plist_new_dict());
    plist_t root = static_cast<plist_t>(dictionary.get());
    plist_dict_set_item(root, "width", plist_new_real(entry.width));
    plist_dict_set_item(root, "height", plist_new_real(entry.height));
    if (entry.png)
        plist_dict_set_item(root, "png", plist_new_data(entry.png->data(), entry.png->size()));
    if (entry.pdf)
        plist_dict_set_item(root, "pdf", plist_new_data(entry.pdf->data(), entry.pdf->size()));
    if (entry.failure)
        plist_dict_set_item(root, "failure", plist_new_string(entry.failure->c_str()));
    char* bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    if (!bytes)
        return std::nullopt;
    std::string encoded(bytes, length);
    plist_to_bin_free(bytes);
    return encoded;
}

std::optional<MermaidDiagramCache::Entry> MermaidDiagramCache::decode(std::string_view bytes) {
    if (bytes.size() < 8 || bytes.substr(0, 6) != "bplist" || bytes.size() > kLargestEntryBytes)
        return std::nullopt;
    plist_t parsed = nullptr;
    plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &parsed);
    const OwnedPlist root(parsed);
    if (!parsed || plist_get_node_type(parsed) != PLIST_DICT)
        return std::nullopt;
    Entry entry;
    const auto width = plistNumber(plist_dict_get_item(parsed, "width"));
    const auto height = plistNumber(plist_dict_get_item(parsed, "height"));
    if (!width || !height)
        return std::nullopt;
    entry.width = *width;
    entry.height = *height;
    if (!plistBytes(plist_dict_get_item(parsed, "png"), PLIST_DATA, entry.png) ||
        !plistBytes(plist_dict_get_item(parsed, "pdf"), PLIST_DATA, entry.pdf) ||
        !plistBytes(plist_dict_get_item(parsed, "failure"), PLIST_STRING, entry.failure))
        return std::nullopt;
    return entry;
}

std::optional<MermaidDiagramCache::Entry> MermaidDiagramCache::load(const Keys& keys,
                                                                    WallTime now) const {
    const fs::path path = fileOf(keys);
    const auto bytes = readCacheFile(path);
    if (!bytes)
        return std::nullopt;
    auto entry = decode(*bytes);
    if (!entry)
        return std::nullopt;
    const auto used = modifiedAt(path);
    if (!used || now - *used > kTouchAfter) {
        const timespec times[2] = {{0, UTIME_OMIT}, timespecOf(now)};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    return entry;
}

void MermaidDiagramCache::store(const Entry& entry, const Keys& keys) const {
    const auto bytes = encode(entry);
    if (!bytes)
        return;
    std::error_code error;
    fs::create_directories(directory_, error);
    const fs::path path = fileOf(keys);
    std::string temporary = (directory_ / ".entry-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    std::string_view left = *bytes;
    bool written = true;
    while (!left.empty() && written) {
        const ssize_t count = ::write(fd, left.data(), left.size());
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written)
            left.remove_prefix(static_cast<std::size_t>(count));
    }
    // Readable by the user alone, like every file of the program's data folder.
    written = written && ::fchmod(fd, 0600) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0)
        ::unlink(temporary.c_str());
}

std::vector<std::string> MermaidDiagramCache::mermaidBlocks(std::string_view text) {
    std::vector<std::string> blocks;
    for (AssistantMarkdown::Block& block : AssistantMarkdown::parse(text))
        if (block.kind == AssistantMarkdown::Block::Kind::diagram)
            blocks.push_back(std::move(block.text));
    return blocks;
}

std::set<std::string> MermaidDiagramCache::diagramSources(
    const std::vector<AssistantSessionRecord>& records) {
    std::set<std::string> sources;
    const auto add = [&](std::string_view text) {
        if (!containsMermaid(text))
            return;
        for (std::string& block : mermaidBlocks(text))
            sources.insert(std::move(block));
    };
    for (const AssistantSessionRecord& record : records)
        for (const AssistantSessionAnswer& answer : record.answers) {
            add(answer.text);
            if (answer.originalText)
                add(*answer.originalText);
        }
    return sources;
}

void MermaidDiagramCache::prune(const std::set<std::string>& sources, WallTime now) const {
    std::set<std::string> keys;
    for (const std::string& source : sources)
        keys.insert(sourceKey(source));
    std::error_code ec;
    fs::directory_iterator entries(directory_, ec);
    if (ec)
        return;
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& entry : entries) {
        const fs::path& path = entry.path();
        const std::string name = path.filename().string();
        if (name.starts_with('.') || path.extension() != ".plist")
            continue;
        const std::string stem = path.stem().string();
        const std::size_t start = stem.find_first_not_of('-');
        const std::string key = start == std::string::npos
                                    ? std::string()
                                    : stem.substr(start, stem.find('-', start) - start);
        bool keep = keys.count(key) > 0;
        if (keep) {
            const auto used = modifiedAt(path);
            keep = used && now - *used <= kMaxAge;
        }
        if (!keep)
            doomed.push_back(path);
    }
    for (const fs::path& path : doomed)
        fs::remove(path, ec);
}

}  // namespace korvane
