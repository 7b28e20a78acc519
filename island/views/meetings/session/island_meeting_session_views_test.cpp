// The view models of the meeting session panel's header and Setup tab: what QML reads of them
// and what their invokables reach, over a real meetings coordinator and session store; and the
// shown panel's status message, the island's warning line under the tab bar.

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/meetings/attendee_chips_field_model.h"
#include "core/testing/icu_defaults.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "island/views/meetings/session/island_meeting_session_header_model.h"
#include "island/views/meetings/session/island_meeting_session_panel_model.h"
#include "island/views/meetings/session/island_meeting_setup_tab_model.h"
#include "meetings/page/island_meetings_navigation.h"
#include "settings/dictation/translation_language.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class IslandMeetingSessionViewsTest : public testing::AssistantCoordinatorFixture {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    IslandMeetingSessionViewsTest() : meetings(make(AssistantCoordinatorKind::meetings)) {
        meetings->switchMode(AssistantMode::meetingNotes);
    }

    IslandMeetingSetupTabInputs setupInputs() {
        return {.coordinator = *meetings,
                .settings = settings,
                .openSettingsAt = {},
                .loadLanguages = {}};
    }

    testing::ScopedIcuDefaults icu{"en_US", "UTC"};
    std::unique_ptr<AssistantCoordinator> meetings;
    Observable<std::optional<AssistantLabelTarget>> labelPickerTarget;
};

TEST_F(IslandMeetingSessionViewsTest, TheHeaderModelRedrawsAndRenamesThroughTheStore) {
    AssistantSessionRecord stored{
        .id = Uuid::random(), .startedAt = mainQueue.now(), .endedAt = mainQueue.now()};
    stored.mode = AssistantMode::meetingNotes;
    stored.lines.push_back(
        {AssistantSessionLine::Kind::them, "Hi", stored.startedAt, std::nullopt});
    ASSERT_TRUE(sessions->upsert(stored));
    meetings->openSession(stored);
    IslandMeetingSessionHeaderModel model({.coordinator = *meetings,
                                           .sessions = *sessions,
                                           .settings = settings,
                                           .mainQueue = mainQueue,
                                           .labelPickerTarget = labelPickerTarget,
                                           .recordings = std::nullopt});
    EXPECT_EQ(model.title(), "Untitled meeting");
    EXPECT_EQ(model.icon(), "list.clipboard");
    EXPECT_FALSE(model.hasStepper());

    QSignalSpy viewChanged(&model, &IslandMeetingSessionHeaderModel::viewChanged);
    QSignalSpy renameChanged(&model, &IslandMeetingSessionHeaderModel::renameChanged);
    meetings->sessionLabels.set({"Acme"});
    EXPECT_GE(viewChanged.count(), 1);
    ASSERT_EQ(model.labelChips().size(), 1);
    const auto label = model.labelChips()[0];
    EXPECT_EQ(label.name, "Acme");
    EXPECT_TRUE(label.color.isValid()) << "the label's dot takes its palette colour";

    model.beginRename();
    EXPECT_TRUE(model.renaming());
    EXPECT_GE(renameChanged.count(), 1);
    model.setName("Kickoff");
    model.commitRename();
    EXPECT_FALSE(model.renaming());
    EXPECT_EQ(sessions->session(stored.id)->title, "Kickoff");
    EXPECT_EQ(model.title(), "Kickoff");
}

TEST_F(IslandMeetingSessionViewsTest, TheAttendeeFieldTurnsFinishedNamesIntoParticipants) {
    IslandMeetingSetupTabModel model(setupInputs());
    AttendeeChipsFieldModel field;
    field.setNames(model.guestNames());
    QSignalSpy shown(model.guestNames(), &AttendeeNames::namesChanged);
    field.draftEdited("Ann, Bo");
    EXPECT_EQ(field.draft(), " Bo") << "the unfinished rest stays typed";
    EXPECT_EQ(model.guests(), QStringList{"Ann"});
    EXPECT_EQ(model.guestNames()->names(), QStringList{"Ann"});
    EXPECT_GE(shown.count(), 1) << "the field's chips follow the participants";
    field.draftEdited("ann; Cleo");
    field.commitDraft();
    EXPECT_EQ(model.guests(), (QStringList{"Ann", "Cleo"})) << "a name already there is not added";
    field.removeChip(0);
    field.removeChip(5);
    EXPECT_EQ(model.guests(), QStringList{"Cleo"});
    EXPECT_EQ(meetings->currentConversation().calendarAttendeesRemoved,
              (std::set<std::string>{"ann"}));
}

TEST_F(IslandMeetingSessionViewsTest, TheSetupModelNamesTheStateAndMapsChipsToOutputs) {
    IslandMeetingSetupTabModel model(setupInputs());
    EXPECT_EQ(model.badgeText(), "My Defaults");
    ASSERT_EQ(model.outputs().size(), 4);
    EXPECT_EQ(model.outputs()[3].title, "Chapters");
    model.chooseOutput(3);
    model.chooseOutput(4);  // no such chip
    EXPECT_EQ(meetings->meetingSetup.get()->output, AssistantMeetingOutput::chapters);
    EXPECT_EQ(model.badgeText(), "This Meeting");
    EXPECT_TRUE(model.outputs()[3].marked);

    // The same text again stores nothing, so a field's echo never edits the setup.
    model.setRole("PM");
    int published = 0;
    const Subscription watch = meetings->meetingSetup.subscribe([&](const auto&) { ++published; });
    model.setRole("PM");
    EXPECT_EQ(published, 0);
}

