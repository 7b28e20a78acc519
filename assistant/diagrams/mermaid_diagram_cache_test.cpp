#include "assistant/diagrams/mermaid_diagram_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/files/atomic_file.h"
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

// A binary property list of `objects` (each one's bytes, marker first), the first at the top,
// with four-byte offsets and references.
std::string binaryPlist(const std::vector<std::string>& objects) {
    const auto bigEndian = [](std::uint64_t value, int width) {
        std::string bytes;
        for (int i = width - 1; i >= 0; --i)
            bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
        return bytes;
    };
    std::string bytes = "bplist00";
    std::string table;
    for (const std::string& object : objects) {
        table += bigEndian(bytes.size(), 4);
        bytes += object;
    }
    const std::size_t tableStart = bytes.size();
    bytes += table;
    bytes += std::string(6, '\0') + '\x04' + '\x04' + bigEndian(objects.size(), 8) +
             bigEndian(0, 8) + bigEndian(tableStart, 8);
    return bytes;
}

std::string plistReference(std::uint32_t object) {
    return {static_cast<char>(object >> 24), static_cast<char>(object >> 16 & 0xFF),
            static_cast<char>(object >> 8 & 0xFF), static_cast<char>(object & 0xFF)};
}

// The entry's top dictionary: width 1, height 1 and `png`, the objects after the first five.
std::vector<std::string> entryWithPicture(std::string png) {
    return {std::string("\xD3") + plistReference(1) + plistReference(2) + plistReference(3) +
                plistReference(4) + plistReference(4) + plistReference(5),
            "\x55width", "\x56height", "\x53png", std::string("\x10\x01"), std::move(png)};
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
    // A failure's text with a NUL inside: libplist stopped the program on it.
    std::string withNul = *MermaidDiagramCache::encode({0, 0, std::nullopt, std::nullopt, "ab"});
    withNul[withNul.find("ab") + 1] = '\0';
    // A picture that is a list nested 100,000 deep: libplist's reader ran out of stack.
    std::vector<std::string> deep = entryWithPicture(std::string("\xA1") + plistReference(6));
    for (std::uint32_t level = 6; level < 100'000; ++level)
        deep.push_back(std::string("\xA1") + plistReference(level + 1));
    deep.push_back("\xA0");
    // A picture whose stated length runs past its bytes, and a reference past the objects.
    std::vector<std::string> overlong = entryWithPicture("\x4F\x12\x7F\xFF\xFF\xFFpng");
    std::vector<std::string> outside = entryWithPicture("\x43png");
    outside[0][13] = '\x7F';  // the reference of the width's value
    const std::string cases[] = {
        "",
        "not a property list",
        good.substr(0, good.size() / 2),  // torn
        std::string("bplist00") + std::string(40, '\xff'),
        // An entry whose "height" key is spelled otherwise: decoding needs both sizes.
        withoutHeight.replace(withoutHeight.find("height"), 6, "heighx"),
        withNul,
        binaryPlist(deep),
        binaryPlist(overlong),
        binaryPlist(outside),
        *MermaidDiagramCache::encode({std::nan(""), 10, std::nullopt, std::nullopt, "x"}),
        *MermaidDiagramCache::encode({10, INFINITY, std::nullopt, std::nullopt, "x"}),
        *MermaidDiagramCache::encode({-1, 10, std::nullopt, std::nullopt, "x"}),
    };
    ASSERT_EQ(MermaidDiagramCache::decode(binaryPlist(entryWithPicture("\x43png"))),
              (MermaidDiagramCache::Entry{1, 1, std::string("png"), std::nullopt, std::nullopt}))
        << "the hand-made entry reads when nothing in it is damaged";
    for (const std::string& bytes : cases) {
        write(fileOf(keys), bytes);
        EXPECT_EQ(cache.load(keys, now), std::nullopt) << bytes.size() << " bytes";
        EXPECT_EQ(MermaidDiagramCache::decode(bytes), std::nullopt);
    }
    cache.store(picture, keys);
    EXPECT_EQ(cache.load(keys, now), picture);
}

TEST_F(MermaidDiagramCacheTest, AFolderInAnEntrysPlaceIsSetAsideAndTheEntryStored) {
    const MermaidDiagramCache::Entry picture{100, 50, std::string("png"), std::nullopt,
                                             std::nullopt};
    fs::create_directories(fileOf(keys) / "inside");
    EXPECT_EQ(cache.load(keys, now), std::nullopt);
    cache.store(picture, keys);
    EXPECT_EQ(cache.load(keys, now), picture);
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(cache.directory()))
        if (entry.is_directory())
            aside.push_back(entry.path().filename().string());
    ASSERT_EQ(aside.size(), 1u) << "kept, as it was, beside the entry";
    EXPECT_TRUE(aside[0].starts_with(fileOf(keys).filename().string() + ".corrupt-"));
    EXPECT_TRUE(fs::exists(cache.directory() / aside[0] / "inside"));
}

TEST_F(MermaidDiagramCacheTest, PruningSweepsWhatKilledStoresLeftAndNothingElse) {
    const std::string name = fileOf(keys).filename().string();
    write(cache.directory() / ("." + name + ".tmp-a1B2c3"), std::string(1000, 'x'));
    write(cache.directory() / ".entry-Zz9Yy8", std::string(1000, 'x'));  // an older store's
    write(root.path() / "elsewhere.txt", "the user's");
    fs::create_symlink(root.path() / "elsewhere.txt",
                       cache.directory() / ("." + name + ".tmp-LiNk00"));
    fs::create_symlink(root.path() / "elsewhere.txt", cache.directory() / ".entry-LiNk00");
    write(cache.directory() / ".entry-notes.txt", "not of that pattern");
    // A store that is writing right now holds its temporary file.
    auto writing = AtomicFileWriter::open(cache.directory() / name);
    ASSERT_TRUE(writing && writing->append("half"));

    cache.prune({}, now);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(cache.directory()))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"." + name + ".tmp-LiNk00", ".entry-LiNk00",
                                           ".entry-notes.txt",
                                           writing->temporaryPath().filename().string()}));
    EXPECT_EQ(readFile(root.path() / "elsewhere.txt").value(), "the user's");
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
