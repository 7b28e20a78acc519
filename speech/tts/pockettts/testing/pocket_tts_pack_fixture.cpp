#include "speech/tts/pockettts/testing/pocket_tts_pack_fixture.h"

#include <fmt/core.h>

#include <cstring>
#include <fstream>

#include "speech/tts/testing/safetensors_fixture.h"

namespace korvane::speech::testing {

namespace {

void pieceVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>(value | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

void pieceDelimited(std::string& out, std::uint64_t field, const std::string& payload) {
    pieceVarint(out, field << 3 | 2);
    pieceVarint(out, payload.size());
    out += payload;
}

void writePackBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

std::vector<std::string> tinyPocketPieces() {
    std::vector<std::string> pieces{"<unk>", "\u2581"};
    for (char c = 'a'; c <= 'z'; ++c)
        pieces.push_back("\u2581" + std::string(1, c));
    for (char c = 'a'; c <= 'z'; ++c)
        pieces.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c)
        pieces.emplace_back(1, c);
    for (char c : std::string(".,!?'-"))
        pieces.emplace_back(1, c);
    return pieces;
}

std::string sentencePieceModel(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& piece : pieces) {
        std::string message;
        pieceDelimited(message, 1, piece);
        message += static_cast<char>(2 << 3 | 5);
        const float score = -1.0f;
        char raw[4];
        std::memcpy(raw, &score, 4);
        message.append(raw, 4);
        pieceDelimited(out, 1, message);
    }
    return out;
}

std::string floatBytes(const std::vector<float>& values) {
    return bytesOf(values);
}

std::string tinyVoiceFile(const TinyVoiceOptions& options) {
    std::vector<Tensor> tensors;
    const auto perLayer = static_cast<std::size_t>(2 * options.positions * 1024);
    for (int layer = 0; layer < options.layers; ++layer) {
        const std::string base = fmt::format("transformer.layers.{}.self_attn/", layer);
        tensors.push_back(
            f32(base + "cache", {2, 1, options.positions, 16, 64},
                std::vector<float>(perLayer, options.cacheValue + static_cast<float>(layer))));
        tensors.push_back(
            {base + "offset", "I64", {1}, bytesOf(std::vector<std::int64_t>{options.offset})});
    }
    return safetensors(tensors);
}

void writeTinyConstants(const std::filesystem::path& languageFolder,
                        const TinyConstantsOptions& options, const TinyVoiceOptions& voice) {
    const auto folder = languageFolder / "constants_bin";
    std::vector<float> bos(32);
    for (std::size_t i = 0; i < bos.size(); ++i)
        bos[i] = 0.01f * static_cast<float>(i);
    writePackBytes(folder / "bos_emb.bin", floatBytes(bos));
    std::vector<float> table(static_cast<std::size_t>(options.embeddingRows) * 1024);
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<float>(i / 1024) / 1000.0f;
    writePackBytes(folder / "text_embed_table.bin", floatBytes(table));
    writePackBytes(folder / "tokenizer.model", sentencePieceModel(tinyPocketPieces()));
    if (options.withBosBeforeVoice)
        writePackBytes(folder / "bos_before_voice.bin",
                       floatBytes(std::vector<float>(1024, 0.25f)));
    writePackBytes(folder / "alba.safetensors", tinyVoiceFile(voice));
}

}  // namespace korvane::speech::testing
