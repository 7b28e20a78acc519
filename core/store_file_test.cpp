#include "core/store_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <random>
#include <set>

#include "core/json.h"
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

    // load() on another thread, so that a load that blocks fails the test instead of hanging it.
    static std::optional<nlohmann::json> loadWithin(StoreFile& store, std::chrono::seconds limit) {
        auto loading = std::async(std::launch::async, [&] { return store.load(decodeObject); });
        if (loading.wait_for(limit) != std::future_status::ready) {
            std::fprintf(stderr, "load() did not return within %lld s\n",
                         static_cast<long long>(limit.count()));
            std::_Exit(1);  // the blocked thread cannot be joined
        }
        return loading.get();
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
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        // What the aside entry must still be: its content, or its kind for what is not a file.
        std::optional<std::string> content;
        fs::file_type kind = fs::file_type::regular;
    };
    const auto write = [](std::string content) {
        return [content](const fs::path& path) {
            ASSERT_TRUE(writeFileAtomically(path, content).ok());
        };
    };
    const std::string overLimit = "{\"a\": \"" + std::string(kLimit, 'x') + "\"}";
    const Case cases[] = {
        {"a FIFO (opening it would wait for a writer for ever)",
         [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, std::nullopt,
         fs::file_type::fifo},
        {"a symlink to /dev/zero (endless)",
         [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, std::nullopt,
         fs::file_type::symlink},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }, std::nullopt,
         fs::file_type::directory},
        {"bytes after a NUL", write("{\"a\": 1}\0{\"b\": 2}"s), "{\"a\": 1}\0{\"b\": 2}"s},
        {"bytes after the value", write(R"({"a": 1} {"b": 2})"), R"({"a": 1} {"b": 2})"},
        {"a file over the limit", write(overLimit), overLimit},
        {"a sparse file of 8 GiB",
         [](const fs::path& path) {
             const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::ftruncate(fd, off_t{8} << 30), 0);
             ::close(fd);
         },
         std::nullopt},
        {"invalid UTF-8", write("{\"a\": \"\xC3\x28\"}"), "{\"a\": \"\xC3\x28\"}"},
        {"not the store's kind of value", write("[1, 2]"), "[1, 2]"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        fs::remove_all(file());
        for (const auto& name : names())
            fs::remove_all(temp_.path() / name);
        testCase.make(file());

        auto store = open();
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(loadWithin(store, 10s).has_value());
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
        EXPECT_EQ(store.state(), StoreFile::State::damaged);

        ASSERT_TRUE(store.save(R"({"fresh": true})").ok());
        EXPECT_EQ(open().load(decodeObject), nlohmann::json({{"fresh", true}}));
        auto found = names();
        ASSERT_EQ(found.erase("store.json"), 1u);
        ASSERT_EQ(found.size(), 1u);
        const fs::path aside = temp_.path() / *found.begin();
        EXPECT_TRUE(aside.filename().string().starts_with("store.json.corrupt-")) << aside;
        EXPECT_EQ(fs::symlink_status(aside).type(), testCase.kind);
        if (testCase.content) {
            EXPECT_EQ(readFile(aside).value(), *testCase.content);
        }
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
