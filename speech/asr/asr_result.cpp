#include "speech/asr/asr_result.h"

#include <nlohmann/json.hpp>

#include "core/text/ascii_text.h"
#include "core/json/json.h"

namespace korvane::speech {

namespace {

constexpr std::string_view kWordMark = "\xE2\x96\x81";  // U+2581

Unexpected<Error> invalid(std::string_view what) {
    return fail("invalid-json",
                "The transcription record lacks a valid \"" + std::string(what) + "\".");
}

template <class T>
std::optional<T> field(const nlohmann::json& json, const char* key) {
    if (!json.is_object() || !json.contains(key))
        return std::nullopt;
    return jsonAs<T>(json[key]);
}

bool present(const nlohmann::json& json, const char* key) {
    return json.contains(key) && !json[key].is_null();
}

}  // namespace

nlohmann::json TokenTiming::toJson() const {
    return {{"token", token},
            {"tokenId", tokenId},
            {"startTime", startTime},
            {"endTime", endTime},
            {"confidence", confidence}};
}

Result<TokenTiming> TokenTiming::fromJson(const nlohmann::json& json) {
    const auto token = field<std::string>(json, "token");
    const auto id = field<std::int64_t>(json, "tokenId");
    const auto start = field<double>(json, "startTime");
    const auto end = field<double>(json, "endTime");
    const auto confidence = field<double>(json, "confidence");
    if (!token)
        return invalid("token");
    if (!id)
        return invalid("tokenId");
    if (!start || !end)
        return invalid("startTime/endTime");
    if (!confidence)
        return invalid("confidence");
    return TokenTiming{*token, *id, *start, *end, static_cast<float>(*confidence)};
}

std::vector<WordTiming> WordTiming::fromTokens(const std::vector<TokenTiming>& tokens) {
    std::vector<WordTiming> words;
    WordTiming current;
    auto flush = [&] {
        std::string word(trimmedAscii(current.word));
        if (!word.empty())
            words.push_back(WordTiming{std::move(word), current.startTime, current.endTime});
    };
    for (const TokenTiming& token : tokens) {
        const std::string& text = token.token;
        if (text.empty() || text == "<blank>" || text == "<pad>")
            continue;
        const bool opensWord = text.starts_with(kWordMark) || text.starts_with(' ');
        if (opensWord) {
            flush();
            const std::size_t mark = text.starts_with(' ') ? 1 : kWordMark.size();
            current = WordTiming{text.substr(mark), token.startTime, token.endTime};
        } else if (!current.word.empty()) {
            current.word += text;
            current.endTime = token.endTime;
        } else {
            current = WordTiming{text, token.startTime, token.endTime};
        }
    }
    flush();
    return words;
}

nlohmann::json WordTiming::toJson() const {
    return {{"word", word}, {"startTime", startTime}, {"endTime", endTime}};
}

Result<WordTiming> WordTiming::fromJson(const nlohmann::json& json) {
    const auto word = field<std::string>(json, "word");
    const auto start = field<double>(json, "startTime");
    const auto end = field<double>(json, "endTime");
    if (!word)
        return invalid("word");
    if (!start || !end)
        return invalid("startTime/endTime");
    return WordTiming{*word, *start, *end};
}

float ASRResult::rtfx() const {
    return static_cast<float>(duration) / static_cast<float>(processingTime);
}

ASRResult ASRResult::replacingText(std::string newText,
                                   std::optional<std::vector<std::string>> detectedTerms,
                                   std::optional<std::vector<std::string>> appliedTerms) const {
    ASRResult copy = *this;
    copy.text = std::move(newText);
    copy.ctcDetectedTerms = std::move(detectedTerms);
    copy.ctcAppliedTerms = std::move(appliedTerms);
    return copy;
}

nlohmann::json ASRResult::toJson() const {
    nlohmann::json json = {{"text", text},
                           {"confidence", confidence},
                           {"duration", duration},
                           {"processingTime", processingTime}};
    if (tokenTimings) {
        nlohmann::json list = nlohmann::json::array();
        for (const TokenTiming& timing : *tokenTimings)
            list.push_back(timing.toJson());
        json["tokenTimings"] = std::move(list);
    }
    if (performanceMetrics)
        json["performanceMetrics"] = performanceMetrics->toJson();
    if (ctcDetectedTerms)
        json["ctcDetectedTerms"] = *ctcDetectedTerms;
    if (ctcAppliedTerms)
        json["ctcAppliedTerms"] = *ctcAppliedTerms;
    return json;
}

Result<ASRResult> ASRResult::fromJson(const nlohmann::json& json) {
    const auto text = field<std::string>(json, "text");
    const auto confidence = field<double>(json, "confidence");
    const auto duration = field<double>(json, "duration");
    const auto processing = field<double>(json, "processingTime");
    if (!text)
        return invalid("text");
    if (!confidence)
        return invalid("confidence");
    if (!duration)
        return invalid("duration");
    if (!processing)
        return invalid("processingTime");
    ASRResult result{*text,        static_cast<float>(*confidence),
                     *duration,    *processing,
                     std::nullopt, std::nullopt,
                     std::nullopt, std::nullopt};
    if (present(json, "tokenTimings")) {
        if (!json["tokenTimings"].is_array())
            return invalid("tokenTimings");
        std::vector<TokenTiming> timings;
        for (const nlohmann::json& entry : json["tokenTimings"]) {
            auto timing = TokenTiming::fromJson(entry);
            if (!timing)
                return fail(timing.error());
            timings.push_back(std::move(*timing));
        }
        result.tokenTimings = std::move(timings);
    }
    if (present(json, "performanceMetrics")) {
        auto metrics = ASRPerformanceMetrics::fromJson(json["performanceMetrics"]);
        if (!metrics)
            return fail(metrics.error());
        result.performanceMetrics = *metrics;
    }
    for (const auto& [key, target] : {std::pair{"ctcDetectedTerms", &result.ctcDetectedTerms},
                                      std::pair{"ctcAppliedTerms", &result.ctcAppliedTerms}}) {
        if (!present(json, key))
            continue;
        auto terms = jsonAs<std::vector<std::string>>(json[key]);
        if (!terms)
            return invalid(key);
        *target = std::move(*terms);
    }
    return result;
}

}  // namespace korvane::speech
