// The AI Assistant pane's Session History section, as the program draws it over the sims: the
// switch, the "Keep Sessions For" picker with its question before it deletes, and the row that
// leads to History. The pane's preview keeps one session last used four months ago.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QVariant>
#include <memory>

#include "app/settings_window/assistant/assistant_settings_view_model.h"
#include "app/testing/registered_view_test.h"
#include "app/view_registry/preview_links.h"
#include "assistant/views/history/session_retention_section_model.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/shown_item.h"

namespace korvane::app {
namespace {

using korvane::testing::isOfType;
using korvane::testing::namedItem;
using korvane::testing::shownItem;
using korvane::testing::shownItems;

class AssistantSessionHistoryViewsTest : public RegisteredViewTest {
protected:
    void SetUp() override {
        RegisteredViewTest::SetUp();
        view = load("AssistantSettingsView-ready");
        ASSERT_NE(view, nullptr);
        page = qobject_cast<AssistantSettingsViewModel*>(view->viewModel());
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->retention(), nullptr);
        root = view->window().contentItem();
    }

    // The section headed "Session History".
    QQuickItem* section() const {
        return shownItem(root, "SettingsSection", [](QQuickItem* item) {
            return item->property("header").toString() == "Session History";
        });
    }
    QQuickItem* picker() const { return namedItem(section(), "Keep Sessions For"); }
    // The question's button titled `title`, while the question shows.
    QQuickItem* questionButton(const QString& title) const {
        for (QQuickItem* popup : shownItems(root, "QQuickPopupItem", [](QQuickItem* item) {
                 return item->parent() && isOfType(item->parent(), "QuestionDialog");
             }))
            if (QQuickItem* button = shownItem(popup, "PushButton", [&](QQuickItem* item) {
                    return item->property("text").toString() == title;
                }))
                return button;
        return nullptr;
    }
    static void pick(QQuickItem* picker, int index) {
        ASSERT_TRUE(QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, index)));
    }
    static void press(QQuickItem* button) {
        ASSERT_TRUE(QMetaObject::invokeMethod(button, "clicked"));
    }

    std::unique_ptr<LoadedView> view;
    AssistantSettingsViewModel* page = nullptr;
    QQuickItem* root = nullptr;
};

TEST_F(AssistantSessionHistoryViewsTest, TheSectionHoldsTheSwitchThePickerAndTheWayToHistory) {
    QQuickItem* history = section();
    ASSERT_NE(history, nullptr);
    QQuickItem* toggle = namedItem(history, "Save Assistant Sessions");
    QQuickItem* keep = picker();
    QQuickItem* note = namedItem(history, "Saved sessions can be browsed and cleared in History.");
    QQuickItem* open = shownItem(history, "PushButton", [](QQuickItem* item) {
        return item->property("text").toString() == "Open History";
    });
    ASSERT_TRUE(toggle && keep && note && open);
    const auto top = [](QQuickItem* item) { return item->mapToScene({0, 0}).y(); };
    EXPECT_LT(top(toggle), top(keep)) << "the switch comes first";
    EXPECT_LT(top(keep), top(note)) << "the picker comes before the way to History";
    EXPECT_NEAR(open->mapToScene({0, open->height() / 2}).y(),
                note->mapToScene({0, note->height() / 2}).y(), 2)
        << "Open History stands beside its sentence";
    EXPECT_EQ(keep->property("displayText").toString(), "Forever");

    auto* links = page->findChild<PreviewLinks*>();
    ASSERT_NE(links, nullptr);
    int followed = 0;
    QObject::connect(links, &PreviewLinks::followed, [&] { ++followed; });
    press(open);
    EXPECT_EQ(followed, 1) << "Open History leads to the History pane";
}

// "90 Days" would delete the old session: the picker asks first and keeps showing "Forever"
// until the answer; Cancel keeps it, Delete Sessions stores "90 Days".
TEST_F(AssistantSessionHistoryViewsTest, AShorterKeepAsksBeforeItDeletes) {
    QQuickItem* keep = picker();
    ASSERT_NE(keep, nullptr);
    const int quarter = static_cast<int>(AssistantSessionRetention::quarter);

    pick(keep, quarter);
    QQuickItem* cancel = questionButton("Cancel");
    ASSERT_NE(cancel, nullptr) << "no question before sessions are deleted";
    EXPECT_EQ(keep->property("displayText").toString(), "Forever");
    press(cancel);
    EXPECT_EQ(questionButton("Cancel"), nullptr);
    EXPECT_EQ(keep->property("displayText").toString(), "Forever");
    EXPECT_FALSE(page->retention()->asking());

    pick(keep, quarter);
    QQuickItem* remove = questionButton("Delete Sessions");
    ASSERT_NE(remove, nullptr);
    press(remove);
    EXPECT_EQ(keep->property("displayText").toString(), "90 Days");
    EXPECT_EQ(page->retention()->currentIndex(), quarter);

    // Longer than the session's age: stored at once, without a question.
    pick(keep, static_cast<int>(AssistantSessionRetention::year));
    EXPECT_EQ(questionButton("Cancel"), nullptr);
    EXPECT_EQ(keep->property("displayText").toString(), "1 Year");
}

}  // namespace
}  // namespace korvane::app