TEST_F(IslandMeetingSessionViewsTest, QmlReadsThePickersRowsAndChoosesByTheirKeys) {
    IslandMeetingSetupTabInputs inputs = setupInputs();
    inputs.loadLanguages = [](const std::string&,
                              std::function<void(std::vector<TranslationLanguage>)> done) {
        done({TranslationLanguage{"en"}, TranslationLanguage{"fr"}});
    };
    IslandMeetingSetupTabModel model(std::move(inputs));
    model.appear();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("setup"), &model);
    const auto evaluate = [&engine](const char* script) {
        QQmlExpression expression(engine.rootContext(), nullptr, QString::fromUtf8(script));
        const QVariant value = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << expression.error().toString().toStdString();
        return value.toString();
    };

    // Each list counts its rows and reads their fields by name.
    EXPECT_EQ(evaluate("[setup.outputs.length, setup.outputs[3].title, "
                       "setup.languageRows.length, setup.languageRows[1].key, "
                       "setup.languageRows[1].marked, setup.modelRows.length].join('|')"),
              QStringLiteral("4|Chapters|2|fr|false|1"));
    ASSERT_EQ(model.languageRows().size(), 2);
    EXPECT_EQ(model.languageRows()[1].title,
              QString::fromStdString(TranslationLanguage{"fr"}.label()));
    ASSERT_EQ(model.modelRows().size(), 1) << "the built-in model alone";
    EXPECT_FALSE(model.modelRows()[0].title.isEmpty());

    // A row's key, handed back as QML reads it, chooses that row.
    evaluate("setup.chooseLanguage(setup.languageRows[1].key)");
    EXPECT_EQ(evaluate("[setup.languageRows[0].marked, setup.languageRows[1].marked].join('|')"),
              QStringLiteral("false|true"));
    settings.assistantMeetingEngineID.set("remote:gone");
    evaluate("setup.chooseModel(setup.modelRows[0].key)");
    EXPECT_EQ(settings.assistantMeetingEngineID.get(), model.modelRows()[0].key.toStdString());
    EXPECT_TRUE(model.modelRows()[0].marked);
}

// The panel over the coordinator's conversation, shown at its own size; the coordinator's status
// message stands under the tab bar as the island's warning line.
TEST_F(IslandMeetingSessionViewsTest, TheStatusMessageIsAWarningOfAtMostTwoLines) {
    IslandMeetingsNavigation navigation;
    IslandMeetingSessionPanelModel model(
        {.coordinator = *meetings, .settings = settings}, navigation,
        IslandMeetingSessionHost{.sessions = *sessions, .mainQueue = mainQueue});
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Island/IslandMeetingSessionView.qml", {460, 520},
                             {{"viewModel", QVariant::fromValue(&model)}}),
              "");
    scene.root->setSize({460, 520});
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    using korvane::testing::placeIn;
    using korvane::testing::valueOf;
    const auto warning = [&] {
        return korvane::testing::shownItem(scene.root.get(), "IslandWarning_");
    };
    const auto part = [&](const char* type) {
        QQuickItem* line = warning();
        return line ? korvane::testing::shownItem(line, type) : nullptr;
    };
    const auto say = [&](const std::string& message) {
        meetings->statusMessage.set(message);
        // The column lays its rows out before the next frame.
        for (QQuickItem* item : scene.root->findChildren<QQuickItem*>())
            item->ensurePolished();
    };
    const std::string refusal =
        "The screen can't be captured while the on-device model answers. Choose another engine in "
        "Setup to add pictures of the screen, or go on with the transcript alone; nothing that was "
        "said is lost, and the write-up can be asked for again once the engine has answered.";
    QQuickItem* tabBar = korvane::testing::shownItem(scene.root.get(), "IslandMeetingTabBar_");
    korvane::testing::expectItemValues({
        {"without a message there is none", [&] { return warning() != nullptr; }, false},
        {"a message shows under the tab bar, 8 below it",
         [&] {
             say("Couldn't start the recording.");
             return placeIn(warning(), scene.root.get()).top() -
                    placeIn(tabBar, scene.root.get()).bottom();
         },
         8},
        {"as it was given", [&] { return valueOf(part("QQuickText"), "text"); },
         "Couldn't start the recording."},
        {"at 11 points",
         [&] { return valueOf(part("QQuickText"), "font").value<QFont>().pixelSize(); }, 11},
        {"in white at 60 %", [&] { return valueOf(part("QQuickText"), "color"); },
         QColor::fromRgbF(1, 1, 1, 0.6f)},
        {"behind a triangle of 10", [&] { return valueOf(part("SymbolIcon_"), "size"); }, 10},
        {"a long message takes two lines, no more",
         [&] {
             say(refusal);
             return valueOf(part("QQuickText"), "lineCount");
         },
         2},
        {"the warning as tall as those",
         [&] {
             QQuickItem* text = part("QQuickText");
             return text ? warning()->height() - text->height() : -1;
         },
         0},
    });
}

}  // namespace
}  // namespace korvane
