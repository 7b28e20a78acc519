#include "ui/pictures/symbol_map.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/symbol_icon_file.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

SymbolMap programMap() {
    std::ifstream file(KORVANE_SOURCE_DIR "/resources/symbol_map.json");
    std::stringstream text;
    text << file.rdbuf();
    auto map = SymbolMap::parse(text.str());
    EXPECT_TRUE(map) << map.error().message;
    return map ? std::move(*map) : SymbolMap{};
}

TEST(SymbolMapTest, ResolvesNamesToIconFiles) {
    auto map = SymbolMap::parse(R"({"mic.fill": "microphone", "lock": "lock"})");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->iconName("mic.fill"), "microphone");
    EXPECT_EQ(map->svgPath("lock", "/icons"), "/icons/lock.svg");
    EXPECT_FALSE(map->svgPath("no.such.symbol", "/icons"));
}

TEST(SymbolMapTest, RefusesTablesThatAreNotPlainNames) {
    for (const char* json : {"[]", "{\"a\": 3}", "{\"a\": \"../../etc/passwd\"}", "{\"a\": \"\"}",
                             "{\"a\": \"Mic\"}", "not json"}) {
        auto map = SymbolMap::parse(json);
        ASSERT_FALSE(map) << json;
        EXPECT_EQ(map.error().code, "invalid-symbol-map");
    }
}

// Every symbol of the table names an icon that is installed or drawn by the program.
TEST(SymbolMapTest, EveryMappedIconIsInstalled) {
    const SymbolMap map = programMap();
    EXPECT_FALSE(map.entries().empty());
    for (const auto& [symbol, icon] : map.entries()) {
        EXPECT_TRUE(
            std::filesystem::exists(*testing::symbolIconFile(map, symbol, KORVANE_SOURCE_DIR)))
            << symbol;
    }
}

