#include "speech/tts/kokoro/kokoro_ane_lexicon.h"

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/unicode_text.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"

namespace korvane::speech {

namespace {

Error kokoroLexiconFailure(std::string_view fileName, std::string_view why) {
    return KokoroAneError::inputProcessingFailed("Failed to load lexicon cache " +
                                                 std::string(fileName) + ": " + std::string(why))
        .toError();
}

// A word -> array-of-strings object as word -> joined string; none when any value has another
// shape.
std::optional<std::unordered_map<std::string, std::string>> kokoroLexiconTable(
    const nlohmann::json& table) {
    if (!table.is_object())
        return std::nullopt;
    std::unordered_map<std::string, std::string> out;
    out.reserve(table.size());
    for (const auto& [word, symbols] : table.items()) {
        if (!symbols.is_array())
            return std::nullopt;
        std::string joined;
        for (const nlohmann::json& symbol : symbols) {
            if (!symbol.is_string())
                return std::nullopt;
            joined += symbol.get_ref<const std::string&>();
        }
        out.emplace(word, std::move(joined));
    }
    return out;
}

}  // namespace

const KokoroAneLexicon& KokoroAneLexicon::empty() {
    static const KokoroAneLexicon shared;
    return shared;
}

Result<KokoroAneLexicon> KokoroAneLexicon::load(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    auto text = readFile(file, kMaximumFileBytes);
    if (!text)
        return fail(kokoroLexiconFailure(name, text.error().message));
    return parse(*text, name);
}

Result<KokoroAneLexicon> KokoroAneLexicon::parse(std::string_view text, std::string_view fileName) {
    auto json = parseJson(text);
    if (!json)
        return fail(kokoroLexiconFailure(fileName, json.error().message));
    if (!json->is_object())
        return fail(kokoroLexiconFailure(fileName, "expected a JSON object"));
    const auto lowerMember = json->find("lower");
    if (lowerMember == json->end())
        return fail(kokoroLexiconFailure(fileName, "missing key \"lower\""));
    KokoroAneLexicon lexicon;
    auto lower = kokoroLexiconTable(*lowerMember);
    if (!lower)
        return fail(kokoroLexiconFailure(fileName, "\"lower\" is not a word to strings table"));
    lexicon.lower = std::move(*lower);
    if (const auto member = json->find("caseSensitive"); member != json->end()) {
        auto exact = kokoroLexiconTable(*member);
        if (!exact)
            return fail(
                kokoroLexiconFailure(fileName, "\"caseSensitive\" is not a word to strings table"));
        lexicon.caseSensitive = std::move(*exact);
    }
    if (const auto member = json->find("hAspire"); member != json->end()) {
        auto words = jsonAs<std::vector<std::string>>(*member);
        if (!words)
            return fail(kokoroLexiconFailure(fileName, "\"hAspire\" is not an array of strings"));
        lexicon.hAspireWords.insert(words->begin(), words->end());
    }
    return lexicon;
}

std::optional<std::string> KokoroAneLexicon::lookup(std::string_view word) const {
    if (!caseSensitive.empty()) {
        if (const auto found = caseSensitive.find(std::string(word)); found != caseSensitive.end())
            return found->second;
    }
    if (!lower.empty()) {
        if (const auto found = lower.find(lowerCased(word)); found != lower.end())
            return found->second;
    }
    return std::nullopt;
}

}  // namespace korvane::speech
