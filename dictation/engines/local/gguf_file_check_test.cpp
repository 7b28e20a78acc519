// The checks of an on-device model file before llama.cpp opens it: damage that stopped the whole
// program inside llama.cpp (two tokens spelled alike, scores or types of another kind) is an
// error instead; a file that no longer matches its install record is refused, and hashed once
// per version of the file.

#include "dictation/engines/local/gguf_file_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "core/sha256.h"
#include "core/testing/temp_folder.h"
#include "dictation/engines/local/llama_chat_session.h"
#include "dictation/engines/local/llama_library.h"
#include "dictation/engines/local/testing/tiny_gguf_model.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

std::string ggufBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the first `from` in `bytes` by `to` (of the same length).
std::string patched(std::string bytes, std::string_view from, std::string_view to) {
    const auto at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "the pattern is in the tiny model";
    if (at != std::string::npos)
        bytes.replace(at, from.size(), to);
    return bytes;
}

// A key of the metadata followed by the start of its value: the array type and element type.
std::string arrayKey(std::string_view key, char elementType) {
    std::string bytes(1, static_cast<char>(key.size()));
    bytes += std::string(7, '\0');
    bytes += key;
    bytes += std::string("\x09\0\0\0", 4);
    bytes += elementType;
    bytes += std::string(3, '\0');
    return bytes;
}

class GgufFileCheckTest : public ::testing::Test {
protected:
    GgufFileCheckTest() { testing::writeTinyGgufModel(model, {}); }

    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path file = folder.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    testing::TempFolder folder;
    const fs::path model = folder.path() / "tiny.gguf";
};

TEST_F(GgufFileCheckTest, DamageThatStoppedLlamaCppIsAnErrorBeforeItReadsTheFile) {
    ASSERT_TRUE(checkGgufStructure(model)) << "the whole model reads";
    const std::string bytes = ggufBytes(model);
    const std::string one("\x01\0\0\0\0\0\0\0", 8);
    const struct {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"two tokens spelled alike", patched(bytes, one + "a" + one + "b", one + "b" + one + "b"),
         "The model file is damaged: two tokens of its vocabulary are spelled alike."},
        {"scores as integers",
         patched(bytes, arrayKey("tokenizer.ggml.scores", 6), arrayKey("tokenizer.ggml.scores", 5)),
         "The model file is damaged: its vocabulary's scores or types do not match its tokens."},
        {"token types unsigned",
         patched(bytes, arrayKey("tokenizer.ggml.token_type", 5),
                 arrayKey("tokenizer.ggml.token_type", 4)),
         "The model file is damaged: its vocabulary's scores or types do not match its tokens."},
        {"a key twice", patched(bytes, "tokenizer.ggml.scores", "tokenizer.ggml.tokens"),
         "The model file is damaged: a key of its metadata is there twice."},
        {"a length past the file",
         bytes.substr(0, 24) + std::string("\xff\xff\xff\xff\xff\xff\xff\x7f", 8) +
             bytes.substr(32),
         "The model file is damaged: its metadata is cut off."},
        {"more entries than bytes",
         bytes.substr(0, 16) + std::string("\xff\xff\xff\xff\xff\xff\xff\x00", 8) +
             bytes.substr(24),
         "The model file is damaged: it states more entries than it holds."},
    };
    auto library = LlamaLibrary::open();
    ASSERT_TRUE(library) << library.error().message;
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        const fs::path file = write("damaged.gguf", example.bytes);
        const auto checked = checkGgufStructure(file);
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.error().code, "damaged");
        EXPECT_EQ(checked.error().message, example.message);
        // llama.cpp is never handed it: the load fails as the check did.
        const auto session = LlamaChatSession::load(**library, file, {}, {});
        ASSERT_FALSE(session);
        EXPECT_EQ(session.error(), checked.error());
    }
}

TEST_F(GgufFileCheckTest, AFileIsCheckedAgainstItsInstallRecordAndHashedOncePerVersion) {
    const auto digest = sha256Hex(model);
    ASSERT_TRUE(digest);
    const auto size = static_cast<std::int64_t>(fs::file_size(model));
    InstalledModelCheck check;
    EXPECT_TRUE(check.check(model, 0, ""));
    EXPECT_EQ(check.digestsComputedForTest(), 0u) << "no digest recorded: nothing to hash";
    EXPECT_TRUE(check.check(model, size, *digest));
    EXPECT_TRUE(check.check(model, size, *digest));
    EXPECT_EQ(check.digestsComputedForTest(), 1u) << "an unchanged file is hashed once";

    const auto wrongSize = check.check(model, size + 1, *digest);
    ASSERT_FALSE(wrongSize);
    EXPECT_EQ(wrongSize.error().message,
              "The model file is damaged: it is not the size it was installed at.");

    // One byte changed in place, as damage on the disk would: same size, another version.
    std::string bytes = ggufBytes(model);
    bytes[bytes.size() / 2] ^= 0x01;
    std::ofstream(model, std::ios::binary | std::ios::in | std::ios::out) << bytes;
    fs::last_write_time(model, fs::last_write_time(model) + std::chrono::seconds(1));
    const auto changed = check.check(model, size, *digest);
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.error().message,
              "The model file is damaged: its contents are not those it was installed with.");
    EXPECT_EQ(check.digestsComputedForTest(), 2u);
    EXPECT_FALSE(check.check(folder.path() / "absent.gguf", size, *digest));
}

}  // namespace
}  // namespace korvane
