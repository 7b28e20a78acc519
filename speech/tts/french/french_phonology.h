#pragma once

// FrenchPhonology (sound rules): the corrections and markings the French front end applies to
// phoneme strings (IPA scalars; a nasal vowel is its oral vowel + U+0303, "ˈ" and "ˌ" stand
// before the stressed vowel, "ː" lengthens the vowel before it). adjust() cleans symbols and
// corrects schwas, open and mid vowels, palatal nasals and long vowels from the word's spelling;
// applyStress() marks the last full vowel (a final schwa passes the mark back); liaison() gives a
// word's phonemes as spoken before a vowel; isAcronym() and spellOut() read capitals letter by
// letter. Pure functions over tables built once; any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech::FrenchPhonology {

// "aeiouyøœɛɔɑəɜ".
bool isVowel(char32_t scalar);
bool isConsonant(char32_t scalar);

// Primary (0), secondary (1) or no (2) stress mark.
std::string applyStress(std::string_view phonemes, int level);
std::string stripStress(std::string_view phonemes);
// The stressed vowel's scalar position, or -1.
int stressVowelIndex(const std::u32string& scalars);
std::string adjust(std::string_view phonemes, std::string_view word);
std::string liaison(std::string_view word, std::string_view phonemes);
bool isAcronym(std::string_view text);
std::string spellOut(std::string_view word);
// The first scalar that is not a stress mark.
std::optional<char32_t> firstPhoneme(std::string_view phonemes);
// The position of the last scalar that is not a stress mark.
std::optional<std::size_t> lastPhonemeIndex(const std::u32string& scalars);
// Group 1 of every match, in order (matches without it skipped); none for a bad pattern.
std::vector<std::string> captures(std::string_view text, std::string_view pattern);

std::u32string toScalars(std::string_view text);
std::string fromScalars(std::u32string_view scalars);

}  // namespace korvane::speech::FrenchPhonology
