#include "ui/pictures/symbol_map.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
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
        for (int x = 0; x < unknown.width(); ++x) ASSERT_EQ(unknown.pixelColor(x, y).alpha(), 0);
    }
}

}  // namespace
}  // namespace korvane::ui
