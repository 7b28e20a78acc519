#include "platform/linux/files/defaults/defaults_store_json.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/testing/hostile_files.h"
#include "core/testing/kill_loop.h"
#include "platform/linux/files/defaults/plist_json.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DefaultsStoreJsonTest : public ::testing::Test {
protected:
    std::unique_ptr<DefaultsStoreJson> open(fs::path foreignFolder = {}) {
        DefaultsStoreJsonOptions options;
        options.folder = folder();
        options.foreignFolder = std::move(foreignFolder);
        options.flushDelay = kDelay;
        return std::make_unique<DefaultsStoreJson>(scheduler_, options, &writer_);
    }
    fs::path folder() const { return temp_.path() / "Korvane"; }
    fs::path standardFile() const { return folder() / "app.korvane.Korvane.json"; }
    // What a fresh store finds in the file.
    PlistDictionary onDisk() const {
        auto content = readFile(standardFile());
        if (!content)
            return {};
        return decodeDefaultsJson(*content).valueOr({});
    }
    std::vector<fs::path> filesInFolder() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder()))
            files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    static constexpr Duration kDelay = std::chrono::milliseconds(500);
    testing::TempFolder temp_;
    ManualScheduler scheduler_;
    ManualExecutor writer_;
};

TEST_F(DefaultsStoreJsonTest, EveryKindReadsBackExactlyInANewStore) {
    const PlistDictionary values = {
        {"flag.true", true},
        {"flag.false", false},
        {"integer.zero", 0},
        {"integer.min", std::numeric_limits<std::int64_t>::min()},
        {"integer.max", std::numeric_limits<std::int64_t>::max()},
        {"number.whole", 2.0},
        {"number.tenth", 0.1},
        {"number.huge", 1.7976931348623157e308},
        {"number.tiny", std::numeric_limits<double>::denorm_min()},
        {"number.infinity", std::numeric_limits<double>::infinity()},
        {"number.minusInfinity", -std::numeric_limits<double>::infinity()},
        {"text.empty", ""},
        {"text.unicode", "Grüße ✓ 日本 \"q\" \\ \n\t"},
        {"data.empty", PlistData{}},
        {"data.bytes", PlistData{0, 1, 2, 0x7f, 0x80, 0xfe, 0xff}},
        {"date.epoch", PlistDate{}},
        {"date.before1970", PlistDate(-86'400'000'000'123ns)},
        {"date.nanoseconds", PlistDate(1'767'225'600'123'456'789ns)},
        {"array.empty", PlistArray{}},
        {"array.mixed", PlistArray{1, 1.0, "1", true, PlistData{1}, PlistDate(5s), PlistArray{2}}},
        {"dictionary.empty", PlistDictionary{}},
        {"dictionary.tagLike", PlistDictionary{{"$date", "not a date"}}},
        {"dictionary.nested", PlistDictionary{{"inner", PlistDictionary{{"$number", 3}}},
                                              {"list", PlistArray{PlistDictionary{{"a", 1}}}}}},
        {"$data", "a key that looks like a tag"},
    };
    {
        auto store = open();
        for (const auto& [key, value] : values)
            store->standard().set(key, value);
        store->standard().set("number.nan", std::numeric_limits<double>::quiet_NaN());
        store->standard().set("number.minusZero", -0.0);
        ASSERT_TRUE(store->flushNow().ok());
    }

    auto reopened = open();
    auto read = reopened->standard().snapshot();
    // NaN equals nothing, and -0.0 equals 0.0: check those by their bits.
    ASSERT_TRUE(read.contains("number.nan"));
    EXPECT_TRUE(std::isnan(*read.at("number.nan").as<double>()));
    ASSERT_TRUE(read.contains("number.minusZero"));
    EXPECT_TRUE(std::signbit(*read.at("number.minusZero").as<double>()));
    read.erase("number.nan");
    read.erase("number.minusZero");
    EXPECT_EQ(read, values);
    EXPECT_EQ(reopened->standard().integerFor("integer.max"),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reopened->standard().numberFor("number.whole"), 2.0);
    EXPECT_EQ(reopened->standard().get("number.whole")->kind(), PlistKind::Number);
}

