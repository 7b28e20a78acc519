#include "ui/pictures/symbol_map.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

const std::string kIcons = KORVANE_SOURCE_DIR "/node_modules/@tabler/icons/icons/outline";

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

// Every symbol of the table names an icon that is installed.
TEST(SymbolMapTest, EveryMappedIconIsInstalled) {
    const SymbolMap map = programMap();
    EXPECT_FALSE(map.entries().empty());
    for (const auto& [symbol, icon] : map.entries()) {
        EXPECT_TRUE(std::filesystem::exists(kIcons + "/" + icon + ".svg")) << symbol;
    }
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