// The symbol names the sources spell out, as `symbol: "name"` in QML and `symbol = "name"` (or
// `symbol = cond ? "a" : "b"`) in C++, with the file each stands in. Tests are left out: they
// name unknown symbols on purpose.
std::vector<std::pair<std::string, std::string>> symbolsNamedIn(const std::filesystem::path& root) {
    std::vector<std::pair<std::string, std::string>> named;
    const auto quotedNameAt = [](const std::string& text, std::size_t at) -> std::string {
        if (at >= text.size() || text[at] != '"')
            return {};
        const std::size_t end = text.find('"', at + 1);
        return end == std::string::npos ? std::string() : text.substr(at + 1, end - at - 1);
    };
    const auto skipSpaces = [](const std::string& text, std::size_t at) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n'))
            ++at;
        return at;
    };
    auto walk = std::filesystem::recursive_directory_iterator(root);
    for (auto entry = begin(walk); entry != end(walk); ++entry) {
        const std::string name = entry->path().filename().string();
        if (entry->is_directory()) {
            if (name.starts_with('.') || name == "build" || name == "node_modules")
                entry.disable_recursion_pending();
            continue;
        }
        const std::string extension = entry->path().extension().string();
        const bool qml = extension == ".qml";
        if ((!qml && extension != ".cpp" && extension != ".h") || name.ends_with("_test.cpp"))
            continue;
        std::ifstream file(entry->path());
        std::stringstream read;
        read << file.rdbuf();
        const std::string text = read.str();
        const char mark = qml ? ':' : '=';
        for (std::size_t at = text.find("symbol"); at != std::string::npos;
             at = text.find("symbol", at + 1)) {
            if (at > 0 &&
                (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_'))
                continue;
            std::size_t next = skipSpaces(text, at + 6);
            if (next >= text.size() || text[next] != mark || text.compare(next, 2, "==") == 0)
                continue;
            next = skipSpaces(text, next + 1);
            if (const std::size_t ask = text.find('?', next);
                !qml && text[next] != '"' && ask != std::string::npos && ask < text.find(';', next))
                next = skipSpaces(text, ask + 1);
            for (int choice = 0; choice < 2; ++choice) {
                const std::string symbol = quotedNameAt(text, next);
                if (symbol.empty())
                    break;
                named.emplace_back(symbol, entry->path().string());
                next = skipSpaces(text, next + symbol.size() + 2);
                if (next >= text.size() || text[next] != ':')
                    break;
                next = skipSpaces(text, next + 1);
            }
        }
    }
    return named;
}

// A symbol the program names but the table lacks draws as nothing at all.
TEST(SymbolMapTest, EverySymbolTheSourcesNameIsMapped) {
    const SymbolMap map = programMap();
    const auto named = symbolsNamedIn(KORVANE_SOURCE_DIR);
    EXPECT_GT(named.size(), 100u);
    for (const auto& [symbol, file] : named)
        EXPECT_TRUE(map.iconName(symbol)) << symbol << " in " << file;
}

TEST(SymbolMapTest, ProviderDrawsInTheAskedColourAndUnknownSymbolsTransparent) {
    testing::testApplication();
    SymbolImageProvider provider(SymbolImageProvider::programSymbolMap(),
                                 SymbolImageProvider::kProgramIconFolder);
    QSize size;
    const QImage mic = provider.requestImage(QStringLiteral("mic.fill/ff0000"), &size, {32, 32});
    EXPECT_EQ(size, QSize(32, 32));
    bool red = false;
    for (int y = 0; y < mic.height() && !red; ++y) {
        for (int x = 0; x < mic.width() && !red; ++x) {
            const QColor pixel = mic.pixelColor(x, y);
            red = pixel.alpha() == 255 && pixel.red() == 255 && pixel.green() == 0;
        }
    }
    EXPECT_TRUE(red);

    const QImage unknown = provider.requestImage(QStringLiteral("no.such/ff0000"), &size, {});
    EXPECT_EQ(size, QSize(24, 24));
    for (int y = 0; y < unknown.height(); ++y) {
        for (int x = 0; x < unknown.width(); ++x)
            ASSERT_EQ(unknown.pixelColor(x, y).alpha(), 0);
    }
}

// A symbol asked for again is the picture drawn the first time, for every provider sharing the
// cache: its SVG is not read again (a changed file does not show) and the picture is the one a
// fresh draw gives. A new size, colour or weight is a new picture.
TEST(SymbolMapTest, ProviderDrawsEachSymbolOnceAndKeepsThePicture) {
    testing::testApplication();
    QTemporaryDir icons;
    ASSERT_TRUE(icons.isValid());
    const auto writeIcon = [&](const char* shape) {
        QFile file(icons.filePath(QStringLiteral("dot.svg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" )"
                              R"(viewBox="0 0 24 24" fill="none" stroke="currentColor" )"
                              R"(stroke-width="2">)") +
                   shape + "</svg>");
    };
    const auto map = [] { return *SymbolMap::parse(R"({"dot": "dot"})"); };
    const auto ask = [](SymbolImageProvider& provider, const char* id, QSize pixels) {
        return provider.requestImage(QString::fromLatin1(id), nullptr, pixels);
    };
    writeIcon(R"(<circle cx="12" cy="12" r="6"/>)");
    SymbolImageCache cache;
    SymbolImageProvider first(map(), icons.path(), cache);
    const QImage drawn = ask(first, "dot/3366cc", {40, 40});
    SymbolImageCache freshCache;
    SymbolImageProvider fresh(map(), icons.path(), freshCache);
    const QImage freshDraw = ask(fresh, "dot/3366cc", {40, 40});
    EXPECT_EQ(drawn, freshDraw);
    EXPECT_EQ(ask(first, "dot/3366cc/400", {40, 40}), drawn) << "the regular weight, named";

    writeIcon(R"(<path d="M2 2h20"/>)");
    SymbolImageProvider second(map(), icons.path(), cache);
    EXPECT_EQ(ask(second, "dot/3366cc", {40, 40}), drawn);
    EXPECT_EQ(ask(first, "dot/3366cc", {40, 40}), drawn);
    // Anything that draws differently is drawn anew, here from the changed file.
    for (const auto& [id, pixels] :
         {std::pair{"dot/3366cc", QSize(80, 80)}, std::pair{"dot/ff0000", QSize(40, 40)},
          std::pair{"dot/3366cc/700", QSize(40, 40)}}) {
        SymbolImageCache other;
        SymbolImageProvider changed(map(), icons.path(), other);
        EXPECT_EQ(ask(second, id, pixels), ask(changed, id, pixels)) << id;
    }
    EXPECT_NE(ask(fresh, "dot/3366cc", {40, 40}).pixel(20, 10), 0u) << "the first file's circle";
    SymbolImageCache emptyCache;
    SymbolImageProvider redrawn(map(), icons.path(), emptyCache);
    EXPECT_NE(ask(redrawn, "dot/3366cc", {40, 40}), drawn);
}

}  // namespace
}  // namespace korvane::ui
