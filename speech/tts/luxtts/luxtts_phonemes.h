#pragma once

// The phoneme classes of the LuxTTS converter's IPA strings: vowels, the two stress marks,
// sibilants and voiceless consonants, each tested on one Unicode scalar. Pure.

#include <string_view>

namespace korvane::speech::luxtts_phonemes {

inline constexpr char32_t primaryStress = U'\u02C8';
inline constexpr char32_t secondaryStress = U'\u02CC';
inline constexpr char32_t rhotic = U'\u0279';  // ɹ

inline bool isVowel(char32_t c) {
    constexpr std::u32string_view vowels =
        U"aeiou\u00E6\u0251\u0250\u0254\u0259\u025B\u025C"
        U"\u026A\u028A\u028C\u0289\u0252\u025A\u1D7B";
    return vowels.find(c) != std::u32string_view::npos;
}

inline bool isStressMark(char32_t c) {
    return c == primaryStress || c == secondaryStress;
}

inline bool isSibilant(char32_t c) {
    return c == U's' || c == U'z' || c == U'\u0283' || c == U'\u0292';
}

inline bool isVoiceless(char32_t c) {
    constexpr std::u32string_view voiceless = U"ptkf\u03B8s\u0283";
    return voiceless.find(c) != std::u32string_view::npos;
}

}  // namespace korvane::speech::luxtts_phonemes
