#include "platform/input/pasteboard.h"

#include "platform/files/file_url_text.h"

namespace korvane::platform {
namespace {

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

}  // namespace

namespace {

void appendPercentEncoded(std::string& encoded, std::string_view path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const unsigned char c : path) {
        // Spelled out rather than std::isalnum, which follows the process's locale.
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.' || c == '_' ||
                          c == '~';
        if (kept) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0xF];
        }
    }
}

}  // namespace

std::string percentEncodedPath(const std::filesystem::path& path) {
    std::string encoded;
    appendPercentEncoded(encoded, path.native());
    return encoded;
}

std::string fileUrl(const std::filesystem::path& path) {
    return fileUrlOf(path.native());
}

std::string fileUrlOf(std::string_view path) {
    std::string url = "file://";
    url.reserve(url.size() + path.size() + 8);
    appendPercentEncoded(url, path);
    return url;
}

std::optional<std::filesystem::path> pathFromFileUrl(std::string_view url) {
    // "file:///path" or "file://localhost/path"; a file on another host is not a local file.
    constexpr std::string_view scheme = "file://";
    if (!url.starts_with(scheme))
        return std::nullopt;
    url.remove_prefix(scheme.size());
    if (url.starts_with("localhost/"))
        url.remove_prefix(std::string_view("localhost").size());
    if (!url.starts_with('/'))
        return std::nullopt;
    std::string path;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        if (i + 2 >= url.size() || hexValue(url[i + 1]) < 0 || hexValue(url[i + 2]) < 0) {
            return std::nullopt;
        }
        const char decoded = static_cast<char>(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
        if (decoded == '\0')
            return std::nullopt;
        path += decoded;
        i += 2;
    }
    return std::filesystem::path(path);
}

std::vector<PasteboardRepresentation> Pasteboard::contents() const {
    std::vector<PasteboardRepresentation> representations;
    for (auto& type : types()) {
        if (auto bytes = data(type))
            representations.push_back({std::move(type), std::move(*bytes)});
    }
    return representations;
}

std::vector<std::filesystem::path> Pasteboard::files() const {
    std::vector<std::filesystem::path> paths;
    const auto list = data(kFileListType);
    if (!list)
        return paths;
    // One URL a line (CRLF by the standard, LF in practice); '#' starts a comment line.
    std::string_view rest = *list;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        auto line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (auto path = pathFromFileUrl(line))
            paths.push_back(std::move(*path));
    }
    return paths;
}

std::int64_t Pasteboard::writeText(std::string_view text) {
    return write({{std::string(kTextType), std::string(text)}});
}

std::int64_t Pasteboard::writePng(std::string png) {
    return write({{std::string(kPngType), std::move(png)}});
}

std::int64_t Pasteboard::writeFiles(const std::vector<std::filesystem::path>& files) {
    std::string list;
    for (const auto& file : files)
        list += fileUrl(file) + "\r\n";
    return write({{std::string(kFileListType), std::move(list)}});
}

}  // namespace korvane::platform
