// libFuzzer target for the Japanese front end's MeCab dictionary: the first byte picks which of
// the four files (sys.dic, unk.dic, char.bin, matrix.bin) the rest of the input replaces in an
// otherwise sound small dictionary; the files are checked one by one and loaded, and a loaded
// dictionary answers prefix searches over the input's own bytes, exact lookups of its category
// names, features, character classes and connection costs, and the tokenizer splits the input's
// bytes over it. Nothing may crash or read outside a file, every word found must lie within the
// searched text, and the tokenizer's words can hold no more bytes than the text. Build it with
// fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "speech/tts/japanese/japanese_mecab_dictionary.h"
#include "speech/tts/japanese/japanese_tokenizer.h"
#include "speech/tts/japanese/testing/mecab_dictionary_builder.h"

namespace fs = std::filesystem;
using korvane::speech::JapaneseMecabDictionary;

namespace {

constexpr std::array<const char*, 4> kFiles{"sys.dic", "unk.dic", "char.bin", "matrix.bin"};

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

// A new file in place of the old one: a dictionary still mapping the old one keeps its bytes.
void writeFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    fs::remove(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The sound files, written once; an input replaces one of them and it is put back after.
const std::array<std::string, 4>& soundFiles() {
    static const auto* files = [] {
        const fs::path sound = folder() / "sound";
        korvane::speech::testing::writeSmallMecabDictionary(sound);
        auto* read = new std::array<std::string, 4>;
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            std::ifstream in(sound / kFiles[i], std::ios::binary);
            (*read)[i].assign(std::istreambuf_iterator<char>(in), {});
            fs::copy_file(sound / kFiles[i], folder() / kFiles[i],
                          fs::copy_options::overwrite_existing);
        }
        return read;
    }();
    return *files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto& sound = soundFiles();
    const std::size_t which = data[0] % kFiles.size();
    const fs::path replaced = folder() / kFiles[which];
    writeFile(replaced, data + 1, size - 1);
    for (const char* name : kFiles)
        (void)JapaneseMecabDictionary::validateAsset(name, replaced);
    auto dictionary = JapaneseMecabDictionary::load(folder());
    writeFile(replaced, reinterpret_cast<const std::uint8_t*>(sound[which].data()),
              sound[which].size());
    if (!dictionary)
        return 0;
    const std::span<const std::uint8_t> text(data + 1, size - 1);
    for (const auto* lexicon : {&(*dictionary)->system(), &(*dictionary)->unknown()}) {
        for (std::size_t start = 0; start <= text.size(); start += 1 + start / 8) {
            for (const auto& entry : lexicon->lookup(text, start)) {
                if (entry.byteLength < 0 ||
                    static_cast<std::size_t>(entry.byteLength) > text.size() - start)
                    std::abort();
                (void)lexicon->features(entry.featureOffset);
                (void)(*dictionary)->connectionCost(entry.rightID, entry.leftID);
            }
        }
    }
    for (const std::string& name : (*dictionary)->categoryNames())
        (void)(*dictionary)->unknown().exactLookup(name);
    for (std::size_t i = 0; i + 1 < text.size() && i < 64; i += 2)
        (void)(*dictionary)->charInfo(static_cast<char32_t>(text[i] << 8 | text[i + 1]));
    (void)(*dictionary)->charInfo(0x10FFFF);
    const std::string_view raw(reinterpret_cast<const char*>(text.data()), text.size());
    std::size_t bytes = 0;
    for (const auto& word : korvane::speech::JapaneseTokenizer(*dictionary).tokenize(raw))
        bytes += word.surface.size();
    // Invalid bytes come back as U+FFFD (three bytes for one).
    if (bytes > 3 * raw.size())
        std::abort();
    return 0;
}
