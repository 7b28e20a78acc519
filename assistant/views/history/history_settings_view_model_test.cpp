#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QSignalSpy>
#include <chrono>

#include "assistant/history/saved_session_export.h"
#include "assistant/history/saved_session_row_texts.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"
#include "assistant/views/history/saved_session_list_model.h"
#include "assistant/views/history/saved_session_row_item.h"
#include "assistant/views/history/session_retention_section_model.h"
#include "assistant/views/labels/assistant_label_palette.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"
#include "ui/keyed_list_model.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using R = AssistantSessionRetention;

const SessionTextPlace kHistoryPlace{"en_US", "America/New_York"};

struct HistorySettingsTest : testing::SessionStoreFixture {
    HistorySettingsTest() { ui::testing::testApplication(); }

    // `count` sessions an hour apart, the newest first, titled "Session 0", "Session 1", ...
    std::unique_ptr<AssistantSessionStore> storeWith(std::size_t count) {
        std::vector<AssistantSessionRecord> records;
        for (std::size_t i = 0; i < count; ++i) {
            AssistantSessionRecord r = record("2026-05-20T09:00:00Z");
            r.startedAt -= std::chrono::hours(i);
            r.title = "Session " + std::to_string(i);
            records.push_back(std::move(r));
        }
        writeArchive(records);
        return open(&settings);
    }
    std::unique_ptr<SavedSessionListModel> listOver(AssistantSessionStore& store,
                                                    std::set<Uuid> recording = {}) {
        return std::make_unique<SavedSessionListModel>(SavedSessionListModel::Environment{
            .settings = settings,
            .store = store,
            .fileChooser = chooser,
            .deletion = {.recordingSessionIDs = [recording] { return recording; },
                         .sessionDeleted = [this](Uuid id) { told.push_back(id); }},
            .place = kHistoryPlace,
        });
    }
    // The rows' titles without the markup of their rich text.
    static QStringList titles(const SavedSessionListModel& list) {
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        QStringList shown;
        for (const SavedSessionRow& row : list.rows())
            shown.append(QString(row.title).remove(tags));
        return shown;
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::FileChooserSim chooser;
    std::vector<Uuid> told;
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
    const SavedSessionRow collapsed =
        savedSessionRowItem(r, "pricing", false, settings, kHistoryPlace);
    const QString title = collapsed.title;
    EXPECT_FALSE(title.contains("<b>Pricing")) << title.toStdString();
    EXPECT_TRUE(title.contains("&lt;b&gt;")) << title.toStdString();
    EXPECT_TRUE(title.contains("&amp; co")) << title.toStdString();
    EXPECT_EQ(collapsed.excerpt, "") << "the title already shows the match";
    EXPECT_TRUE(collapsed.lines.isEmpty()) << "collapsed builds no lines";
    EXPECT_EQ(collapsed.expandHelp, "Show the Conversation");

    r.title = "Call";
    const SavedSessionRow expanded =
        savedSessionRowItem(r, "pricing", true, settings, kHistoryPlace);
    EXPECT_EQ(expanded.expandHelp, "Hide the Conversation");
    EXPECT_EQ(expanded.expandSymbol, "chevron.up");
    const QString excerpt = expanded.excerpt;
    EXPECT_TRUE(excerpt.contains("&lt;i&gt;")) << excerpt.toStdString();
    const QList<SavedSessionLine> lines = expanded.lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].tag, "Them");
    EXPECT_FALSE(lines[0].accent);
    EXPECT_TRUE(lines[0].text.contains("&lt;i&gt;"));
    EXPECT_EQ(lines[1].text, "") << "an empty line shows its tag only";

    const SavedSessionRow plain = savedSessionRowItem(r, "", true, settings, kHistoryPlace);
    EXPECT_EQ(plain.excerpt, "");
}

TEST_F(HistorySettingsTest, LabelChipsTakeTheColourOfTheirModeAndNoModeCountsAsAssist) {
    AssistantSessionRecord r = record("2026-05-20T09:00:00Z");
    r.labels = std::vector<std::string>{"Daily", "Acme", "Q3"};
    setLabelColor(settings, "Daily", AssistantMode::liveAnswers, 5);
    setLabelColor(settings, "Daily", AssistantMode::chat, 2);
    const auto chipColours = [&] {
        QList<QColor> colours;
        for (const SavedSessionLabelChip& chip :
             savedSessionRowItem(r, "", false, settings, kHistoryPlace).labels)
            colours.append(chip.color);
        return colours;
    };
    ASSERT_EQ(chipColours().size(), 3);
    EXPECT_EQ(chipColours()[0], AssistantLabelPalette::colorAt(5, false)) << "no mode: Assist";
    r.mode = AssistantMode::chat;
    EXPECT_EQ(chipColours()[0], AssistantLabelPalette::colorAt(2, false));
    EXPECT_EQ(chipColours()[1], AssistantLabelPalette::colorAt(
                                    labelColorIndex(settings, "Acme", AssistantMode::chat), false));
}

TEST_F(HistorySettingsTest, PagesOfTwentyFiveWithAPagerAndAQueryGoesBackToTheFirst) {
    auto store = storeWith(26);
    auto list = listOver(*store);
    EXPECT_EQ(list->rows().size(), 25);
    EXPECT_TRUE(list->showsPager());
    EXPECT_EQ(list->pagerText(), "1\u201325 of 26");
    EXPECT_FALSE(list->canGoBack());
    list->nextPage();
    EXPECT_EQ(titles(*list), QStringList{"Session 25"});
    EXPECT_EQ(list->pagerText(), "26\u201326 of 26");
    EXPECT_FALSE(list->canGoForward());

    list->setQuery("Session 2");
    EXPECT_EQ(list->requestedPage(), 0u);
    EXPECT_EQ(list->rows().size(), 7) << "2 and 20 to 25";
    EXPECT_FALSE(list->showsPager());

    list->setQuery("   ");
    EXPECT_EQ(list->rows().size(), 25) << "spaces only count as no query";
    EXPECT_EQ(list->emptyState(), SavedSessionListModel::EmptyState::None);
}

