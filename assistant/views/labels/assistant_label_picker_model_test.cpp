#include "assistant/views/labels/assistant_label_picker_model.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "assistant/views/labels/assistant_label_palette.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using Labels = std::vector<std::string>;
using RowState = AssistantLabelPickerModel::RowState;

class AssistantLabelPickerModelTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantLabelPickerModelTest() : panel(make(AssistantCoordinatorKind::panel)) {
        ui::testing::testApplication();
    }

    Uuid saved(Labels labels) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.startedAt = record.endedAt = mainQueue.now();
        record.mode = AssistantMode::meetingNotes;
        record.title = "Weekly sync";
        record.labels = std::move(labels);
        EXPECT_TRUE(sessions->upsert(record));
        return record.id;
    }

    std::unique_ptr<AssistantLabelPickerModel> model(AssistantLabelTarget target) {
        return std::make_unique<AssistantLabelPickerModel>(
            AssistantLabelPicker(AssistantLabelPicker::Conversation::of(*panel), *sessions,
                                 settings, std::move(target)),
            settings, *sessions, liveLabels);
    }

    static AssistantLabelPickerRow row(const AssistantLabelPickerModel& picker,
                                       const QString& name) {
        for (const AssistantLabelPickerRow& entry : picker.rows())
            if (entry.name == name)
                return entry;
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }

    std::unique_ptr<AssistantCoordinator> panel;
    Observable<std::vector<std::string>> liveLabels{{}};
};

TEST_F(AssistantLabelPickerModelTest, EachRowMarksWhetherAllSomeOrNoneOfTheSessionsCarryIt) {
    const Uuid first = saved({"Acme", "Beta"});
    const Uuid second = saved({"Acme"});
    saved({"Gamma"});
    setLabelColor(settings, "Beta", AssistantMode::meetingNotes, 5);
    const auto picker = model(AssistantLabelTarget::sessions({first, second}));

    struct Case {
        const char* name;
        RowState state;
        const char* countText;
    };
    const Case cases[] = {
        {"Acme", RowState::On, "2"},
        {"Beta", RowState::Mixed, "1"},
        {"Gamma", RowState::Off, "1"},
    };
    ASSERT_EQ(picker->rows().size(), std::size(cases));
    for (const Case& c : cases) {
        const AssistantLabelPickerRow entry = row(*picker, c.name);
        EXPECT_EQ(static_cast<RowState>(entry.state), c.state) << c.name;
        EXPECT_EQ(entry.countText, c.countText) << c.name;
    }

    EXPECT_EQ(row(*picker, "Beta").color, AssistantLabelPalette::colorAt(5, true))
        << "the colour picked for it";

    picker->toggle("Beta");
    EXPECT_EQ(static_cast<RowState>(row(*picker, "Beta").state), RowState::On)
        << "filed on both sessions";
    EXPECT_EQ(row(*picker, "Beta").countText, "2");
}

}  // namespace
}  // namespace korvane
