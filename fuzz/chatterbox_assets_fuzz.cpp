// libFuzzer target for the assets and texts of the Chatterbox back ends and the Spanish and
// Mandarin front ends: the first byte picks the reader the rest of the input goes to: a
// safetensors file (every tensor read as floats, integers and a table, then loaded as tables and
// a voice), a grapheme tokenizer JSON, the three files of a byte-level tokenizer (cut at the
// first two NUL bytes), a text for the Spanish number expansion and phonemizer, the polyphone
// catalogue, a custom lexicon (every word found by its own lookup), the pinyin dictionary's two
// payloads, the Jieba tables (cut at 16 and 80 bytes) or a text for the Mandarin number normaliser.
// A tokenizer that loads encodes the input's own bytes and checks its ids. Nothing may crash, hang
// or read outside its input. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "speech/tts/chatterbox/nano/chatterbox_nano_tokenizer.h"
#include "speech/tts/chatterbox/chatterbox_tokenizer.h"
#include "speech/tts/chatterbox_tables.h"
#include "speech/tts/frontend/synthesis_text.h"
#include "speech/tts/mandarin/mandarin_custom_lexicon.h"
#include "speech/tts/mandarin/mandarin_jieba_hmm.h"
#include "speech/tts/mandarin/mandarin_number_normalizer.h"
#include "speech/tts/mandarin/mandarin_pinyin_dict.h"
#include "speech/tts/mandarin/mandarin_polyphone_catalog.h"
#include "speech/tts/safetensors_file.h"
#include "speech/tts/spanish/spanish_g2p.h"

namespace fs = std::filesystem;
using namespace korvane::speech;

namespace {

// Made once and never destroyed: the clean-up at exit still needs it.
const fs::path& folder() {
    static const fs::path* made = [] {
        std::string pattern = (fs::temp_directory_path() / "korvane-fuzz.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { fs::remove_all(folder()); });
        return new fs::path(pattern);
    }();
    return *made;
}

void readSafetensors(std::string_view bytes) {
    const fs::path file = folder() / "asset.safetensors";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (auto opened = SafetensorsFile::open(file)) {
        for (const auto& [name, entry] : opened->entries()) {
            (void)opened->floats(name);
            (void)opened->int32s(name);
            if (auto table = opened->table(name);
                table &&
                table->values.size() != static_cast<std::size_t>(table->rows * table->cols))
                std::abort();
        }
    }
    (void)ChatterboxTables::load(file);
    (void)ChatterboxTables::Voice::load(file);
}

void encodeWith(const auto& tokenizer, std::string_view text) {
    (void)tokenizer.validate(1 << 16);
    if constexpr (requires { tokenizer.encode(text, "en"); })
        (void)tokenizer.encode(text, "en");
    else
        (void)tokenizer.encode(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 10) {
        case 0:
            readSafetensors(rest);
            break;
        case 1:
            if (auto tokenizer = ChatterboxTokenizer::parse(rest))
                encodeWith(**tokenizer, rest);
            (void)ChatterboxTokenizer::prepareText(rest);
            break;
        case 2: {
            const std::size_t first = std::min(rest.find('\0'), rest.size());
            const std::string_view vocab = rest.substr(0, first);
            const std::string_view tail = rest.substr(std::min(first + 1, rest.size()));
            const std::size_t second = std::min(tail.find('\0'), tail.size());
            const std::string_view merges = tail.substr(0, second);
            const std::string_view added = tail.substr(std::min(second + 1, tail.size()));
            if (auto tokenizer = ChatterboxNanoTokenizer::parse(vocab, merges, added))
                encodeWith(**tokenizer, rest);
            (void)ChatterboxNanoTokenizer::prepareText(rest);
            break;
        }
        case 3:
            (void)SpanishG2P::phonemize(SpanishG2P::expandNumbers(rest, false));
            (void)SpanishG2P::expandNumbers(rest, true);
            break;
        case 4:
            if (auto catalog = MandarinPolyphoneCatalog::parse(rest)) {
                for (const auto& [character, candidates] : catalog->candidatesByChar) {
                    for (const std::size_t index : candidates) {
                        if (!catalog->toneNumberedLabel(index))
                            std::abort();
                    }
                }
            }
            break;
        case 5:
            if (auto lexicon = MandarinCustomLexicon::parse(rest)) {
                for (const auto& [word, tokens] : lexicon->entries()) {
                    const auto characters = synthesis_text::characters(word);
                    const auto match = lexicon->longestMatch(characters, 0);
                    if (!match || match->first != characters.size())
                        std::abort();
                }
            }
            break;
        case 6:
            (void)MandarinPinyinDict::parseSingles(rest);
            (void)MandarinPinyinDict::parsePhrases(rest);
            break;
        case 7: {
            const auto start = rest.substr(0, std::min<std::size_t>(16, rest.size()));
            const auto trans = rest.substr(std::min<std::size_t>(16, rest.size()), 64);
            const auto emit = rest.substr(std::min<std::size_t>(80, rest.size()));
            if (auto tables = MandarinJiebaHmmTables::parse(start, trans, emit)) {
                std::string joined;
                for (const auto& word : MandarinJiebaHmm{*tables}.cut(emit))
                    joined += word;
                if (joined != emit)
                    std::abort();
            }
            break;
        }
        default:
            (void)MandarinNumberNormalizer::normalize(rest);
            break;
    }
    return 0;
}
