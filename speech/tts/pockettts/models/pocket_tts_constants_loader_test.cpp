// The constants bundle and voice files of a language pack, read from generated files; the
// safetensors reader over crafted and cut headers.

#include "speech/tts/pockettts/models/pocket_tts_constants_loader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/temp_folder.h"
#include "speech/tts/pockettts/testing/pocket_tts_pack_fixture.h"
#include "speech/tts/testing/safetensors_fixture.h"

namespace korvane::speech {
namespace {

using PocketLoadKind = PocketTtsLoadError::Kind;
using testing::bytesOf;
using testing::lengthPrefix;
using testing::safetensors;
using testing::Tensor;
using testing::tinyVoiceFile;
using testing::withHeader;
using testing::writeTinyConstants;

void writePackFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string headerEntry(const std::string& name, const std::string& dtype, const std::string& shape,
                        const std::string& offsets) {
    return "\"" + name + "\":{\"dtype\":\"" + dtype + "\",\"shape\":" + shape +
           ",\"data_offsets\":" + offsets + "}";
}

struct SnapshotCase {
    const char* label;
    std::string bytes;
    PocketLoadKind kind;
    std::string message;
    std::int64_t expected = 0;
    std::int64_t actual = 0;
};

TEST(PocketTtsConstantsLoaderTest, RefusesCraftedVoiceFilesWithTheirMessage) {
    const std::string layer0 = "transformer.layers.0.self_attn/";
    const std::string cache4 = std::string(2 * 1024 * 4, '\0');
    const std::string offset8 = bytesOf(std::vector<std::int64_t>{1});
    const auto voice = [&](const std::vector<Tensor>& extra) {
        std::vector<Tensor> tensors{{layer0 + "cache", "F32", {2, 1, 1, 16, 64}, cache4},
                                    {layer0 + "offset", "I64", {1}, offset8}};
        tensors.insert(tensors.end(), extra.begin(), extra.end());
        return safetensors(tensors);
    };
    const std::string huge = lengthPrefix(std::uint64_t{1} << 63);
    const std::vector<SnapshotCase> cases{
        {"seven bytes", std::string(7, '\0'), PocketLoadKind::invalidSize,
         "v.safetensors: too small", 8, 7},
        {"header length 2^63", huge, PocketLoadKind::invalidSize,
         "v.safetensors: header length 9223372036854775808 exceeds Int.max", INT64_MAX, 8},
        {"header past the end", lengthPrefix(100) + "{}", PocketLoadKind::invalidSize,
         "v.safetensors: header overflow", 10, 100},
        {"no JSON", withHeader("{nope"), PocketLoadKind::malformed,
         "v.safetensors: header JSON parse failed: "},
        {"not an object", withHeader("[1]"), PocketLoadKind::malformed,
         "v.safetensors: header is not a JSON object"},
        {"only metadata", withHeader("{\"__metadata__\":{},\"x\":3}"), PocketLoadKind::invalidSize,
         "v.safetensors: no transformer.layers.*.self_attn/cache entries", 1, 0},
        {"one offset", withHeader("{" + headerEntry("a", "F32", "[1]", "[0]") + "}"),
         PocketLoadKind::malformed, "v.safetensors: malformed entry 'a'"},
        {"text in shape", withHeader("{" + headerEntry("a", "F32", "[\"1\"]", "[0,0]") + "}"),
         PocketLoadKind::malformed, "v.safetensors: bad shape for 'a'"},
        {"negative begin",
         withHeader("{" + headerEntry("a", "F32", "[1]", "[-8,0]") + "}", "12345678"),
         PocketLoadKind::malformed, "v.safetensors: bad offsets for 'a'"},
        {"overflowing end",
         withHeader("{" + headerEntry("a", "F32", "[1]", "[4,9223372036854775807]") + "}"),
         PocketLoadKind::malformed, "v.safetensors: bad offsets for 'a'"},
        {"span backwards", withHeader("{" + headerEntry("a", "F32", "[1]", "[4,0]") + "}"),
         PocketLoadKind::invalidSize, "v.safetensors: negative span for 'a'", 4, 0},
        {"past the end", withHeader("{" + headerEntry("a", "F32", "[1]", "[0,4]") + "}", "12"),
         PocketLoadKind::invalidSize, "v.safetensors: tensor 'a' overflows file", 64, 66},
        {"gap at 2",
         safetensors({{layer0 + "cache", "F32", {2, 1, 1, 16, 64}, cache4},
                      {layer0 + "offset", "I64", {1}, offset8},
                      {"transformer.layers.1.self_attn/cache", "F32", {2, 1, 1, 16, 64}, cache4},
                      {"transformer.layers.1.self_attn/offset", "I64", {1}, offset8},
                      {"transformer.layers.3.self_attn/cache", "F32", {2, 1, 1, 16, 64}, cache4},
                      {"transformer.layers.3.self_attn/offset", "I64", {1}, offset8}}),
         PocketLoadKind::invalidSize, "v.safetensors: layer indices not contiguous (gap at 2)", 2,
         3},
        {"offsets differ",
         voice({{"transformer.layers.1.self_attn/cache", "F32", {2, 1, 1, 16, 64}, cache4}}),
         PocketLoadKind::malformed,
         "v.safetensors: cache/offset layer indices differ (caches: [0, 1], offsets: [0])"},
        {"cache shape",
         safetensors({{layer0 + "cache", "F32", {2, 1, 1, 16, 32}, cache4},
                      {layer0 + "offset", "I64", {1}, offset8}}),
         PocketLoadKind::malformed, "v.safetensors: unexpected cache shape [2, 1, 1, 16, 32]"},
        {"F16 cache",
         safetensors({{layer0 + "cache", "F16", {2, 1, 1, 16, 64}, cache4},
                      {layer0 + "offset", "I64", {1}, offset8}}),
         PocketLoadKind::malformed, "v.safetensors: layer 0 cache dtype F16 (want F32)"},
        {"short cache",
         safetensors({{layer0 + "cache", "F32", {2, 1, 1, 16, 64}, std::string(8187, '\0')},
                      {layer0 + "offset", "I64", {1}, offset8}}),
         PocketLoadKind::invalidSize,
         "v.safetensors: layer 0 cache holds 8187 bytes for shape [2, 1, 1, 16, 64]", 8192, 8187},
        {"offset shape",
         safetensors({{layer0 + "cache", "F32", {2, 1, 1, 16, 64}, cache4},
                      {layer0 + "offset", "I64", {1, 1}, offset8}}),
         PocketLoadKind::malformed,
         "v.safetensors: layer 0 offset shape/dtype unexpected ([1, 1], I64)"},
        {"short offset",
         safetensors({{layer0 + "cache", "F32", {2, 1, 1, 16, 64}, cache4},
                      {layer0 + "offset", "I64", {1}, "1234"}}),
         PocketLoadKind::malformed, "v.safetensors: layer 0 offset holds 4 bytes (want 8)"},
    };
    for (const SnapshotCase& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = PocketTtsConstantsLoader::parseCacheSnapshot(c.bytes, "v");
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, c.kind);
        EXPECT_TRUE(result.error().message.starts_with(c.message)) << result.error().message;
        if (c.kind == PocketLoadKind::invalidSize) {
            EXPECT_EQ(result.error().message, c.message);
            EXPECT_EQ(result.error().expected, c.expected);
            EXPECT_EQ(result.error().actual, c.actual);
        }
    }
}

TEST(PocketTtsConstantsLoaderTest, ReadsEveryLayerOfAVoiceAndRefusesEveryCutOfIt) {
    const std::string file = tinyVoiceFile({.layers = 3, .positions = 2, .offset = 7});
    const auto snapshot = PocketTtsConstantsLoader::parseCacheSnapshot(file, "alba");
    ASSERT_TRUE(snapshot.ok()) << snapshot.error().description();
    EXPECT_EQ(snapshot->cacheSeqLen, 2);
    ASSERT_EQ(snapshot->layers.size(), 3u);
    for (int layer = 0; layer < 3; ++layer) {
        EXPECT_EQ(snapshot->layers[layer].cache.size(), 2u * 2 * 1024);
        EXPECT_EQ(snapshot->layers[layer].cache.back(), 0.5f + static_cast<float>(layer));
        EXPECT_EQ(snapshot->layers[layer].offset, 7);
    }
    const std::string small = tinyVoiceFile({.layers = 1, .positions = 1});
    for (std::size_t cut = 0; cut < small.size(); cut += 7)
        EXPECT_FALSE(PocketTtsConstantsLoader::parseCacheSnapshot(small.substr(0, cut), "v").ok())
            << cut;
}

TEST(PocketTtsConstantsLoaderTest, LoadsTheBundleAndChecksEachFileSize) {
    korvane::testing::TempFolder folder;
    const auto pack = folder.path() / "english";
    writeTinyConstants(pack);
    auto bundle = PocketTtsConstantsLoader::load(pack);
    ASSERT_TRUE(bundle.ok()) << bundle.error().description();
    EXPECT_EQ(bundle->bosEmbedding.size(), 32u);
    EXPECT_EQ(bundle->textEmbedTable.size(), 80u * 1024);
    ASSERT_TRUE(bundle->bosBeforeVoice.has_value());
    EXPECT_EQ(bundle->bosBeforeVoice->size(), 1024u);
    EXPECT_FALSE(bundle->tokenizer.encode("\u2581a").empty());

    const auto constants = pack / "constants_bin";
    std::filesystem::remove(constants / "bos_before_voice.bin");
    bundle = PocketTtsConstantsLoader::load(pack);
    ASSERT_TRUE(bundle.ok());
    EXPECT_FALSE(bundle->bosBeforeVoice.has_value());

    struct SizeCase {
        const char* file;
        std::size_t bytes;
        std::string name;
        std::int64_t expected, actual;
    };
    const std::vector<SizeCase> sizes{
        {"bos_emb.bin", 124, "bos_emb", 32, 31},
        {"text_embed_table.bin", 4095, "text_embed_table", 1024, 1023},
        {"text_embed_table.bin", 0, "text_embed_table", 1024, 0},
        {"bos_before_voice.bin", 4092, "bos_before_voice", 1024, 1023},
    };
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(c.file);
        writeTinyConstants(pack);
        writePackFile(constants / c.file, std::string(c.bytes, '\0'));
        const auto failed = PocketTtsConstantsLoader::load(pack);
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(failed.error().kind, PocketLoadKind::invalidSize);
        EXPECT_EQ(failed.error().message, c.name);
        EXPECT_EQ(failed.error().expected, c.expected);
        EXPECT_EQ(failed.error().actual, c.actual);
    }
    // Up to three trailing bytes are ignored.
    writeTinyConstants(pack);
    writePackFile(constants / "bos_emb.bin", std::string(130, '\0'));
    EXPECT_TRUE(PocketTtsConstantsLoader::load(pack).ok());