TEST_F(DefaultsStoreJsonTest, ChangesWithinTheDelayBecomeOneBackgroundWrite) {
    auto store = open();
    auto& domain = store->standard();
    domain.set("a", 1);
    scheduler_.advanceBy(200ms);
    domain.set("b", 2);
    domain.set("a", 3);
    domain.remove("b");
    domain.set("c", "three");
    scheduler_.advanceBy(299ms);
    EXPECT_EQ(writer_.queuedCount(), 0u);
    EXPECT_FALSE(fs::exists(standardFile()));

    scheduler_.advanceBy(1ms);
    EXPECT_EQ(writer_.queuedCount(), 1u);
    EXPECT_EQ(writer_.runAll(), 1u);
    EXPECT_EQ(onDisk(), (PlistDictionary{{"a", 3}, {"c", "three"}}));

    // Nothing pending: no further write.
    scheduler_.advanceBy(10s);
    EXPECT_EQ(writer_.queuedCount(), 0u);

    // A later change arms a new delay, measured from that change.
    domain.remove("a");
    scheduler_.advanceBy(499ms);
    EXPECT_EQ(writer_.queuedCount(), 0u);
    scheduler_.advanceBy(1ms);
    writer_.runAll();
    EXPECT_EQ(onDisk(), (PlistDictionary{{"c", "three"}}));
}

TEST_F(DefaultsStoreJsonTest, SettingAnEqualValueWritesNothing) {
    auto store = open();
    store->standard().set("a", 1);
    ASSERT_TRUE(store->flushNow().ok());
    store->standard().set("a", 1);
    store->standard().remove("missing");
    scheduler_.advanceBy(1s);
    EXPECT_EQ(writer_.queuedCount(), 0u);
    EXPECT_EQ(scheduler_.pendingTimerCount(), 0u);
}

TEST_F(DefaultsStoreJsonTest, ClosingTheStoreSavesChangesStillWaiting) {
    {
        auto store = open();
        store->standard().set("quitting", true);
    }
    EXPECT_EQ(onDisk(), (PlistDictionary{{"quitting", true}}));
    // The background write that was never due does not run later.
    scheduler_.advanceBy(1s);
    EXPECT_EQ(writer_.queuedCount(), 0u);
}

TEST_F(DefaultsStoreJsonTest, AnOvertakenBackgroundWriteDoesNotBringBackOldValues) {
    auto store = open();
    store->standard().set("volume", 1);
    scheduler_.advanceBy(kDelay);  // the write of volume=1 is queued, not yet run
    ASSERT_EQ(writer_.queuedCount(), 1u);
    store->standard().set("volume", 2);
    ASSERT_TRUE(store->flushNow().ok());
    writer_.runAll();
    EXPECT_EQ(onDisk(), (PlistDictionary{{"volume", 2}}));
}

TEST_F(DefaultsStoreJsonTest, AValuePastWhatTheFileReadsIsRefusedWhereItIsSetAndTheFileStays) {
    auto store = open();
    DefaultsDomain& domain = store->standard();
    PlistDictionary settings;
    for (int i = 0; i < 178; ++i)
        settings.emplace(fmt::format("setting{}", i), PlistValue(fmt::format("value {}", i)));
    for (const auto& [key, value] : settings)
        ASSERT_TRUE(domain.trySet(key, value).ok());
    ASSERT_TRUE(store->flushNow().ok());

    // A context that fills the file to the byte is kept, written and read back by a new start.
    PlistDictionary withContext = settings;
    withContext["context"] = "";
    const std::size_t room = kDefaultsFileSizeLimit - encodeDefaultsJson(withContext).size();
    const std::string fits(room, 'x');
    ASSERT_TRUE(domain.trySet("context", fits).ok());
    ASSERT_TRUE(store->flushNow().ok());
    EXPECT_EQ(fs::file_size(standardFile()), kDefaultsFileSizeLimit);
    const std::string full = readFile(standardFile(), kDefaultsFileSizeLimit).value();

    // One byte more, a 50 MB paste under any other key, or a new key: each is refused with a
    // message for the user, and the domain and its file keep what they had.
    const std::string oneMore = fits + "x";
    const std::string paste(50'000'000, 'p');
    const struct {
        const char* key;
        const std::string& value;
    } refused[] = {
        {"context", oneMore},
        {"setting7", paste},
        {"new", "x"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.key);
        const auto set = domain.trySet(c.key, c.value);
        ASSERT_FALSE(set.ok());
        EXPECT_EQ(set.error().code, "too-large");
        EXPECT_NE(set.error().message.find("33.6 MB"), std::string::npos) << set.error().message;
        ASSERT_TRUE(store->flushNow().ok());
        EXPECT_EQ(readFile(standardFile(), kDefaultsFileSizeLimit).value(), full);
    }
    withContext["context"] = fits;
    EXPECT_EQ(domain.snapshot(), withContext);
    store.reset();
    EXPECT_EQ(open()->standard().snapshot(), withContext);
}

