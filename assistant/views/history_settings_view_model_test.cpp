#include <gtest/gtest.h>

#include <QSignalSpy>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "assistant/assistant_session_store.h"
#include "assistant/saved_session_row_texts.h"
#include "assistant/testing/session_store_fixture.h"
#include "assistant/views/assistant_label_palette.h"
#include "assistant/views/saved_session_row_item.h"
#include "assistant/views/session_retention_section_model.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using R = AssistantSessionRetention;

const SessionTextPlace kHistoryPlace{"en_US", "America/New_York"};

struct HistorySettingsTest : testing::SessionStoreFixture {
    HistorySettingsTest() { ui::testing::testApplication(); }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(HistorySettingsTest, ThePickerShowsTheStoredValueWhileItsQuestionIsUp) {
    settings.assistantSessionRetention.set(R::forever);
    AssistantSessionRecord old = record("2025-01-01T09:00:00Z");
    writeArchive({old});
    auto store = open(&settings);
    store->startRetention();
    SessionRetentionSectionModel section(settings, *store, {}, mainQueue);
    QSignalSpy changed(&section, &SessionRetentionSectionModel::changed);

    EXPECT_EQ(section.choices(), (QStringList{"30 Days", "90 Days", "1 Year", "Forever"}));
    EXPECT_EQ(section.currentIndex(), 3);
    section.choose(1);
    EXPECT_TRUE(section.asking());
    EXPECT_EQ(section.currentIndex(), 3);
    EXPECT_EQ(changed.count(), 1);
    section.dismiss();
    EXPECT_FALSE(section.asking());
    EXPECT_EQ(store->sessions.get().size(), 1u);

    section.choose(1);
    section.applyPending();
    EXPECT_EQ(section.currentIndex(), 1);
    EXPECT_TRUE(store->sessions.get().empty());

    section.choose(9);  // no such choice
    EXPECT_EQ(section.currentIndex(), 1);
    section.setHistoryEnabled(false);
    EXPECT_FALSE(settings.assistantSessionHistoryEnabled.get());
}

TEST_F(HistorySettingsTest, ARowEscapesSessionTextBeforeMarkingTheSearch) {
    AssistantSessionRecord r = record("2026-05-20T09:00:00Z", 0, 0);
    r.title = "<b>Pricing</b> & co";
    r.lines = {
        {AssistantSessionLine::Kind::them, "a <i>pricing</i> question", r.startedAt, std::nullopt},
        {AssistantSessionLine::Kind::you, "", r.startedAt, std::nullopt}};
    const QVariantMap collapsed = savedSessionRowItem(r, "pricing", false, settings, kHistoryPlace);
    const QString title = collapsed.value("title").toString();
    EXPECT_FALSE(title.contains("<b>Pricing")) << title.toStdString();
    EXPECT_TRUE(title.contains("&lt;b&gt;")) << title.toStdString();
    EXPECT_TRUE(title.contains("&amp; co")) << title.toStdString();
    EXPECT_EQ(collapsed.value("excerpt").toString(), "") << "the title already shows the match";
    EXPECT_TRUE(collapsed.value("lines").toList().isEmpty()) << "collapsed builds no lines";
    EXPECT_EQ(collapsed.value("expandHelp").toString(), "Show the conversation");

    r.title = "Call";
    const QVariantMap expanded = savedSessionRowItem(r, "pricing", true, settings, kHistoryPlace);
    EXPECT_EQ(expanded.value("expandHelp").toString(), "Hide the conversation");
    EXPECT_EQ(expanded.value("expandSymbol").toString(), "chevron.up");
    const QString excerpt = expanded.value("excerpt").toString();
    EXPECT_TRUE(excerpt.contains("&lt;i&gt;")) << excerpt.toStdString();
    const QVariantList lines = expanded.value("lines").toList();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toMap().value("tag").toString(), "Them");
    EXPECT_FALSE(lines[0].toMap().value("accent").toBool());
    EXPECT_TRUE(lines[0].toMap().value("text").toString().contains("&lt;i&gt;"));
    EXPECT_EQ(lines[1].toMap().value("text").toString(), "") << "an empty line shows its tag only";

    const QVariantMap plain = savedSessionRowItem(r, "", true, settings, kHistoryPlace);
    EXPECT_EQ(plain.value("excerpt").toString(), "");
}

TEST_F(HistorySettingsTest, LabelChipsTakeTheColourOfTheirModeAndNoModeCountsAsAssist) {
    AssistantSessionRecord r = record("2026-05-20T09:00:00Z");
    r.labels = std::vector<std::string>{"Daily", "Acme", "Q3"};
    setLabelColor(settings, "Daily", AssistantMode::liveAnswers, 5);
    setLabelColor(settings, "Daily", AssistantMode::chat, 2);
    const auto chipColours = [&] {
        QList<QColor> colours;
        for (const QVariant& chip :
             savedSessionRowItem(r, "", false, settings, kHistoryPlace).value("labels").toList())
            colours.append(chip.toMap().value("color").value<QColor>());
        return colours;
    };
    ASSERT_EQ(chipColours().size(), 3);
    EXPECT_EQ(chipColours()[0], AssistantLabelPalette::colorAt(5, false)) << "no mode: Assist";
    r.mode = AssistantMode::chat;
    EXPECT_EQ(chipColours()[0], AssistantLabelPalette::colorAt(2, false));
    EXPECT_EQ(chipColours()[1], AssistantLabelPalette::colorAt(
                                    labelColorIndex(settings, "Acme", AssistantMode::chat), false));
}

}  // namespace
}  // namespace korvane
