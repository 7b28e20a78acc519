#include "speech/tts/neutts/neutts_prompt.h"

#include <algorithm>
#include <limits>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "core/text/text_normalize.h"
#include "core/text/unicode_text.h"
#include "speech/tts/neutts/neutts_bpe_tokenizer.h"
#include "speech/tts/neutts/neutts_constants.h"
#include "speech/tts/neutts/neutts_error.h"

namespace korvane::speech::NeuTtsPrompt {

namespace {

void neuTtsReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

Result<SpeakerReference> parseReference(std::string_view json) {
    auto parsed = parseJson(json);
    if (!parsed)
        return fail(parsed.error());
    if (!parsed->is_object())
        return fail(NeuTtsError::invalidSpeakerReference("not an object").toError());
    const auto codes = parsed->find("codes");
    if (codes == parsed->end())
        return fail(NeuTtsError::invalidSpeakerReference("no codes").toError());
    auto values = jsonAs<std::vector<std::int64_t>>(*codes);
    if (!values)
        return fail(
            NeuTtsError::invalidSpeakerReference("codes is not a list of integers").toError());
    const auto text = parsed->find("text");
    if (text == parsed->end() || !text->is_string())
        return fail(NeuTtsError::invalidSpeakerReference("no text").toError());
    return SpeakerReference{std::move(*values), text->get<std::string>()};
}

Result<SpeakerReference> loadReference(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes)
        return fail(bytes.error());
    return parseReference(*bytes);
}

std::string referenceJson(const SpeakerReference& reference) {
    // nlohmann's objects sort their keys, and "codes" comes before "text" either way.
    nlohmann::json object;
    object["codes"] = reference.codes;
    object["text"] = reference.text;
    return dumpJson(object);
}

std::string normalize(std::string_view text) {
    std::string straight(text);
    neuTtsReplaceAll(straight, "\u2018", "'");
    neuTtsReplaceAll(straight, "\u2019", "'");
    neuTtsReplaceAll(straight, "\u201C", "\"");
    neuTtsReplaceAll(straight, "\u201D", "\"");
    return normalizeText(straight, NormalizationForm::Nfkc);
}

std::string emotionMarker(std::string_view emotion) {
    return "<|" + upperCased(emotion) + "|>";
}

Result<std::int64_t> requireTokenID(std::string_view token, const NeuTtsBpeTokenizer& tokenizer) {
    if (auto id = tokenizer.tokenID(token))
        return *id;
    return fail(NeuTtsError::missingSpecialToken(token).toError());
}

Result<std::vector<std::int64_t>> build(const NeuTtsBpeTokenizer& tokenizer, std::string_view text,
                                        const SpeakerReference& reference,
                                        std::string_view emotion) {
    const auto& emotions = NeuTtsConstants::emotions;
    if (std::find(emotions.begin(), emotions.end(), emotion) == emotions.end())
        return fail(NeuTtsError::unknownEmotion(emotion).toError());
    const std::string transcript = normalize(reference.text);
    const std::string spoken = normalize(text);

    std::vector<std::int64_t> textTokens;
    if (emotion == NeuTtsConstants::defaultEmotion) {
        textTokens = tokenizer.encode(transcript + " " + spoken);
    } else {
        auto marker = requireTokenID(emotionMarker(emotion), tokenizer);
        if (!marker)
            return fail(marker.error());
        textTokens = tokenizer.encode(transcript);
        textTokens.push_back(*marker);
        const auto rest = tokenizer.encode(spoken);
        textTokens.insert(textTokens.end(), rest.begin(), rest.end());
    }
    auto base = requireTokenID(speechZero, tokenizer);
    if (!base)
        return fail(base.error());
    auto start = requireTokenID(textPromptStart, tokenizer);
    if (!start)
        return fail(start.error());
    auto end = requireTokenID(textPromptEnd, tokenizer);
    if (!end)
        return fail(end.error());
    auto speech = requireTokenID(speechGenerationStart, tokenizer);
    if (!speech)
        return fail(speech.error());

    const auto count = static_cast<std::int64_t>(3 + textTokens.size() + reference.codes.size());
    if (count > NeuTtsConstants::prefillLength)
        return fail(NeuTtsError::promptTooLong(count, NeuTtsConstants::prefillLength).toError());
    std::vector<std::int64_t> prompt;
    prompt.reserve(static_cast<std::size_t>(count));
    prompt.push_back(*start);
    prompt.insert(prompt.end(), textTokens.begin(), textTokens.end());
    prompt.push_back(*end);
    prompt.push_back(*speech);
    for (const std::int64_t id : prompt) {
        if (id < 0 || id > std::numeric_limits<std::int32_t>::max())
            return fail(NeuTtsError::malformedTokenizerJson("token id " + std::to_string(id) +
                                                            " does not fit in 32 bits")
                            .toError());
    }
    for (const std::int64_t code : reference.codes) {
        // The model reads 32-bit ids: a code that would not give one is refused here rather than
        // wrapped into some other token.
        std::int64_t id = 0;
        if (__builtin_add_overflow(*base, code, &id) || id < 0 ||
            id > std::numeric_limits<std::int32_t>::max())
            return fail(NeuTtsError::invalidSpeakerReference("code " + std::to_string(code) +
                                                             " gives no token id")
                            .toError());
        prompt.push_back(id);
    }
    return prompt;
}

Result<std::vector<std::int64_t>> speechCodes(std::span<const std::int64_t> generated,
                                              const NeuTtsBpeTokenizer& tokenizer) {
    auto base = requireTokenID(speechZero, tokenizer);
    if (!base)
        return fail(base.error());
    std::vector<std::int64_t> codes;
    for (const std::int64_t token : generated) {
        std::int64_t code = 0;
        if (__builtin_sub_overflow(token, *base, &code))
            continue;
        if (code >= 0 && code < NeuTtsConstants::codebookSize)
            codes.push_back(code);
    }
    return codes;
}

}  // namespace korvane::speech::NeuTtsPrompt