    writePackFile(constants / "tokenizer.model", "\x0f");
    EXPECT_EQ(PocketTtsConstantsLoader::load(pack).error().kind,
              PocketLoadKind::tokenizerLoadFailed);
    std::filesystem::remove(constants / "tokenizer.model");
    const auto missing = PocketTtsConstantsLoader::load(pack);
    EXPECT_EQ(missing.error().kind, PocketLoadKind::fileNotFound);
    EXPECT_EQ(missing.error().message, "tokenizer.model");
}

TEST(PocketTtsConstantsLoaderTest, KeepsVoiceNamesToLettersNumbersAndUnderscores) {
    korvane::testing::TempFolder folder;
    const auto pack = folder.path() / "english";
    writeTinyConstants(pack);
    writePackFile(pack / "constants_bin" / "myvoice.safetensors", std::string(7, '\0'));
    const auto cut = PocketTtsConstantsLoader::loadVoice("my voice!", pack);
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().message, "myvoice.safetensors: too small");

    const auto punctuation = PocketTtsConstantsLoader::loadVoice("?!-", pack);
    EXPECT_EQ(punctuation.error().kind, PocketLoadKind::fileNotFound);
    EXPECT_EQ(punctuation.error().message, "invalid voice name: ?!-");
    EXPECT_EQ(PocketTtsConstantsLoader::loadVoice("absent", pack).error().message,
              "absent.safetensors");
    EXPECT_EQ(PocketTtsConstantsLoader::sanitizedVoiceName("Zoë_2-x ٣"), "Zoë_2x٣");

    const auto alba = PocketTtsConstantsLoader::loadVoice("alba", pack);
    ASSERT_TRUE(alba.ok()) << alba.error().description();
    EXPECT_TRUE(alba->audioPrompt.empty());
    EXPECT_EQ(alba->promptLength, 0);
    ASSERT_TRUE(alba->cacheSnapshot.has_value());
    EXPECT_EQ(alba->cacheSnapshot->layers.size(), 6u);
}

}  // namespace
}  // namespace korvane::speech
