#include "core/files/store_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>

#include "core/json/json.h"
#include "core/testing/hostile_files.h"
#include "core/testing/kill_loop.h"
#include "core/testing/temp_folder.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t kLimit = 4096;

// The decoder of a small store: a JSON object.
Result<nlohmann::json> decodeObject(std::string_view text) {
    auto parsed = parseJson(text);
    if (!parsed)
        return parsed;
    if (!parsed->is_object())
        return fail("undecodable", "not an object");
    return parsed;
}

class StoreFileTest : public ::testing::Test {
protected:
    fs::path file() const { return temp_.path() / "store.json"; }
    StoreFile open() const {
        return StoreFile(file(), {.label = "Test store", .sizeLimit = kLimit});
    }

    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(temp_.path()))
            found.insert(entry.path().filename().string());
        return found;
    }

    testing::TempFolder temp_;
};

TEST_F(StoreFileTest, AMissingFileReadsAsEmptyAndTheFirstSaveIsPrivate) {
    auto store = open();
    EXPECT_FALSE(store.load(decodeObject).has_value());
    EXPECT_EQ(store.state(), StoreFile::State::missing);
    ASSERT_TRUE(store.save(R"({"a": 1})").ok());
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    auto again = open();
    EXPECT_EQ(again.load(decodeObject), nlohmann::json({{"a", 1}}));
    EXPECT_EQ(again.state(), StoreFile::State::loaded);
    EXPECT_EQ(names(), std::set<std::string>{"store.json"});
}

TEST_F(StoreFileTest, HostileFilesReadAsEmptyAtOnceAndAreKeptAsideBeforeTheNextSave) {
    auto cases = testing::hostileFiles(
        [](std::string_view text) { return "{\"a\": \"" + std::string(text) + "\"}"; }, kLimit);
    cases.push_back({"not the store's kind of value",
                     [](const fs::path& path) {
                         ASSERT_TRUE(writeFileAtomically(path, "[1, 2]").ok());
                     },
                     "[1, 2]"});
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        for (const auto& name : names())
            fs::remove_all(temp_.path() / name);
        hostile.make(file());

        auto store = open();
        // A read that blocked on the file or never ended ends the test at the event deadline.
        EXPECT_FALSE(testing::callWithin([&] { return store.load(decodeObject); }));
        EXPECT_EQ(store.state(), StoreFile::State::damaged);

        ASSERT_TRUE(store.save(R"({"fresh": true})").ok());
        EXPECT_EQ(open().load(decodeObject), nlohmann::json({{"fresh", true}}));
        testing::expectKeptAside(file(), hostile);
        EXPECT_EQ(names().size(), 2u);
    }
}

TEST_F(StoreFileTest, ASymlinkToARegularFileIsReadAndWrittenThrough) {
    const fs::path repository = temp_.path() / "dotfiles";
    const fs::path target = repository / "store.json";
    ASSERT_TRUE(writeFileAtomically(target, R"({"a": 1})", {.permissions = fs::perms(0640)}).ok());
    fs::create_symlink(target, file());
    // A save killed earlier left its temporary file beside the target.
    ASSERT_TRUE(writeFileAtomically(repository / ".store.json.tmp-AbC123", "partial").ok());

    auto store = open();
    EXPECT_EQ(store.load(decodeObject), nlohmann::json({{"a", 1}}));
    EXPECT_FALSE(fs::exists(repository / ".store.json.tmp-AbC123"));
    ASSERT_TRUE(store.save(R"({"a": 2})").ok());

    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(readFile(target).value(), R"({"a": 2})");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0640));
}

TEST_F(StoreFileTest, AFileThatCannotBeSetAsideIsNotOverwritten) {
    // A name so long that no aside name fits beside it.
    const fs::path path = temp_.path() / (std::string(230, 'n') + ".json");
    ASSERT_TRUE(writeFileAtomically(path, "{broken").ok());
    StoreFile store(path, {.label = "Test store", .sizeLimit = kLimit});
    EXPECT_FALSE(store.load(decodeObject).has_value());
    EXPECT_FALSE(store.save("{}").ok());
    EXPECT_EQ(readFile(path).value(), "{broken");
}

