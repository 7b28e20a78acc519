#include "speech/tts/velmora/velmora_symbols.h"

#include <array>
#include <unordered_map>

#include "speech/tts/frontend/synthesis_text.h"

namespace korvane::speech {

namespace {

constexpr std::array<char32_t, 178> kVelmoraSymbols{
    U'_',
    // Punctuation and the space.
    U';',
    U':',
    U',',
    U'.',
    U'!',
    U'?',
    U'\u00A1',
    U'\u00BF',
    U'\u2014',
    U'\u2026',
    U'"',
    U'\u00AB',
    U'\u00BB',
    U'\u201C',
    U'\u201D',
    U' ',
    // Latin letters.
    U'A',
    U'B',
    U'C',
    U'D',
    U'E',
    U'F',
    U'G',
    U'H',
    U'I',
    U'J',
    U'K',
    U'L',
    U'M',
    U'N',
    U'O',
    U'P',
    U'Q',
    U'R',
    U'S',
    U'T',
    U'U',
    U'V',
    U'W',
    U'X',
    U'Y',
    U'Z',
    U'a',
    U'b',
    U'c',
    U'd',
    U'e',
    U'f',
    U'g',
    U'h',
    U'i',
    U'j',
    U'k',
    U'l',
    U'm',
    U'n',
    U'o',
    U'p',
    U'q',
    U'r',
    U's',
    U't',
    U'u',
    U'v',
    U'w',
    U'x',
    U'y',
    U'z',
    // IPA letters, marks and modifiers.
    U'\u0251',
    U'\u0250',
    U'\u0252',
    U'\u00E6',
    U'\u0253',
    U'\u0299',
    U'\u03B2',
    U'\u0254',
    U'\u0255',
    U'\u00E7',
    U'\u0257',
    U'\u0256',
    U'\u00F0',
    U'\u02A4',
    U'\u0259',
    U'\u0258',
    U'\u025A',
    U'\u025B',
    U'\u025C',
    U'\u025D',
    U'\u025E',
    U'\u025F',
    U'\u0284',
    U'\u0261',
    U'\u0260',
    U'\u0262',
    U'\u029B',
    U'\u0266',
    U'\u0267',
    U'\u0127',
    U'\u0265',
    U'\u029C',
    U'\u0268',
    U'\u026A',
    U'\u029D',
    U'\u026D',
    U'\u026C',
    U'\u026B',
    U'\u026E',
    U'\u029F',
    U'\u0271',
    U'\u026F',
    U'\u0270',
    U'\u014B',
    U'\u0273',
    U'\u0272',
    U'\u0274',
    U'\u00F8',
    U'\u0275',
    U'\u0278',
    U'\u03B8',
    U'\u0153',
    U'\u0276',
    U'\u0298',
    U'\u0279',
    U'\u027A',
    U'\u027E',
    U'\u027B',
    U'\u0280',
    U'\u0281',
    U'\u027D',
    U'\u0282',
    U'\u0283',
    U'\u0288',
    U'\u02A7',
    U'\u0289',
    U'\u028A',
    U'\u028B',
    U'\u2C71',
    U'\u028C',
    U'\u0263',
    U'\u0264',
    U'\u028D',
    U'\u03C7',
    U'\u028E',
    U'\u028F',
    U'\u0291',
    U'\u0290',
    U'\u0292',
    U'\u0294',
    U'\u02A1',
    U'\u0295',
    U'\u02A2',
    U'\u01C0',
    U'\u01C1',
    U'\u01C2',
    U'\u01C3',
    U'\u02C8',
    U'\u02CC',
    U'\u02D0',
    U'\u02D1',
    U'\u02BC',
    U'\u02B4',
    U'\u02B0',
    U'\u02B1',
    U'\u02B2',
    U'\u02B7',
    U'\u02E0',
    U'\u02E4',
    U'\u02DE',
    U'\u2193',
    U'\u2191',
    U'\u2192',
    U'\u2197',
    U'\u2198',
    U'\'',
    U'\u0329',
    U'\'',
    U'\u1D7B',
};

const std::unordered_map<char32_t, std::int32_t>& velmoraSymbolIndex() {
    static const auto index = [] {
        std::unordered_map<char32_t, std::int32_t> map;
        for (std::size_t i = 0; i < kVelmoraSymbols.size(); ++i)
            map[kVelmoraSymbols[i]] = static_cast<std::int32_t>(i);
        return map;
    }();
    return index;
}

}  // namespace

std::span<const char32_t> velmoraSymbols() {
    return kVelmoraSymbols;
}

std::vector<std::int32_t> velmoraTokenIds(std::string_view text) {
    const auto& index = velmoraSymbolIndex();
    std::vector<std::int32_t> ids;
    for (const char32_t scalar : synthesis_text::scalars(text)) {
        if (const auto found = index.find(scalar); found != index.end())
            ids.push_back(found->second);
    }
    return ids;
}

std::vector<std::int32_t> velmoraIntersperseBlank(std::span<const std::int32_t> ids) {
    std::vector<std::int32_t> tokens(ids.size() * 2 + 1, kVelmoraBlankId);
    for (std::size_t i = 0; i < ids.size(); ++i)
        tokens[2 * i + 1] = ids[i];
    return tokens;
}

}  // namespace korvane::speech
