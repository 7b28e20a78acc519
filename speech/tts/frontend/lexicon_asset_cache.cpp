#include "speech/tts/frontend/lexicon_asset_cache.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "core/files/atomic_file.h"
#include "speech/app_logger.h"
#include "speech/tts/frontend/tts_error.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

const AppLogger& lexiconCacheLogger() {
    static const AppLogger shared("LexiconAssetCache");
    return shared;
}

// Why a payload does not decode: the member that is missing or has the wrong shape.
struct LexiconDecodeFailure {
    std::string reason;
};

// One member ("lower" or "caseSensitive"): an object of word -> array of texts, filtered.
Result<PhonemeLexicon, LexiconDecodeFailure> decodeLexiconTable(
    const nlohmann::json& payload, const char* member,
    const std::set<std::string, std::less<>>& allowed) {
    const auto found = payload.find(member);
    if (found == payload.end())
        return fail(LexiconDecodeFailure{std::string("the member \"") + member + "\" is missing"});
    if (!found->is_object())
        return fail(
            LexiconDecodeFailure{std::string("the member \"") + member + "\" is not an object"});
    PhonemeLexicon table;
    table.reserve(found->size());
    for (const auto& [word, symbols] : found->items()) {
        if (!symbols.is_array()) {
            return fail(LexiconDecodeFailure{std::string("the entry of a word in \"") + member +
                                             "\" is not an array"});
        }
        std::vector<std::string> kept;
        kept.reserve(symbols.size());
        for (const auto& symbol : symbols) {
            if (!symbol.is_string()) {
                return fail(LexiconDecodeFailure{std::string("a phoneme of a word in \"") + member +
                                                 "\" is not a text"});
            }
            const auto& text = symbol.get_ref<const std::string&>();
            if (allowed.contains(text))
                kept.push_back(text);
        }
        table.emplace(word, std::move(kept));
    }
    return table;
}

Error lexiconLoadFailure(std::string_view why) {
    return TTSError::processingFailed("Failed to load lexicon cache: " + std::string(why))
        .toError();
}

}  // namespace

Result<void> LexiconAssetCache::load(const fs::path& folder,
                                     const std::set<std::string, std::less<>>& allowedTokens) {
    std::lock_guard executor(executor_);
    if (isLoaded_ && !caseSensitiveWordToPhonemes_.empty())
        return {};
    const fs::path file = folder / fileName;
    std::error_code ignored;
    if (!fs::exists(file, ignored)) {
        return fail(
            TTSError::processingFailed("Missing lexicon cache (expected us_lexicon_cache.json)")
                .toError());
    }
    const auto clear = [this] {
        wordToPhonemes_.clear();
        caseSensitiveWordToPhonemes_.clear();
        isLoaded_ = false;
    };
    auto bytes = readFile(file, kMaximumFileBytes);
    if (!bytes) {
        clear();
        return fail(lexiconLoadFailure(bytes.error().message));
    }
    const nlohmann::json payload = nlohmann::json::parse(*bytes, nullptr, false);
    if (payload.is_discarded()) {
        clear();
        return fail(lexiconLoadFailure("the file is not valid JSON"));
    }
    if (!payload.is_object()) {
        clear();
        return fail(lexiconLoadFailure("the file does not hold a JSON object"));
    }
    auto lower = decodeLexiconTable(payload, "lower", allowedTokens);
    if (!lower) {
        clear();
        return fail(lexiconLoadFailure(lower.error().reason));
    }
    auto caseSensitive = decodeLexiconTable(payload, "caseSensitive", allowedTokens);
    if (!caseSensitive) {
        clear();
        return fail(lexiconLoadFailure(caseSensitive.error().reason));
    }
    if (lower->empty()) {
        return fail(TTSError::processingFailed(
                        "us_lexicon_cache.json had no entries within the allowed token set")
                        .toError());
    }
    wordToPhonemes_ = std::move(*lower);
    caseSensitiveWordToPhonemes_ = std::move(*caseSensitive);
    isLoaded_ = true;
    lexiconCacheLogger().info("Loaded lexicon cache: {} entries", wordToPhonemes_.size());
    return {};
}

Lexicons LexiconAssetCache::lexicons() const {
    std::lock_guard executor(executor_);
    return {wordToPhonemes_, caseSensitiveWordToPhonemes_};
}

bool LexiconAssetCache::isLoaded() const {
    std::lock_guard executor(executor_);
    return isLoaded_;
}

}  // namespace korvane::speech