TEST_F(StoreFileTest, WhatIsSavedIsReadBackAndContentPastTheLimitIsRefusedLeavingTheFile) {
    // A JSON object of exactly `size` bytes.
    const auto objectOf = [](std::size_t size) {
        return "{\"a\": \"" + std::string(size - 9, 'x') + "\"}";
    };
    auto store = open();
    ASSERT_TRUE(store.save(objectOf(kLimit)).ok());
    EXPECT_EQ(open().load(decodeObject).value()["a"].get<std::string>().size(), kLimit - 9);

    const auto refused = store.save(objectOf(kLimit + 1));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, "too-large");
    EXPECT_EQ(readFile(file()).value(), objectOf(kLimit));
    EXPECT_EQ(names(), std::set<std::string>{"store.json"});

    // A damaged file is not set aside for a save that is refused: it stays where the user has it.
    ASSERT_TRUE(writeFileAtomically(file(), "{broken").ok());
    auto damaged = open();
    EXPECT_FALSE(damaged.load(decodeObject).has_value());
    EXPECT_FALSE(damaged.save(objectOf(kLimit + 1)).ok());
    EXPECT_EQ(readFile(file()).value(), "{broken");
    EXPECT_EQ(names(), std::set<std::string>{"store.json"});
}

TEST_F(StoreFileTest, OpeningRemovesOnlyItsOwnStaleTemporaryFiles) {
    const auto make = [&](const std::string& name) {
        ASSERT_TRUE(writeFileAtomically(temp_.path() / name, "x").ok()) << name;
    };
    const std::set<std::string> stale = {".store.json.tmp-AbC123", ".store.json.tmp-000000"};
    const std::set<std::string> kept = {
        ".other.json.tmp-AbC123",  // another store's
        ".store.json.tmp-AbC12",   // not the pattern
        ".store.json.tmp-AbC12!",  // not the pattern
        "store.json.tmp-AbC123",   // not hidden
        ".store.json.bak",         // the user's own
    };
    for (const auto& name : stale)
        make(name);
    for (const auto& name : kept)
        make(name);
    // A symlink with a temporary's name is not one of ours, nor is anything below the folder.
    fs::create_symlink(temp_.path() / ".store.json.bak", temp_.path() / ".store.json.tmp-Link00");
    make("sub/.store.json.tmp-AbC123");
    // A save under way, here or in another process, holds its file.
    auto live = AtomicFileWriter::open(file());
    ASSERT_TRUE(live.ok());
    ASSERT_TRUE(live->append(R"({"live": 1})").ok());
    const std::string liveName = live->temporaryPath().filename().string();
    EXPECT_TRUE(isAtomicWriteTemporaryName(liveName, "store.json")) << liveName;

    auto store = open();
    EXPECT_FALSE(store.load().has_value());
    std::set<std::string> expected = kept;
    expected.insert({".store.json.tmp-Link00", "sub", liveName});
    EXPECT_EQ(names(), expected);

    ASSERT_TRUE(live->commit().ok());
    EXPECT_EQ(readFile(file()).value(), R"({"live": 1})");
}

// Kills a child in the middle of saves again and again: every kill leaves one whole generation
// of the file, and the next open leaves no temporary file behind.
TEST_F(StoreFileTest, SavesKilledAtRandomMomentsLeaveOneWholeGenerationAndNoTemporaryFile) {
    const auto content = [](int generation) {
        // Large enough that a kill often lands inside a write.
        return dumpJson(
            {{"generation", generation},
             {"payload", std::string(64 * 1024 + generation % 1000, 'a' + generation % 26)}});
    };
    const auto whole = [&](const nlohmann::json& value) {
        const auto generation = jsonGet<int>(value, "generation");
        return generation && dumpJson(value) == content(*generation);
    };
    ASSERT_TRUE(writeFileAtomically(file(), content(0)).ok());
    const StoreFileOptions options{.label = "Killed store", .sizeLimit = kMebibyte};

    std::mt19937 random(20240611);
    int lastGeneration = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        const int from = lastGeneration + 1;
        ASSERT_TRUE(testing::killWriterAtRandomMoment(
            [&](const auto& ready) {
                StoreFile store(file(), options);
                (void)store.load(decodeObject);
                ready();
                for (int generation = from;; ++generation)
                    (void)store.save(content(generation));
            },
            30ms, random));

        StoreFile store(file(), options);
        const auto value = store.load(decodeObject);
        ASSERT_TRUE(value.has_value()) << "round " << round;
        ASSERT_TRUE(whole(*value)) << "round " << round;
        const int generation = (*value)["generation"].get<int>();
        EXPECT_GE(generation, lastGeneration);
        lastGeneration = generation;
        for (const auto& name : names())
            ASSERT_EQ(name, "store.json") << "round " << round;
    }
}

}  // namespace
}  // namespace korvane
