#include "assistant/views/panel/assistant_panel_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegion>

#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/labels/assistant_label_picker_model.h"
#include "assistant/views/sidebar/assistant_session_sidebar_model.h"
#include "assistant/views/sidebar/assistant_session_sidebar_rows.h"
#include "platform/windows/window_drawn_shape.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

struct PanelViewModelTest : testing::AssistantCoordinatorFixture {
    PanelViewModelTest() : coordinator(make(AssistantCoordinatorKind::panel)) {
        ui::testing::testApplication();
    }

    std::unique_ptr<AssistantPanelViewModel> makeModel() {
        return std::make_unique<AssistantPanelViewModel>(
            AssistantPanelInputs{*coordinator, settings, [] {}, [] { return std::nullopt; }},
            *sessions, nullptr);
    }

    // A saved live-answers session filed under `labels`.
    Uuid save(std::vector<std::string> labels, const char* title) {
        AssistantSessionRecord saved = record("2026-12-01T10:00:00Z");
        saved.title = title;
        saved.mode = AssistantMode::liveAnswers;
        if (!labels.empty())
            saved.labels = std::move(labels);
        sessions->upsert(saved);
        return saved.id;
    }

    std::unique_ptr<AssistantCoordinator> coordinator;
};

QStringList titles(const AssistantSessionSidebarModel& sidebar) {
    QStringList list;
    for (const AssistantSessionSidebarRows::Row& row : sidebar.rows()->shown())
        if (!row.isDay)
            list.append(row.title);
    return list;
}

TEST_F(PanelViewModelTest, ColumnWidthsFollowTheMeasuredRowAndTheDividersWriteTheSettings) {
    settings.assistantSidebarVisible.set(true);
    auto model = makeModel();
    model->setColumnsWidth(1400);
    EXPECT_EQ(model->sidebarWidth(), 250);
    EXPECT_EQ(model->contentWidth(), 1142);
    EXPECT_EQ(model->transcriptWidth(), 280);
    model->dragSidebar(30);
    EXPECT_EQ(settings.assistantSidebarWidth.get(), 280);
    model->dragTranscript(-101);
    EXPECT_TRUE(settings.assistantTranscriptCollapsed.get());
    EXPECT_EQ(model->transcriptWidth(), 0);
    model->hideSidebar();
    EXPECT_FALSE(model->sidebarVisible());
    EXPECT_EQ(model->contentWidth(), 1400);
}

TEST_F(PanelViewModelTest, ThePanelWidthIsWrittenInWholePoints) {
    auto model = makeModel();
    EXPECT_EQ(model->panelWidth(), 780);
    model->setMeasuredWidth(803.4);
    EXPECT_EQ(model->state().panelWidth.get(), 803);
    model->setMeasuredWidth(803.5);
    EXPECT_EQ(model->state().panelWidth.get(), 804);
}

TEST_F(PanelViewModelTest, TheSidebarListsTheSessionsOfTheFilterAndOpensThePickerForThem) {
    const Uuid acme = save({"Acme"}, "Acme onboarding");
    const Uuid other = save({}, "Weekly sync");
    auto model = makeModel();
    AssistantSessionSidebarModel& sidebar = *model->sidebar();
    EXPECT_EQ(titles(sidebar).size(), 2);
    model->state().labelFilter.set(AssistantLabelFilter::named("acme"));
    EXPECT_EQ(titles(sidebar), QStringList{"Acme onboarding"});
    model->state().labelFilter.set(AssistantLabelFilter::unlabeled());
    EXPECT_EQ(titles(sidebar), QStringList{"Weekly sync"});

    sidebar.editLabels(QString::fromStdString(other.toString()));
    EXPECT_EQ(model->state().labelPickerTarget.get(), AssistantLabelTarget::session(other));
    ASSERT_NE(model->labelPicker(), nullptr);
    EXPECT_FALSE(model->sidebarAcceptsShortcuts());

    model->state().labelFilter.set(AssistantLabelFilter::all());
    sidebar.click(QString::fromStdString(acme.toString()), false, true);
    sidebar.click(QString::fromStdString(other.toString()), false, true);
    sidebar.editLabelsForSelection();
    const auto target = model->state().labelPickerTarget.get();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->kind, AssistantLabelTarget::Kind::sessions);
    EXPECT_EQ(std::set<Uuid>(target->ids.begin(), target->ids.end()),
              (std::set<Uuid>{acme, other}));
}

TEST_F(PanelViewModelTest, ThePickerShowsOnlyInTheFullLayoutAndATapBesideItClosesIt) {
    auto model = makeModel();
    model->state().openCard.set(AssistantPanelCard::model);
    model->state().labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    ASSERT_NE(model->labelPicker(), nullptr);
    EXPECT_EQ(model->state().openCard.get(), std::nullopt);
    model->closeLabelPicker();
    EXPECT_EQ(model->labelPicker(), nullptr);
    EXPECT_EQ(model->state().labelPickerTarget.get(), std::nullopt);
    EXPECT_TRUE(model->sidebarAcceptsShortcuts());

    // Set while compact, the target shows nothing; leaving compact clears it.
    settings.assistantCompactMode.set(true);
    model->state().labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    EXPECT_EQ(model->labelPicker(), nullptr);
    settings.assistantCompactMode.set(false);
    EXPECT_EQ(model->state().labelPickerTarget.get(), std::nullopt);
    EXPECT_EQ(model->labelPicker(), nullptr);

    // The picker's own close goes through the same road, its card dropped after the signal.
    model->state().labelPickerTarget.set(AssistantLabelTarget::liveConversation());
    QPointer<AssistantLabelPickerModel> picker = model->labelPicker();
    picker->close();
    EXPECT_EQ(model->state().labelPickerTarget.get(), std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
}

// The panel keeps its rounded outline on its window, which the desktop cuts the window to where
// no compositor blends it, following the panel as it is resized: its transparent corners showed
// black around the panel.
TEST_F(PanelViewModelTest, ThePanelsWindowTakesItsRoundedOutline) {
    auto model = makeModel();
    korvane::testing::QmlScene scene;
    ASSERT_EQ(scene.load("import Korvane.Assistant\nAssistantPanelView {}", QSize(780, 492),
                         {{"viewModel", QVariant::fromValue(model.get())}}),
              "");
    const auto outline = [&] {
        return scene.window.property(platform::kWindowDrawnShapeProperty).value<QRegion>();
    };
    const auto holdsTheCornersBeside = [&](int width, int height) {
        const QRegion shape = outline();
        return !shape.contains(QPoint(1, 1)) && !shape.contains(QPoint(width - 2, height - 2)) &&
               shape.contains(QPoint(width / 2, 1)) && shape.contains(QPoint(1, height / 2)) &&
               shape.boundingRect() == QRect(0, 0, width, height);
    };
    scene.root->setSize({780, 492});
    EXPECT_TRUE(holdsTheCornersBeside(780, 492))
        << "the window's outline spans " << outline().boundingRect().width() << " by "
        << outline().boundingRect().height() << " and holds its corners";
    scene.root->setSize({900, 560});
    EXPECT_TRUE(holdsTheCornersBeside(900, 560)) << "the outline did not follow the panel";
}

}  // namespace
}  // namespace korvane
