// libFuzzer target for the data files of a PocketTTS language pack: the first byte picks what the
// rest of the input is: a voice file (its safetensors header, then its attention-cache snapshot),
// a tokenizer model, or the four raw constants files of a pack (the input cut at its first three
// NUL bytes into bos_emb.bin, text_embed_table.bin, bos_before_voice.bin and tokenizer.model),
// loaded as a bundle. A snapshot that loads has every layer's values inside the file, and a
// bundle that loads has the exact value counts. Nothing may crash, hang or read outside its
// input. Build it with fuzz/CMakeLists.txt and run it with `make fuzz`.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "speech/tts/pockettts/models/pocket_tts_constants_loader.h"

namespace fs = std::filesystem;
using namespace korvane::speech;

namespace {

// Made once and never destroyed: the clean-up at exit still needs it.
const fs::path& packFolder() {
    static const fs::path* made = [] {
        std::string pattern = (fs::temp_directory_path() / "korvane-fuzz.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { fs::remove_all(packFolder()); });
        return new fs::path(pattern);
    }();
    return *made;
}

void readVoice(std::string_view bytes) {
    const auto snapshot = PocketTtsConstantsLoader::parseCacheSnapshot(bytes, "voice");
    if (!snapshot)
        return;
    const auto perLayer = snapshot->layers.front().cache.size();
    for (const auto& layer : snapshot->layers) {
        if (layer.cache.size() != perLayer || layer.cache.size() * 4 > bytes.size())
            std::abort();
    }
}

void readBundle(std::string_view bytes) {
    const fs::path constants = packFolder() / "constants_bin";
    fs::create_directories(constants);
    const char* files[] = {"bos_emb.bin", "text_embed_table.bin", "bos_before_voice.bin",
                           "tokenizer.model"};
    for (const char* file : files) {
        const auto end = file == files[3] ? bytes.size() : bytes.find('\0');
        const auto part = bytes.substr(0, end);
        std::ofstream(constants / file, std::ios::binary | std::ios::trunc)
            .write(part.data(), static_cast<std::streamsize>(part.size()));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    const auto bundle = PocketTtsConstantsLoader::load(packFolder());
    if (!bundle)
        return;
    if (bundle->bosEmbedding.size() != 32 || bundle->textEmbedTable.size() % 1024 != 0 ||
        (bundle->bosBeforeVoice && bundle->bosBeforeVoice->size() != 1024))
        std::abort();
    (void)bundle->tokenizer.encode("\u2581hello\u2581world");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            readVoice(rest);
            break;
        case 1: {
            auto tokenizer = SentencePieceTokenizer::create(
                std::span(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size()));
            if (tokenizer)
                (void)tokenizer->encode(rest);
            break;
        }
        default:
            readBundle(rest);
            break;
    }
    return 0;
}