TEST_F(HistorySettingsTest, NoResultsQuotesTheQueryAsTypedEvenWithPlaceholders) {
    auto store = storeWith(2);
    auto list = listOver(*store);
    list->setQuery(" %1 {} ");
    EXPECT_EQ(list->emptyState(), SavedSessionListModel::EmptyState::NoResults);
    EXPECT_EQ(list->noResultsDetail(), "No sessions match \u201c %1 {} \u201d.");
    EXPECT_TRUE(list->rows().isEmpty());

    auto empty = storeWith(0);
    auto none = listOver(*empty);
    EXPECT_EQ(none->emptyState(), SavedSessionListModel::EmptyState::NoSessions);
    EXPECT_FALSE(none->hasSessions());
    EXPECT_FALSE(none->showsPager());
}

TEST_F(HistorySettingsTest, DeletingTheLastRowOfTheLastPageShowsThePageBefore) {
    auto store = storeWith(26);
    auto list = listOver(*store);
    list->toggleExpanded(list->rows()[0].id);
    EXPECT_TRUE(list->rows()[0].expanded);
    // QML reads the rows of the model, and their lines, by name.
    ui::testing::testApplication();
    QQmlEngine engine;
    KeyedListModel* rows = list->rowModel();
    const int role = rows->roleNames().key("row");
    engine.rootContext()->setContextProperty(QStringLiteral("first"),
                                             rows->data(rows->index(0), role));
    engine.rootContext()->setContextProperty(QStringLiteral("second"),
                                             rows->data(rows->index(1), role));
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("first.expanded + '|' + first.lines.length + '|' + "
                                         "first.canDelete + '|' + second.id"));
    EXPECT_EQ(fields.evaluate().toString(), QStringLiteral("true|%1|true|%2")
                                                .arg(list->rows()[0].lines.size())
                                                .arg(list->rows()[1].id));
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();
    list->goToPage(1);
    list->deleteSession(list->rows()[0].id);
    EXPECT_EQ(list->requestedPage(), 1u) << "the page asked for is kept";
    EXPECT_EQ(list->rows().size(), 25);
    EXPECT_FALSE(list->showsPager());
    EXPECT_FALSE(list->rows()[0].expanded) << "a row built anew starts collapsed";
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(HistorySettingsTest, ARecordingSessionCannotBeDeletedAndSurvivesClearAll) {
    auto store = storeWith(3);
    const Uuid recording = store->sessions.get()[1].id;
    auto list = listOver(*store, {recording});
    EXPECT_FALSE(list->rows()[1].canDelete);
    EXPECT_TRUE(list->rows()[0].canDelete);
    list->deleteSession(list->rows()[1].id);
    EXPECT_EQ(store->sessions.get().size(), 3u);

    list->askClear();
    EXPECT_TRUE(list->confirmingClear());
    list->dismissClear();
    EXPECT_EQ(store->sessions.get().size(), 3u) << "Cancel changes nothing";
    list->askClear();
    list->clearAll();
    EXPECT_FALSE(list->confirmingClear());
    ASSERT_EQ(store->sessions.get().size(), 1u);
    EXPECT_EQ(store->sessions.get()[0].id, recording);
}

TEST_F(HistorySettingsTest, ExportAsksWhereWritesEverySessionSaysWhereAndReportsAFailure) {
    auto store = storeWith(3);
    auto list = listOver(*store);
    list->setQuery("Session 1");
    list->exportSessions();
    ASSERT_EQ(chooser.requests.size(), 1u);
    const platform::FileChooserRequest& request = chooser.requests[0];
    EXPECT_TRUE(request.saving);
    EXPECT_EQ(request.suggestedName, "Korvane Assistant Sessions.txt");
    EXPECT_EQ(request.saveExtension, "txt");

    const auto path = temp.path() / "out.txt";
    chooser.answer({});
    EXPECT_FALSE(std::filesystem::exists(path)) << "a cancelled export writes nothing";

    list->exportSessions();
    chooser.answer({path});
    EXPECT_EQ(readText(path), savedSessionExportText(store->sessions.get(), kHistoryPlace))
        << "the search plays no part";
    EXPECT_EQ(list->exportError(), "");
    EXPECT_EQ(list->exportNotice().toStdString(),
              "Exported 3 sessions to " + path.string() + ".")
        << "the pane says where the file went";

    list->exportSessions();
    chooser.answer({temp.path() / "missing" / "out.txt"});
    EXPECT_NE(list->exportError(), "");
    EXPECT_EQ(list->exportNotice(), "") << "a failed export confirms nothing";
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing"));
    list->dismissExportError();
    EXPECT_EQ(list->exportError(), "");
}

TEST_F(HistorySettingsTest, TheFootnoteFollowsTheRetentionAtOnce) {
    auto store = storeWith(1);
    auto list = listOver(*store);
    settings.assistantSessionRetention.set(R::forever);
    EXPECT_TRUE(list->footnote().startsWith("Sessions are kept until you delete them."));
    QSignalSpy changed(list.get(), &SavedSessionListModel::changed);
    settings.assistantSessionRetention.set(R::month);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(list->footnote().startsWith("Sessions are kept for as long as chosen above."));
}

}  // namespace
}  // namespace korvane
