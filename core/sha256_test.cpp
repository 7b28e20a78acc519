#include "core/sha256.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "core/testing/temp_folder.h"

namespace korvane {
namespace {

TEST(Sha256Test, DigestsMatchKnownValuesAcrossChunkBoundaries) {
    testing::TempFolder folder;
    const struct {
        std::string content;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // Exactly one 64 KiB chunk and one byte past it; many chunks and one byte past them.
        {std::string(64U << 10, 'a'),
         "bf718b6f653bebc184e1479f1935b8da974d701b893afcf49e701f3e2f9f9c5a"},
        {std::string((64U << 10) + 1, 'a'),
         "008ffc88d3c96a9f307524eb361e47c5222a887fc45fa0c1fb8d429c5c23b430"},
        {std::string(4U << 20, 'a'),
         "299285fc41a44cdb038b9fdaf494c76ca9d0c866672b2b266c1a0c17dda60a05"},
        {std::string((4U << 20) + 1, 'a'),
         "acd560a1e1d523c090ab93aed616d154b7b5e8206a153cced729d83f2c7dcfc3"},
    };
    for (const auto& testCase : cases) {
        const auto path = folder.path() / "file";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << testCase.content;
        const auto digest = sha256Hex(path);
        ASSERT_TRUE(digest.has_value()) << testCase.content.size();
        EXPECT_EQ(*digest, testCase.digest) << testCase.content.size();
        EXPECT_EQ(sha256HexOf(testCase.content), testCase.digest) << testCase.content.size();
    }
}

TEST(Sha256Test, AnUnreadableFileHasNoDigestRatherThanAWrongOne) {
    testing::TempFolder folder;
    EXPECT_EQ(sha256Hex(folder.path() / "missing"), std::nullopt);
    // A folder opens for reading but every read fails (EISDIR): a read error, not empty content.
    EXPECT_EQ(sha256Hex(folder.path()), std::nullopt);
    // A FIFO with no writer answers at once instead of waiting for one.
    const auto fifo = folder.path() / "model.gguf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(sha256Hex(fifo), std::nullopt);
}

TEST(Sha256Test, ACancelledTokenStopsBeforeTheNextRead) {
    testing::TempFolder folder;
    const auto path = folder.path() / "file";
    std::ofstream(path, std::ios::binary) << "abc";
    CancellationSource source;
    source.cancel();
    EXPECT_EQ(sha256Hex(path, source.token()), std::nullopt);
}

}  // namespace
}  // namespace korvane
