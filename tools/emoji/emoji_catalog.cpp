#include "tools/emoji/emoji_catalog.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "core/json/json.h"

namespace korvane {

namespace {

constexpr std::size_t kResourceFileLimit = 16 * 1024 * 1024;
// Newer emoji than the colour font is known to draw are drawn once before they are offered.
constexpr double kDrawnWithoutTest = 16;

struct CatalogRow {
    std::string character;
    long long group = 0;
    double version = 0;
    std::optional<std::vector<std::string>> tones;
};

std::optional<std::vector<CatalogRow>> decodeRows(const std::string& text) {
    auto json = parseJson(text);
    if (!json || !json.value().is_object())
        return std::nullopt;
    const auto found = json.value().find("emoji");
    if (found == json.value().end() || !found->is_array())
        return std::nullopt;
    std::vector<CatalogRow> rows;
    rows.reserve(found->size());
    for (const nlohmann::json& row : *found) {
        if (!row.is_array() || row.size() < 3 || !row[0].is_string() ||
            !row[1].is_number_integer() || !row[2].is_number())
            return std::nullopt;
        CatalogRow decoded{row[0].get<std::string>(), row[1].get<long long>(), row[2].get<double>(),
                           std::nullopt};
        if (row.size() > 3 && !row[3].is_null()) {
            if (!row[3].is_array())
                return std::nullopt;
            std::vector<std::string> tones;
            for (const nlohmann::json& tone : row[3]) {
                if (!tone.is_string())
                    return std::nullopt;
                tones.push_back(tone.get<std::string>());
            }
            decoded.tones = std::move(tones);
        }
        rows.push_back(std::move(decoded));
    }
    return rows;
}

using WordsTable = std::unordered_map<std::string, EmojiWords>;

std::optional<WordsTable> decodeWords(const std::string& text) {
    auto json = parseJson(text);
    if (!json || !json.value().is_object())
        return std::nullopt;
    WordsTable table;
    table.reserve(json.value().size());
    for (const auto& [character, value] : json.value().items()) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_string() || !value[1].is_array())
            return std::nullopt;
        EmojiWords words{value[0].get<std::string>(), {}};
        for (const nlohmann::json& keyword : value[1]) {
            if (!keyword.is_string())
                return std::nullopt;
            words.keywords.push_back(keyword.get<std::string>());
        }
        table.emplace(character, std::move(words));
    }
    return table;
}

const std::string& emptyName() {
    static const std::string empty;
    return empty;
}

// The language part of a locale identifier: "de" of "de-CH" or "de_CH"; lower case.
std::string languageCode(const std::string& identifier) {
    std::string code = identifier.substr(0, identifier.find_first_of("-_@."));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

}  // namespace

EmojiResourceReader emojiFolderReader(std::string folder) {
    return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
        auto read = readFile(std::filesystem::path(folder) / name, kResourceFileLimit);
        if (!read)
            return std::nullopt;
        return std::move(read).value();
    };
}

EmojiCatalog::EmojiCatalog(std::vector<Emoji> emojiList, std::vector<EmojiSearch::Entry> entryList)
    : emoji(std::move(emojiList)), entries(std::move(entryList)) {
    assert(emoji.size() == entries.size());
    positions.reserve(emoji.size() * 2);
    for (std::size_t i = 0; i < emoji.size(); ++i) {
        positions[emoji[i].character] = i;
        if (emoji[i].tones)
            for (const std::string& tone : *emoji[i].tones)
                positions[tone] = i;
    }
}

std::optional<EmojiCatalog> EmojiCatalog::load(
    const EmojiResourceReader& read, const std::vector<std::string>& languages,
    const std::function<bool(const std::string&)>& isRenderable) {
    const auto file = read("emoji.json");
    if (!file)
        return std::nullopt;
    const auto rows = decodeRows(*file);
    if (!rows)
        return std::nullopt;
    std::vector<WordsTable> tables;
    for (const std::string& language : languages) {
        const auto words = read(language + ".json");
        if (!words)
            continue;
        if (auto table = decodeWords(*words))
            tables.push_back(std::move(*table));
    }
    if (tables.empty())
        return std::nullopt;

    std::vector<Emoji> emoji;
    std::vector<EmojiSearch::Entry> entries;
    for (const CatalogRow& row : *rows) {
        if (row.group < 0 || row.group > 7)
            continue;
        std::optional<std::vector<std::string>> tones = row.tones;
        if (row.version > kDrawnWithoutTest) {
            if (!isRenderable(row.character))
                continue;
            if (tones && !std::all_of(tones->begin(), tones->end(), isRenderable))
                tones.reset();
        }
        std::vector<EmojiWords> words;
        for (const WordsTable& table : tables)
            if (const auto found = table.find(row.character); found != table.end())
                words.push_back(found->second);
        if (words.empty())
            continue;
        emoji.push_back(
            {row.character, kEmojiCategories[static_cast<std::size_t>(row.group) + 1], tones});
        entries.emplace_back(words.front().name, words);
    }
    return EmojiCatalog(std::move(emoji), std::move(entries));
}

const Emoji* EmojiCatalog::find(std::string_view text) const {
    const auto found = positions.find(std::string(text));
    return found == positions.end() ? nullptr : &emoji[found->second];
}

const std::string& EmojiCatalog::name(std::string_view text) const {
    const auto found = positions.find(std::string(text));
    return found == positions.end() ? emptyName() : entries[found->second].name;
}

std::vector<std::string> emojiCatalogLanguages(const std::string& preferred,
                                               const std::vector<std::string>& preferredLanguages,
                                               const std::vector<std::string>& localizations) {
    std::vector<std::string> languages{preferred};
    for (std::size_t i = 0; i < preferredLanguages.size() && i < 3; ++i) {
        const std::string code = languageCode(preferredLanguages[i]);
        const auto match =
            std::find_if(localizations.begin(), localizations.end(),
                         [&](const std::string& l) { return languageCode(l) == code; });
        if (match != localizations.end())
            languages.push_back(*match);
    }
    languages.push_back("en");
    std::vector<std::string> unique;
    for (const std::string& language : languages)
        if (std::find(unique.begin(), unique.end(), language) == unique.end())
            unique.push_back(language);
    return unique;
}

}  // namespace korvane
