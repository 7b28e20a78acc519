#include "assistant/mermaid_diagram_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/testing/temp_folder.h"

namespace korvane {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The cache keeps what the answer view draws: the diagram blocks of the answer reader, and only
// those.
TEST(MermaidDiagramSourcesTest, StoredAnswersReferToTheDiagramsTheirViewsDraw) {
    AssistantSessionRecord record;
    AssistantSessionAnswer edited;
    edited.text = "Now:\n```mermaid\npie\n```";
    edited.originalText = "Was:\n~~~ MERMAID\ngantt\n~~~";
    AssistantSessionAnswer others;
    others.text =
        "```python\nprint('```mermaid')\n```\n"  // code, not a diagram
        "```mermaid\n\n```\n"                    // blank: shown as code
        "````mermaid\ngraph TD\n```\n````\n"     // a longer fence closes a shorter one
        "```mermaid\nunclosed";                  // unclosed: shown as code
    AssistantSessionAnswer prose;
    prose.text = "Mermaid could draw this, but here it is in words.";
    record.answers = {edited, others, prose};
    EXPECT_EQ(MermaidDiagramCache::diagramSources({record}),
              (std::set<std::string>{"pie", "gantt", "graph TD\n```"}));
    EXPECT_EQ(MermaidDiagramCache::mermaidBlocks(others.text),
              (std::vector<std::string>{"graph TD\n```"}));
}

TEST(MermaidDiagramKeysTest, KeysAreTwentyFourDigitsOfSha256OverSourceAndOptions) {
    EXPECT_EQ(MermaidDiagramCache::digest("abc"), "ba7816bf8f01cfea414140de");
    EXPECT_EQ(MermaidDiagramCache::digest(""), "e3b0c44298fc1c149afbf4c8");

    const MermaidRequest dark{"graph TD\n  A-->B", MermaidAppearance::dark, 15, 0};
    const auto keys = MermaidDiagramCache::keys(dark, "0123456789abcdef");
    EXPECT_EQ(keys.source, MermaidDiagramCache::digest("graph TD\n  A-->B"));
    EXPECT_EQ(keys.source, MermaidDiagramCache::sourceKey(dark.source));
    EXPECT_EQ(keys.options, MermaidDiagramCache::digest("dark|15|0|0123456789abcdef"));

    // Every option and either script makes another options key, never another source key.
    MermaidRequest light = dark;
    light.appearance = MermaidAppearance::light;
    MermaidRequest larger = dark;
    larger.fontSize = 16;
    MermaidRequest wider = dark;
    wider.width = 680;
    const MermaidDiagramCache::Keys others[] = {
        MermaidDiagramCache::keys(light, "0123456789abcdef"),
        MermaidDiagramCache::keys(larger, "0123456789abcdef"),
        MermaidDiagramCache::keys(wider, "0123456789abcdef"),
        MermaidDiagramCache::keys(dark, "0123456789abcdee"),
    };
    std::set<std::string> options{keys.options};
    for (const auto& other : others) {
        EXPECT_EQ(other.source, keys.source);
        options.insert(other.options);
    }
    EXPECT_EQ(options.size(), 5u);
}

class MermaidDiagramCacheTest : public ::testing::Test {
protected:
    fs::path fileOf(const MermaidDiagramCache::Keys& keys) {
        return cache.directory() / (keys.source + "-" + keys.options + ".plist");
    }
    void write(const fs::path& path, std::string_view bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    void date(const fs::path& path, WallTime when) {
        fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
    }
    WallTime dateOf(const fs::path& path) {
        return std::chrono::file_clock::to_sys(fs::last_write_time(path));
    }

    testing::TempFolder root;
    MermaidDiagramCache cache{root.path() / "Korvane" / "assistant-diagrams"};
    const MermaidDiagramCache::Keys keys = MermaidDiagramCache::keys(
        {"pie\n  \"A\": 1", MermaidAppearance::dark, 13, 0}, "0123456789abcdef");
    const WallTime now = std::chrono::sys_days(std::chrono::year(2026) / 5 / 1) + 9h;
};

TEST_F(MermaidDiagramCacheTest, EntriesComeBackAsStoredAsBinaryPropertyLists) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const MermaidDiagramCache::Entry picture{240.5, 64, png, std::string("%PDF-1.4\0x", 10),
                                             std::nullopt};
    cache.store(picture, keys);
    const fs::path file = fileOf(keys);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(file.stem().string().size(), 49u);
    std::ifstream stored(file, std::ios::binary);
    std::string magic(8, '\0');
    stored.read(magic.data(), 8);
    EXPECT_EQ(magic, "bplist00");
    EXPECT_EQ(cache.load(keys, now), picture);

