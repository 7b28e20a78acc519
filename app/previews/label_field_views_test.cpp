// Every field that edits a series label holds what a label keeps, 32 characters, wherever it
// stands: the series of new meetings in the AI Assistant pane and on a meeting's Setup tab in the
// island, and a template's label. Each view is loaded as the program draws it over the sims, and
// 40 MB pasted into the field leaves a label and the field's refusal; the island's and the pane's
// fields had taken 32,767 characters.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>

#include "app/testing/registered_view_test.h"
#include "settings/assistant/assistant_label.h"
#include "ui/testing/accessible_item.h"
#include "ui/text/text_bound.h"

namespace korvane::app {
namespace {

using LabelFieldViewsTest = RegisteredViewTest;

TEST_F(LabelFieldViewsTest, EveryFieldOfALabelHoldsALabel) {
    const QString line = QStringLiteral("The quick brown fox jumps over the lazy dog 0123\n");
    QGuiApplication::clipboard()->setText(line.repeated(40'000'000 / line.size()));
    const struct {
        const char* view;
        const char* field;
    } fields[] = {
        {.view = "AssistantSettingsView-ready", .field = "Recurring Series"},
        {.view = "IslandMeetingSetupTab", .field = "Recurring Series"},
        {.view = "AssistantTemplateEditor", .field = "Label"},
    };
    for (const auto& [view, name] : fields) {
        const auto loaded = load(view);
        ASSERT_TRUE(loaded);
        QQuickItem* field = korvane::testing::namedItem(loaded->window().contentItem(), name);
        ASSERT_NE(field, nullptr) << view << " shows no field \"" << name << "\"";
        // The paste takes the place of what the field shows.
        QMetaObject::invokeMethod(field, "selectAll");
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(field, &paste);
        EXPECT_EQ(field->property("text").toString(), line.left(kLongestAssistantLabel))
            << view << ": " << name;
        auto* bound =
            qobject_cast<TextBound*>(qmlAttachedPropertiesObject<TextBound>(field, false));
        ASSERT_NE(bound, nullptr);
        EXPECT_TRUE(bound->refused()) << view << ": " << name << " did not say it cut the paste";
        EXPECT_EQ(bound->refusal().toStdString(), "This field holds at most 32 characters.")
            << view << ": " << name;
    }
}

}  // namespace
}  // namespace korvane::app
