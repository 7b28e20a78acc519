#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

#include "assistant/views/assistant_search_highlight.h"
#include "island/views/meetings/assistant_search_snippet_view_model.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using AssistantSearchSnippetSource = AssistantSearchSnippet::Source;

const QString kOpen = QStringLiteral("<span style=\"white-space:pre-wrap;\">");
const QString kMark = QStringLiteral("<span style=\"background-color:#ffff00;color:#000000;\">");
const QString kClose = QStringLiteral("</span>");

// Transcripts are plain text: markup in them is shown as written, never read as markup.
TEST(SearchHighlightTest, EscapesTheTextBeforeMarkingTheMatches) {
    struct Case {
        const char* what;
        const char* text;
        const char* term;
        QString expected;
    };
    const Case cases[] = {
        {"markup around a match", "a < b & c > d", "b",
         kOpen + "a &lt; " + kMark + "b" + kClose + " &amp; c &gt; d" + kClose},
        {"markup inside the match", "use <b> & \"quotes\"", "<B>",
         kOpen + "use " + kMark + "&lt;b&gt;" + kClose + " &amp; &quot;quotes&quot;" + kClose},
        {"an empty term marks nothing", "<i>x</i>", "", kOpen + "&lt;i&gt;x&lt;/i&gt;" + kClose},
        {"no match", "x & y", "z", kOpen + "x &amp; y" + kClose},
        {"accents and case", "Caf\u00E9 cafe", "CAFE",
         kOpen + kMark + "Caf\u00E9" + kClose + " " + kMark + "cafe" + kClose + kClose},
    };
    for (const Case& c : cases)
        EXPECT_EQ(highlightSearchMatches(c.text, c.term), c.expected) << c.what;
}

TEST(SearchHighlightTest, RangesCountUtf16CodeUnits) {
    struct Case {
        const char* what;
        const char* text;
        const char* term;
        std::vector<Utf16Range> expected;
    };
    const Case cases[] = {
        // Three emoji outside the basic plane (two units each) joined by two joiners.
        {"after a family emoji",
         "\U0001F469\u200D\U0001F469\u200D\U0001F467 Caf\u00E9 cafe",
         "cafe",
         {{9, 4}, {14, 4}}},
        {"a decomposed accent", "cafe\u0301!", "caf\u00E9", {{0, 5}}},
        {"full-width letters", "\uFF43\uFF41\uFF46\uFF45", "cafe", {{0, 4}}},
        {"after an invalid byte",
         "\xFF"
         "cafe",
         "cafe",
         {{1, 4}}},
        {"an empty term", "cafe", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf16SearchMatchRanges(c.text, c.term), c.expected) << c.what;
    EXPECT_EQ(searchableQString("\xFF"
                                "cafe"),
              QStringLiteral("\uFFFD"
                             "cafe"));
}

TEST(SearchHighlightTest, MarksTheFirst48Of60Matches) {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "budget, ";
    const QString html = highlightSearchMatches(text, "budget");
    EXPECT_EQ(html.count(kMark), 48);
    EXPECT_TRUE(html.endsWith(QStringLiteral("budget, budget, ") + kClose));
    EXPECT_EQ(utf16SearchMatchRanges(text, "budget").size(), 48u);
}

TEST(SearchSnippetViewModelTest, ShowsTheSourcesSymbolAndLabel) {
    struct Case {
        AssistantSearchSnippetSource source;
        const char* symbol;
        const char* label;
    };
    const Case cases[] = {
        {AssistantSearchSnippetSource::transcript, "text.bubble",
         "Found in the transcript: \u2026the <budget>"},
        {AssistantSearchSnippetSource::answer, "wand.and.stars",
         "Found in an answer: \u2026the <budget>"},
        {AssistantSearchSnippetSource::templateName, "doc.text",
         "Found in the template: \u2026the <budget>"},
    };
    for (const Case& c : cases) {
        AssistantSearchSnippetViewModel model({c.source, "\u2026the <budget>"},
                                              AssistantSearchQuery(" budget "), 2);
        EXPECT_EQ(model.symbol(), c.symbol);
        EXPECT_EQ(model.accessibleLabel(), QString::fromUtf8(c.label));
        EXPECT_EQ(model.lineLimit(), 2);
        EXPECT_EQ(model.markedText(),
                  kOpen + "\u2026the &lt;" + kMark + "budget" + kClose + "&gt;" + kClose);
    }
    AssistantSearchSnippetViewModel inactive({AssistantSearchSnippetSource::answer, "budget"},
                                             AssistantSearchQuery::empty(), 1);
    EXPECT_EQ(inactive.markedText(), kOpen + "budget" + kClose);
}

class SearchSnippetViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // Shows a row over a view model that lives as long as the test's scene.
    QQuickItem* show(AssistantSearchSnippet snippet, int lineLimit, QSize size) {
        models.push_back(std::make_unique<AssistantSearchSnippetViewModel>(
            std::move(snippet), AssistantSearchQuery("budget"), lineLimit));
        AssistantSearchSnippetViewModel& model = *models.back();
        const auto problem = scene.load(R"(
            import QtQuick
            import Korvane.Island
            Rectangle {
                property alias row: row
                required property AssistantSearchSnippetViewModel snippet
                color: "white"
                AssistantSearchSnippetView { id: row; width: parent.width; viewModel: snippet }
            }
        )",
                                        size, {{"snippet", QVariant::fromValue<QObject*>(&model)}});
        EXPECT_EQ(problem, "");
        if (!scene.root)
            return nullptr;
        scene.root->setSize(size);
        scene.window.show();
        return scene.item<QQuickItem>("row");
    }

    std::vector<std::unique_ptr<AssistantSearchSnippetViewModel>> models;
    testing::QmlScene scene;
};

TEST_F(SearchSnippetViewTest, DrawsTheMarkAndKeepsToItsLineLimit) {
    const std::string excerpt =
        "\u2026we said the <budget> & the plan need one more review before the budget goes to "
        "finance, and that the budget owner signs off\u2026";
    QQuickItem* row = show({AssistantSearchSnippetSource::transcript, excerpt}, 1, {220, 80});
    ASSERT_NE(row, nullptr);
    auto* frame = row->childItems().at(1);
    auto* text = frame->childItems().at(0);
    auto* probe = row->childItems().at(2);
    EXPECT_EQ(text->property("text").toString(), models.back()->markedText());
    const double lineHeight = probe->implicitHeight();
    EXPECT_GT(lineHeight, 10);
    EXPECT_GT(text->height(), 3 * lineHeight) << "the excerpt wraps to four lines";
    EXPECT_EQ(row->height(), lineHeight) << "of which one is shown";
    EXPECT_TRUE(frame->clip());

    const QImage image = scene.window.grabWindow();
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            marked += QColor(image.pixel(x, y)) == QColor(0xff, 0xff, 0x00);
    EXPECT_GT(marked, 20) << "the match is drawn on the highlight colour";
    int drawnBelow = 0;
    for (int y = static_cast<int>(lineHeight) + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawnBelow += QColor(image.pixel(x, y)) != QColor(Qt::white);
    EXPECT_EQ(drawnBelow, 0) << "the lines past the limit are not drawn";

    row = show({AssistantSearchSnippetSource::transcript, excerpt}, 3, {220, 80});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->height(), 3 * lineHeight);
}

}  // namespace
}  // namespace korvane