    // A failure keeps no picture; storing again replaces the file, leaving nothing beside it.
    const MermaidDiagramCache::Entry failure{0, 0, std::nullopt, std::nullopt,
                                             std::string("Parse error on line 2:\n…")};
    cache.store(failure, keys);
    EXPECT_EQ(cache.load(keys, now), failure);
    EXPECT_EQ(std::distance(fs::directory_iterator(cache.directory()), {}), 1);

    const auto other = MermaidDiagramCache::keys({"gantt", MermaidAppearance::light, 13, 680}, "x");
    EXPECT_EQ(cache.load(other, now), std::nullopt);
}

// A file that is not an entry reads as a miss, and the next store replaces it.
TEST_F(MermaidDiagramCacheTest, ACorruptFileIsAMissAndIsReplacedByTheNextStore) {
    const MermaidDiagramCache::Entry picture{100, 50, std::string("png"), std::nullopt,
                                             std::nullopt};
    const std::string good = *MermaidDiagramCache::encode(picture);
    const auto noHeight = MermaidDiagramCache::encode({1, 0, std::nullopt, std::nullopt, "x"});
    std::string withoutHeight = *noHeight;
    const std::string cases[] = {
        "",
        "not a property list",
        good.substr(0, good.size() / 2),  // torn
        std::string("bplist00") + std::string(40, '\xff'),
        // An entry whose "height" key is spelled otherwise: decoding needs both sizes.
        withoutHeight.replace(withoutHeight.find("height"), 6, "heighx"),
    };
    for (const std::string& bytes : cases) {
        write(fileOf(keys), bytes);
        EXPECT_EQ(cache.load(keys, now), std::nullopt) << bytes.size() << " bytes";
        EXPECT_EQ(MermaidDiagramCache::decode(bytes), std::nullopt);
    }
    cache.store(picture, keys);
    EXPECT_EQ(cache.load(keys, now), picture);
}

TEST_F(MermaidDiagramCacheTest, LoadingDatesAnEntryAnewOnlyOnceItIsADayOld) {
    cache.store({10, 10, std::string("png"), std::nullopt, std::nullopt}, keys);
    const fs::path file = fileOf(keys);

    date(file, now - 12h);
    ASSERT_TRUE(cache.load(keys, now));
    EXPECT_EQ(dateOf(file), now - 12h);

    date(file, now - 48h);
    ASSERT_TRUE(cache.load(keys, now));
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(dateOf(file)), now);
}

TEST_F(MermaidDiagramCacheTest, PruningKeepsWhatStoredAnswersShowAndUsedInThirtyDays) {
    const std::string kept = MermaidDiagramCache::sourceKey("graph TD");
    const std::string old = MermaidDiagramCache::sourceKey("pie");
    const std::string gone = MermaidDiagramCache::sourceKey("gantt");
    const std::string opts = MermaidDiagramCache::digest("dark|13|0|x");
    const std::string light = MermaidDiagramCache::digest("light|13|0|x");
    struct File {
        std::string name;
        Duration age;
        bool survives;
    };
    const File files[] = {
        {kept + "-" + opts + ".plist", 24h, true},
        {kept + "-" + light + ".plist", 30 * 24h, true},  // both appearances together
        {old + "-" + opts + ".plist", 31 * 24h, false},   // referenced, but unused for 31 days
        {gone + "-" + opts + ".plist", 1h, false},        // new, but no answer shows it
        {kept + ".plist", 1h, true},                      // no "-": the whole name is the key
        {"-" + kept + "-" + opts + ".plist", 1h, true},   // empty pieces are dropped
        {gone + ".plist", 1h, false},
        {"notes.txt", 365 * 24h, true},                         // not an entry
        {"." + gone + "-" + opts + ".plist", 365 * 24h, true},  // hidden
    };
    for (const File& file : files) {
        write(cache.directory() / file.name, "x");
        date(cache.directory() / file.name, now - file.age);
    }
    cache.prune({"graph TD", "pie"}, now);
    for (const File& file : files)
        EXPECT_EQ(fs::exists(cache.directory() / file.name), file.survives) << file.name;

    // A folder that is not there is nothing to prune.
    MermaidDiagramCache(root.path() / "missing").prune({}, now);
}

}  // namespace
}  // namespace korvane