TEST_F(DefaultsStoreJsonTest, NewFilesAreReadableByTheOwnerOnly) {
    auto store = open();
    store->standard().set("apiHost", "example.invalid");
    ASSERT_TRUE(store->flushNow().ok());
    EXPECT_EQ(fs::status(standardFile()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DefaultsStoreJsonTest, AnUndecodableFileIsKeptAsideBeforeTheFirstWrite) {
    using namespace std::string_literals;
    const std::string contents[] = {
        "{not json",
        "[1, 2, 3]",
        R"({"a": null})",
        R"({"a": {"$data": "%%%"}})",
        R"({"a": {"$date": "yesterday"}})",
        // What follows the object would be lost by the next save.
        "{\"a\": 1}\0{\"b\": 2}"s,
        R"({"a": 1}{"b": 2})",
        "{\"a\": \"\xff\"}",
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content);
        fs::remove_all(folder());
        ASSERT_TRUE(writeFileAtomically(standardFile(), content).ok());

        // Opening and closing without changes leaves the file alone.
        open().reset();
        ASSERT_EQ(filesInFolder(), std::vector<fs::path>{standardFile()});
        EXPECT_EQ(readFile(standardFile()).value(), content);

        auto store = open();
        EXPECT_TRUE(store->standard().keys().empty());
        store->standard().set("fresh", 1);
        ASSERT_TRUE(store->flushNow().ok());

        const auto files = filesInFolder();
        ASSERT_EQ(files.size(), 2u);
        const fs::path& aside = files[0] == standardFile() ? files[1] : files[0];
        EXPECT_TRUE(aside.filename().string().starts_with("app.korvane.Korvane.json.corrupt-"))
            << aside;
        EXPECT_EQ(readFile(aside).value(), content);
        EXPECT_EQ(onDisk(), (PlistDictionary{{"fresh", 1}}));

        // Moved once only: later writes replace the new file in place.
        store->standard().set("fresh", 2);
        ASSERT_TRUE(store->flushNow().ok());
        EXPECT_EQ(filesInFolder().size(), 2u);
    }
}

TEST_F(DefaultsStoreJsonTest, SettingsKeptInADotfileRepositoryStayThere) {
    const fs::path repository = temp_.path() / "dotfiles";
    ASSERT_TRUE(writeFileAtomically(repository / "korvane.json", R"({"a": 1})").ok());
    fs::create_directories(folder());
    fs::create_symlink(repository / "korvane.json", standardFile());

    auto store = open();
    EXPECT_EQ(store->standard().integerFor("a"), 1);
    store->standard().set("a", 2);
    ASSERT_TRUE(store->flushNow().ok());
    EXPECT_TRUE(fs::is_symlink(standardFile()));
    EXPECT_EQ(decodeDefaultsJson(readFile(repository / "korvane.json").value()).value(),
              (PlistDictionary{{"a", 2}}));
}

// Settings saves killed at random moments: each kill leaves one whole generation of the settings,
// and the next start leaves no temporary file behind.
TEST_F(DefaultsStoreJsonTest, SavesKilledAtRandomMomentsLeaveOneWholeGeneration) {
    constexpr int kKeys = 50;
    const auto generationOf = [](const PlistDictionary& values) -> std::optional<std::int64_t> {
        if (values.size() != kKeys)
            return std::nullopt;
        const auto* generation = values.begin()->second.as<std::int64_t>();
        for (const auto& [key, value] : values) {
            const auto* number = value.as<std::int64_t>();
            if (!generation || !number || *number != *generation)
                return std::nullopt;
        }
        return *generation;
    };
    const auto setAll = [](DefaultsDomain& domain, std::int64_t generation) {
        for (int key = 0; key < kKeys; ++key)
            domain.set(fmt::format("key{}.{}", key, std::string(key * 20, 'k')), generation);
    };
    {
        auto store = open();
        setAll(store->standard(), 0);
        ASSERT_TRUE(store->flushNow().ok());
    }
    std::mt19937 random(7);
    std::int64_t last = 0;
    for (int round = 0; round < 25; ++round) {
        ASSERT_TRUE(korvane::testing::killWriterAtRandomMoment(
            [&](const auto& ready) {
                auto store = open();
                ready();
                for (std::int64_t generation = last + 1;; ++generation) {
                    setAll(store->standard(), generation);
                    (void)store->flushNow();
                }
            },
            30ms, random));
        auto store = open();
        const auto generation = generationOf(store->standard().snapshot());
        ASSERT_TRUE(generation.has_value()) << "round " << round;
        EXPECT_GE(*generation, last);
        last = *generation;
        EXPECT_EQ(filesInFolder(), std::vector<fs::path>{standardFile()}) << "round " << round;
    }
}

class ForeignDomainTest : public DefaultsStoreJsonTest {
protected:
    std::unique_ptr<DefaultsStoreJson> openWithForeignFolder() { return open(foreignFolder()); }
    fs::path foreignFolder() const { return temp_.path() / "preferences"; }
};

TEST_F(ForeignDomainTest, AskingForAnAbsentDomainCreatesNoFile) {
    auto store = openWithForeignFolder();
    EXPECT_TRUE(store->foreignDomain("com.apple.screencapture")->snapshot().empty());
    EXPECT_FALSE(fs::exists(foreignFolder() / "com.apple.screencapture.json"));
}

TEST_F(ForeignDomainTest, APresentDomainIsReadAndNeverWritten) {
    const fs::path file = foreignFolder() / "com.apple.screencapture.json";
    const std::string content =
        R"({"location": "~/Screenshots", "type": "JPG", "show-thumbnail": false,
            "disable-shadow": 1, "stamp": {"$date": "2025-06-01T08:00:00Z"}})";
    ASSERT_TRUE(writeFileAtomically(file, content).ok());
    const auto modified = fs::last_write_time(file);
    {
        auto store = openWithForeignFolder();
        const auto domain = store->foreignDomain("com.apple.screencapture");
        EXPECT_EQ(domain->textFor("location"), "~/Screenshots");
        EXPECT_EQ(domain->boolFor("show-thumbnail"), false);
        EXPECT_EQ(domain->integerFor("disable-shadow"), 1);
        EXPECT_EQ(domain->dateFor("stamp"), PlistDate(1'748'764'800s));
        store->standard().set("screenshotFormat", "jpeg");
    }
    EXPECT_EQ(readFile(file).value(), content);
    EXPECT_EQ(fs::last_write_time(file), modified);
}

TEST_F(ForeignDomainTest, AnUndecodableDomainIsEmptyAndLeftAsItIs) {
    const fs::path file = foreignFolder() / "org.example.Broken.json";
    ASSERT_TRUE(writeFileAtomically(file, "{broken").ok());
    auto store = openWithForeignFolder();
    EXPECT_TRUE(store->foreignDomain("org.example.Broken")->keys().empty());
    store->standard().set("a", 1);
    ASSERT_TRUE(store->flushNow().ok());
    EXPECT_EQ(std::distance(fs::directory_iterator(foreignFolder()), fs::directory_iterator()), 1);
    EXPECT_EQ(readFile(file).value(), "{broken");
}

// The program's own file meets the hostile-file table with every other store
// (app/root/store_hostile_files_test.cpp); another program's file is read by the same rules, and
// left exactly as it is.
TEST_F(ForeignDomainTest, HostileDomainFilesReadAsEmptyAtOnceAndAreLeftAsTheyAre) {
    const fs::path file = foreignFolder() / "org.example.Other.json";
    const auto hostileFiles = korvane::testing::hostileFiles(
        [](std::string_view text) { return R"({"a": ")" + std::string(text) + R"("})"; },
        kDefaultsFileSizeLimit);
    for (const auto& hostile : hostileFiles) {
        SCOPED_TRACE(hostile.name);
        fs::remove_all(foreignFolder());
        fs::create_directories(foreignFolder());
        hostile.make(file);
        const auto type = fs::symlink_status(file).type();

        auto store = openWithForeignFolder();
        const auto keys = korvane::testing::callWithin(
            [&] { return store->foreignDomain("org.example.Other")->keys(); });
        EXPECT_TRUE(keys.empty());
        store->standard().set("a", 1);
        ASSERT_TRUE(store->flushNow().ok());
        EXPECT_EQ(std::distance(fs::directory_iterator(foreignFolder()), fs::directory_iterator()),
                  1);
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        if (hostile.content) {
            EXPECT_EQ(readFile(file).value(), *hostile.content);
        }
    }
}

TEST_F(ForeignDomainTest, NamesThatAreNotPlainFileNamesReadAsEmpty) {
    // A file outside the preferences folder that a crafted name would reach.
    ASSERT_TRUE(writeFileAtomically(temp_.path() / "secret.json", R"({"token": "x"})").ok());
    ASSERT_TRUE(writeFileAtomically(foreignFolder() / "sub" / "x.json", R"({"a": 1})").ok());
    auto store = openWithForeignFolder();
    for (const char* name : {"../secret", "sub/x", "/etc/passwd", "", ".hidden", "a b", "..\\x"}) {
        EXPECT_TRUE(store->foreignDomain(name)->keys().empty()) << name;
    }
}

}  // namespace
}  // namespace korvane::platform
