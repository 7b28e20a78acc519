#include "ui/text/program_font.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "ui/testing/test_application.h"

namespace korvane::ui {
namespace {

TEST(ProgramFontTest, TheInterfaceLanguagesCjkFaceComesFirst) {
    struct Case {
        const char* language;
        const char* first;
    };
    const Case cases[] = {
        {"en-US", "Noto Sans CJK JP"},   {"ja", "Noto Sans CJK JP"},
        {"ko_KR", "Noto Sans CJK KR"},   {"zh", "Noto Sans CJK SC"},
        {"zh-Hans", "Noto Sans CJK SC"}, {"zh-Hant", "Noto Sans CJK TC"},
        {"zh_TW", "Noto Sans CJK TC"},   {"zh-HK", "Noto Sans CJK HK"},
        {"kok", "Noto Sans CJK JP"},
    };
    for (const Case& c : cases) {
        QStringList families = fallbackFontFamilies(c.language);
        ASSERT_EQ(families.size(), 6) << c.language;
        EXPECT_EQ(families.front(), QLatin1String(c.first)) << c.language;
        EXPECT_EQ(families.removeDuplicates(), 0) << c.language;
        EXPECT_EQ(families.back(), QLatin1String("Noto Color Emoji")) << c.language;
    }
}

struct GlyphRunFace {
    QString family;
    int weight;
    bool drawn;  // every glyph is a real one, not the box of a missing glyph
};

// The faces `text` is set in with `font`, run by run.
std::vector<GlyphRunFace> runsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<GlyphRunFace> runs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        runs.push_back(
            {run.rawFont().familyName(), run.rawFont().weight(),
             std::none_of(glyphs.begin(), glyphs.end(), [](quint32 glyph) { return glyph == 0; })});
    }
    return runs;
}

// Chinese, Japanese and Korean text is set in the Noto Sans CJK face of the interface language
// (Han characters are written differently in each), at the text's own weight, beside Noto Sans,
// in the program's font and in monospaced text.
TEST(ProgramFontTest, CjkTextIsSetInTheInterfaceLanguagesNotoSansCjkFace) {
    ui::testing::testApplication();
    const QFont original = QGuiApplication::font();
    struct Case {
        const char* language;
        bool monospaced;
        QString text;
        const char* latinFamily;
        const char* cjkFamily;
    };
    const Case cases[] = {
        {"en-US", false, QStringLiteral("Japanese \u2014 \u65E5\u672C\u8A9E"), "Noto Sans",
         "Noto Sans CJK JP"},
        {"zh-Hans", false, QStringLiteral("Chinese \u4E2D\u6587"), "Noto Sans", "Noto Sans CJK SC"},
        {"zh-Hant", false, QStringLiteral("Chinese \u4E2D\u6587"), "Noto Sans", "Noto Sans CJK TC"},
        {"ko", false, QStringLiteral("Korean \uD55C\uAD6D\uC5B4 \u97D3\u570B"), "Noto Sans",
         "Noto Sans CJK KR"},
        {"zh-Hans", true, QStringLiteral("label = \u4E2D\u6587"), "JetBrains Mono",
         "Noto Sans CJK SC"},
    };
    // Qt keeps the faces it chose for a font for the life of the process: each case asks at a
    // size of its own, so that it does not reuse the choice of an earlier case.
    int pixelSize = 12;
    for (const Case& c : cases) {
        installProgramFont(c.language);
        QFont font =
            c.monospaced ? QFont(QStringLiteral("JetBrains Mono")) : QGuiApplication::font();
        font.setPixelSize(++pixelSize);
        const std::vector<GlyphRunFace> runs = runsOf(c.text, font);
        ASSERT_GE(runs.size(), 2u) << c.language;
        bool cjk = false;
        for (const GlyphRunFace& run : runs) {
            const std::string face = run.family.toStdString();
            EXPECT_TRUE(run.drawn) << c.language << ": a missing glyph in " << face;
            if (run.family == QLatin1String(c.latinFamily))
                continue;
            EXPECT_EQ(face, c.cjkFamily) << c.language << " " << c.text.toStdString();
            EXPECT_EQ(run.weight, QFont::Normal) << c.language;
            cjk = true;
        }
        EXPECT_TRUE(cjk) << c.language;
    }
    QGuiApplication::setFont(original);
}

}  // namespace
}  // namespace korvane::ui
