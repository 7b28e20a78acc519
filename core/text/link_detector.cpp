#include "core/text/link_detector.h"

#include <algorithm>
#include <array>

#include "core/text/ascii_text.h"

namespace korvane {
namespace {

bool isLinkAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isLinkAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSchemeCharacter(char c) {
    return isLinkAsciiLetter(c) || isLinkAsciiDigit(c) || c == '+' || c == '-' || c == '.';
}
bool isHostCharacter(char c) {
    return isLinkAsciiLetter(c) || isLinkAsciiDigit(c) || c == '-' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}
// Where a link's text stops: white space, quotes, angle brackets and control characters.
bool endsLink(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f || c == '"' || c == '<' || c == '>' || c == '`' ||
           c == '{' || c == '}' || c == '|' || c == '\\' || c == '^';
}

// Top-level domains a bare host without a path or "www." is taken as a link for; other bare
// words with dots ("e.g.", "notes.txt") stay text.
constexpr std::array<std::string_view, 24> kBareLinkDomains = {
    "com", "net", "org", "io", "us", "me", "co", "app", "dev", "info", "biz", "edu",
    "gov", "eu",  "uk",  "de", "fr", "nl", "ch", "se",  "ca",  "au",   "jp",  "in",
};

// The end of the link that starts at `begin`: up to the first stop character, less the
// punctuation that closes the sentence around it.
std::size_t linkEnd(std::string_view text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && !endsLink(text[end]))
        ++end;
    while (end > begin) {
        const char last = text[end - 1];
        if (last == '.' || last == ',' || last == ';' || last == ':' || last == '!' ||
            last == '?' || last == '\'') {
            --end;
        } else if (last == ')' || last == ']') {
            const char open = last == ')' ? '(' : '[';
            const auto span = text.substr(begin, end - begin);
            if (std::count(span.begin(), span.end(), open) >=
                std::count(span.begin(), span.end(), last))
                break;
            --end;
        } else {
            break;
        }
    }
    return end;
}

// The scheme that ends just before "://" at `separator`, or npos when the text there names none.
std::size_t schemeStart(std::string_view text, std::size_t separator) {
    std::size_t start = separator;
    while (start > 0 && isSchemeCharacter(text[start - 1]))
        --start;
    while (start < separator && !isLinkAsciiLetter(text[start]))
        ++start;  // a scheme begins with a letter
    return start < separator ? start : std::string_view::npos;
}

// A bare host at `begin` ("zoom.us/j/1", "www.example.org"): the length of the link, or 0.
std::size_t bareLinkLength(std::string_view text, std::size_t begin) {
    std::size_t hostEnd = begin;
    while (hostEnd < text.size() && isHostCharacter(text[hostEnd]))
        ++hostEnd;
    std::string_view host = text.substr(begin, hostEnd - begin);
    while (!host.empty() && (host.back() == '.' || host.back() == '-'))
        host.remove_suffix(1);
    const std::size_t lastDot = host.rfind('.');
    if (lastDot == std::string_view::npos || lastDot == 0 || host.find("..") != host.npos)
        return 0;
    const std::string_view topLevel = host.substr(lastDot + 1);
    if (topLevel.size() < 2 || !std::all_of(topLevel.begin(), topLevel.end(), isLinkAsciiLetter))
        return 0;
    const std::size_t afterHost = begin + host.size();
    const bool hasPath =
        afterHost < text.size() && host.size() == hostEnd - begin &&
        (text[afterHost] == '/' || (text[afterHost] == ':' && afterHost + 1 < text.size() &&
                                    isLinkAsciiDigit(text[afterHost + 1])));
    const bool known = std::find(kBareLinkDomains.begin(), kBareLinkDomains.end(),
                                 asciiLowercased(topLevel)) != kBareLinkDomains.end();
    if (!hasPath && !known && !asciiLowercased(host).starts_with("www."))
        return 0;
    return (hasPath ? linkEnd(text, begin) : afterHost) - begin;
}

}  // namespace

std::vector<DetectedLink> detectLinks(std::string_view text) {
    std::vector<DetectedLink> links;
    std::size_t position = 0;
    while (position < text.size()) {
        const char c = text[position];
        const bool wordStart =
            position == 0 || !(isHostCharacter(text[position - 1]) || text[position - 1] == '@' ||
                               text[position - 1] == '/' || text[position - 1] == ':');
        if (c == ':' && text.substr(position).starts_with("://")) {
            const std::size_t start = schemeStart(text, position);
            const std::size_t end = linkEnd(text, position + 3);
            if (start != std::string_view::npos && end > position + 3) {
                links.push_back({std::string(text.substr(start, end - start)), start, end - start});
                position = end;
                continue;
            }
        } else if (wordStart && isHostCharacter(c) && c != '.' && c != '-') {
            // A word that is followed by "://" is a scheme, handled when the scan reaches it.
            std::size_t wordEnd = position;
            while (wordEnd < text.size() && isSchemeCharacter(text[wordEnd]))
                ++wordEnd;
            const bool isScheme = text.substr(wordEnd).starts_with("://");
            const std::size_t atSign = text.find_first_of("@ \t\r\n", position);
            const bool isMail = atSign != std::string_view::npos && text[atSign] == '@';
            if (!isScheme && !isMail) {
                if (const std::size_t length = bareLinkLength(text, position)) {
                    links.push_back(
                        {"http://" + std::string(text.substr(position, length)), position, length});
                    position += length;
                    continue;
                }
            }
            position = std::max(wordEnd, position + 1);
            continue;
        }
        ++position;
    }
    return links;
}

}  // namespace korvane
