#include "dictation/transcription/transcript_text.h"

#include <array>

namespace korvane {

namespace {

// White space as UTF-8 sequences.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    " ",
    "\t",
    "\n",
    "\r",
    "\v",
    "\f",
    "\xC2\x85",      // next line
    "\xC2\xA0",      // no-break space
    "\xE1\x9A\x80",  // ogham space mark
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",  // en quad ... hair space
    "\xE2\x80\xA8",  // line separator
    "\xE2\x80\xA9",  // paragraph separator
    "\xE2\x80\xAF",  // narrow no-break space
    "\xE2\x81\x9F",  // medium mathematical space
    "\xE3\x80\x80",  // ideographic space
};

std::size_t whiteSpacePrefix(std::string_view text) {
    for (std::string_view space : kWhiteSpace) {
        if (text.starts_with(space))
            return space.size();
    }
    return 0;
}

std::size_t whiteSpaceSuffix(std::string_view text) {
    for (std::string_view space : kWhiteSpace) {
        if (text.ends_with(space))
            return space.size();
    }
    return 0;
}

}  // namespace

std::string trimmedTranscript(std::string_view text) {
    while (const std::size_t n = whiteSpacePrefix(text))
        text.remove_prefix(n);
    while (const std::size_t n = whiteSpaceSuffix(text))
        text.remove_suffix(n);
    return std::string(text);
}

std::size_t scalarCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

}  // namespace korvane
