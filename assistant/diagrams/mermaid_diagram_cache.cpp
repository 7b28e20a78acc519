#include "assistant/diagrams/mermaid_diagram_cache.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "assistant/answers/assistant_markdown.h"
#include "assistant/internal/binary_plist_dictionary.h"
#include "core/files/atomic_file.h"
#include "core/logger.h"
#include "core/sha256.h"
#include "platform/files/paths.h"

namespace korvane {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kCacheFolderName = "assistant-diagrams";
constexpr std::size_t kDigestDigits = 24;
// An entry holds a picture and a PDF of one diagram; anything past this is not one of ours.
constexpr std::uintmax_t kLargestEntryBytes = 64u << 20;

const Logger& diagramCacheLog() {
    static const Logger logger("app.korvane", "DiagramCache");
    return logger;
}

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
    if (bytes.size() > kLargestEntryBytes)
        return std::nullopt;
    // Read without libplist, which takes a damaged file's word for its lengths and depth.
    const auto dictionary = internal::BinaryPlistDictionary::read(bytes);
    if (!dictionary)
        return std::nullopt;
    Entry entry;
    const auto width = dictionary->number("width");
    const auto height = dictionary->number("height");
    // A size no drawing has is damage.
    const auto isSize = [](const std::optional<double>& size) {
        return size && std::isfinite(*size) && *size >= 0;
    };
    if (!isSize(width) || !isSize(height))
        return std::nullopt;
    entry.width = *width;
    entry.height = *height;
    // Each of the rest may be missing, but when it is there it must read.
    const auto optional = [&](const char* key, auto read, std::optional<std::string>& value) {
        if (!dictionary->contains(key))
            return true;
        value = read(key);
        return value.has_value();
    };
    const auto data = [&](const char* key) { return dictionary->data(key); };
    const auto text = [&](const char* key) { return dictionary->text(key); };
    if (!optional("png", data, entry.png) || !optional("pdf", data, entry.pdf) ||
        !optional("failure", text, entry.failure))
        return std::nullopt;
    return entry;
}

std::optional<MermaidDiagramCache::Entry> MermaidDiagramCache::load(const Keys& keys,
                                                                    WallTime now) const {
    const fs::path path = fileOf(keys);
    if (!setAsideAnythingButAFile(path))
        return std::nullopt;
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
    const fs::path path = fileOf(keys);
    if (!setAsideAnythingButAFile(path))
        return;
    // Written under a locked temporary name of its own and renamed into place, so that a store
    // killed half-way leaves a temporary file the next prune knows for a leftover; readable by
    // the user alone, like every file of the program's data folder.
    (void)writeFileAtomically(path, *bytes, {.permissions = kOwnerOnlyFilePermissions});
}

bool MermaidDiagramCache::setAsideAnythingButAFile(const fs::path& path) const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || !fs::exists(status) || fs::is_regular_file(status))
        return true;
    // A folder (or anything else) in an entry's place would fail every store for ever.
    const auto aside = moveAside(path);
    if (aside)
        diagramCacheLog().warning("Something other than a file was in a diagram's place; set "
                                  "aside as {}",
                                  privateValue(aside->filename().string()));
    return aside.ok();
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
    removeLeftovers();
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

void MermaidDiagramCache::removeLeftovers() const {
    // The temporary files of stores that were killed, none that a store still writes.
    removeStaleTemporaryFiles(directory_, "");
    // And those of the stores before entries were written atomically: ".entry-" and six letters
    // or digits, never locked, never a link.
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != 13 || !name.starts_with(".entry-"))
            continue;
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid())
            ::unlink(entry.path().c_str());
    }
}

}  // namespace korvane
