#include "speech/tts/mandarin/mandarin_polyphone_catalog.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <set>

#include "core/files/atomic_file.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech {

namespace {

Error malformedCatalog(std::string message) {
    return MandarinPolyphoneCatalog::LoadError{std::move(message)}.toError();
}

bool isCatalogBlank(char32_t scalar) {
    return scalar == U'\t' || u_charType(static_cast<UChar32>(scalar)) == U_SPACE_SEPARATOR;
}

std::string catalogTrimmed(std::string_view text) {
    const auto characters = synthesis_text::characters(text);
    std::size_t first = 0;
    std::size_t last = characters.size();
    while (first < last && isCatalogBlank(synthesis_text::firstScalar(characters[first])))
        ++first;
    while (last > first && isCatalogBlank(synthesis_text::firstScalar(characters[last - 1])))
        --last;
    std::string out;
    for (std::size_t i = first; i < last; ++i)
        out += characters[i];
    return out;
}

}  // namespace

std::string MandarinPolyphoneCatalog::LoadError::description() const {
    return "POLYPHONIC_CHARS.txt parse error: " + message;
}

Error MandarinPolyphoneCatalog::LoadError::toError() const {
    return Error{"mandarin-catalog.malformed", description()};
}

Result<MandarinPolyphoneCatalog> MandarinPolyphoneCatalog::parse(std::string_view text) {
    MandarinPolyphoneCatalog catalog;
    std::set<std::string> readingSet;
    std::map<std::string, std::vector<std::string>, std::less<>> readingsByChar;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        const std::string line = catalogTrimmed(piece);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t separator = line.find_first_of(" \t");
        std::vector<std::string> pieces;
        if (separator == std::string::npos) {
            pieces.push_back(line);
        } else {
            if (separator > 0)
                pieces.push_back(line.substr(0, separator));
            if (separator + 1 < line.size())
                pieces.push_back(line.substr(separator + 1));
        }
        if (pieces.size() != 2)
            return fail(malformedCatalog("expected '<hanzi><sep><bopomofo>', got '" + line + "'"));
        if (synthesis_text::characters(pieces[0]).size() != 1)
            return fail(
                malformedCatalog("expected single hanzi in column 1, got '" + pieces[0] + "'"));
        std::string reading = catalogTrimmed(pieces[1]);
        // A reading of blanks alone is no reading; the line is malformed.
        if (reading.empty())
            return fail(malformedCatalog("expected '<hanzi><sep><bopomofo>', got '" + line + "'"));
        if (!catalog.charIndex.contains(pieces[0])) {
            catalog.charIndex.emplace(pieces[0], catalog.chars.size());
            catalog.chars.push_back(pieces[0]);
        }
        readingSet.insert(reading);
        readingsByChar[pieces[0]].push_back(std::move(reading));
    }
    catalog.labels.assign(readingSet.begin(), readingSet.end());
    for (const auto& [character, readings] : readingsByChar) {
        std::vector<std::size_t>& indices = catalog.candidatesByChar[character];
        for (const auto& reading : readings) {
            const auto at = static_cast<std::size_t>(
                std::lower_bound(catalog.labels.begin(), catalog.labels.end(), reading) -
                catalog.labels.begin());
            if (std::find(indices.begin(), indices.end(), at) == indices.end())
                indices.push_back(at);
        }
    }
    return catalog;
}

Result<MandarinPolyphoneCatalog> MandarinPolyphoneCatalog::load(const std::filesystem::path& file) {
    auto bytes = readFile(file, kMaximumFileBytes);
    if (!bytes)
        return fail(bytes.error());
    return parse(*bytes);
}

const std::vector<std::size_t>* MandarinPolyphoneCatalog::candidates(
    std::string_view character) const {
    const auto found = candidatesByChar.find(character);
    return found != candidatesByChar.end() ? &found->second : nullptr;
}

std::optional<std::string> MandarinPolyphoneCatalog::label(std::size_t index) const {
    if (index >= labels.size())
        return std::nullopt;
    return labels[index];
}

std::optional<std::string> MandarinPolyphoneCatalog::toneNumberedLabel(std::size_t index) const {
    const auto found = label(index);
    if (!found)
        return std::nullopt;
    return toneNumbered(*found);
}

std::string MandarinPolyphoneCatalog::toneNumbered(std::string_view reading) {
    if (reading.empty())
        return {};
    const auto characters = synthesis_text::characters(reading);
    const std::string_view last = characters.back();
    const std::string_view head = reading.substr(0, reading.size() - last.size());
    if (last == "\u02CA")
        return std::string(head) + "2";
    if (last == "\u02C7")
        return std::string(head) + "3";
    if (last == "\u02CB")
        return std::string(head) + "4";
    if (last == "\u02D9")
        return std::string(head) + "5";
    return std::string(reading) + "1";
}

}  // namespace korvane::speech
