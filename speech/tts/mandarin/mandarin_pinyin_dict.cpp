#include "speech/tts/mandarin/mandarin_pinyin_dict.h"

#include "core/files/atomic_file.h"
#include "core/text/utf8_sequence.h"
#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech {

namespace {

Error dictTruncated(std::string name) {
    return MandarinPinyinDict::LoadError{std::move(name)}.toError();
}

std::uint32_t readDictLittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Reads `count` readings at `position`, moving it past them.
Result<std::vector<std::string>> readDictReadings(std::string_view payload, std::size_t& position,
                                                  std::size_t count, const std::string& prefix) {
    std::vector<std::string> readings;
    readings.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (position >= payload.size())
            return fail(dictTruncated(prefix + " pinyin"));
        const std::size_t length = static_cast<unsigned char>(payload[position]);
        if (payload.size() - position - 1 < length)
            return fail(dictTruncated(prefix + " pinyin payload"));
        const std::string_view text = payload.substr(position + 1, length);
        if (!isValidUtf8(text))
            return fail(dictTruncated(prefix + " pinyin utf8"));
        readings.emplace_back(text);
        position += 1 + length;
    }
    return readings;
}

}  // namespace

std::string MandarinPinyinDict::LoadError::description() const {
    return "Mandarin G2P dict " + name + " is truncated";
}

Error MandarinPinyinDict::LoadError::toError() const {
    return Error{"mandarin-dict.truncated", description()};
}

MandarinPinyinDict::MandarinPinyinDict(Phrases phrasesIn, Singles singlesIn)
    : phrases(std::move(phrasesIn)), singles(std::move(singlesIn)) {
    for (const auto& [phrase, readings] : phrases)
        maxPhraseCharCount =
            std::max(maxPhraseCharCount, synthesis_text::characters(phrase).size());
}

Result<MandarinPinyinDict::Singles> MandarinPinyinDict::parseSingles(std::string_view payload) {
    Singles singles;
    std::size_t position = 0;
    while (position < payload.size()) {
        if (payload.size() - position < 5)
            return fail(dictTruncated("singles"));
        const std::uint32_t codePoint = readDictLittleEndian(payload, position, 4);
        const std::size_t count = static_cast<unsigned char>(payload[position + 4]);
        position += 5;
        auto readings = readDictReadings(payload, position, count, "singles");
        if (!readings)
            return fail(readings.error());
        singles[codePoint] = std::move(*readings);
    }
    return singles;
}

Result<MandarinPinyinDict::Phrases> MandarinPinyinDict::parsePhrases(std::string_view payload) {
    Phrases phrases;
    std::size_t position = 0;
    while (position < payload.size()) {
        if (payload.size() - position < 3)
            return fail(dictTruncated("phrases"));
        const std::size_t length = readDictLittleEndian(payload, position, 2);
        if (payload.size() - position - 2 < length + 1)
            return fail(dictTruncated("phrases payload"));
        const std::string_view phrase = payload.substr(position + 2, length);
        if (!isValidUtf8(phrase))
            return fail(dictTruncated("phrases utf8"));
        const std::size_t count = static_cast<unsigned char>(payload[position + 2 + length]);
        position += 3 + length;
        auto readings = readDictReadings(payload, position, count, "phrases");
        if (!readings)
            return fail(readings.error());
        phrases[std::string(phrase)] = std::move(*readings);
    }
    return phrases;
}

Result<MandarinPinyinDict> MandarinPinyinDict::load(const std::filesystem::path& singlesFile,
                                                    const std::filesystem::path& phrasesFile) {
    auto singlesBytes = readFile(singlesFile);
    if (!singlesBytes)
        return fail(singlesBytes.error());
    auto singles = parseSingles(*singlesBytes);
    if (!singles)
        return fail(singles.error());
    auto phrasesBytes = readFile(phrasesFile);
    if (!phrasesBytes)
        return fail(phrasesBytes.error());
    auto phrases = parsePhrases(*phrasesBytes);
    if (!phrases)
        return fail(phrases.error());
    return MandarinPinyinDict(std::move(*phrases), std::move(*singles));
}

}  // namespace korvane::speech
