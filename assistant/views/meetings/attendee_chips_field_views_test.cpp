// The attendee chips field as a user meets it, in a window of its own: a paste of names with the
// field's input focused, as the settings' Who Else Is in the Meeting is.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "assistant/views/meetings/attendee_chips_field_model.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/event_loop_watch.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"
#include "ui/text/text_bound.h"

namespace korvane {
namespace {

class AttendeeChipsFieldViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ASSERT_EQ(scene_.loadFile("qrc:/qt/qml/Korvane/Assistant/AttendeeChipsField.qml",
                                  QSize(400, 200),
                                  {{"names", QVariant::fromValue(&names_)}, {"width", 400}}),
                  "");
        scene_.window.show();
        scene_.window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scene_.window, testing::kEventDeadlineMs));
        input()->forceActiveFocus();
        ASSERT_TRUE(input()->hasActiveFocus());
    }

    QQuickItem* input() const {
        return scene_.root->findChild<QQuickItem*>(QStringLiteral("attendee-input"));
    }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        testing::EventLoopWatch watch("a paste of names");
        QTest::keyClick(&scene_.window, Qt::Key_V, Qt::ControlModifier);
    }

    std::vector<std::string> kept_;
    AttendeeNames names_{[this] { return kept_; },
                         [this](std::vector<std::string> names) {
                             kept_ = std::move(names);
                             names_.changed();
                         }};
    testing::QmlScene scene_;
};

// The names of the chips made, in the order they were made.
std::vector<QString> madeChips(QQuickItem* root) {
    std::vector<QString> names;
    std::vector<QQuickItem*> pending{root};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        const QVariant chip = item->property("modelData");
        if (chip.isValid())
            names.push_back(chip.toMap().value(QStringLiteral("name")).toString());
        for (QQuickItem* child : item->childItems())
            pending.push_back(child);
    }
    return names;
}

bool makes(const std::vector<QString>& chips, const QString& name) {
    return std::find(chips.begin(), chips.end(), name) != chips.end();
}

// A paste of names far past what the field shows makes a chip of each name, but only those in
// and around its view and beside its input are made: 40 MB had made every one of 1,886 chips,
// two buttons each on the accessibility bus, and the program answered the bus in seconds. The
// keyboard stays in the input, which stays in view; scrolled to the top, the field makes the
// first names' chips in their place.
TEST_F(AttendeeChipsFieldViewsTest, APasteOfThousandsOfNamesMakesTheChipsInViewAndKeepsTheInput) {
    QString names;
    for (int i = 0; names.size() < TextBound::kLongestText; ++i)
        names += QStringLiteral("Person %1, ").arg(i);
    paste(names);
    ASSERT_GT(kept_.size(), 2000u);
    EXPECT_TRUE(input()->hasActiveFocus()) << "the keyboard left the field";
    auto* scroller = scene_.root->findChild<QQuickItem*>(QStringLiteral("attendee-scroller"));
    ASSERT_NE(scroller, nullptr);
    const QString last = QString::fromStdString(kept_.back());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QPointF at = input()->mapToItem(scroller, QPointF(0, 0));
            return at.y() >= 0 && at.y() + input()->height() <= scroller->height() &&
                   makes(madeChips(scene_.root.get()), last);
        },
        testing::kEventDeadlineMs))
        << "the input and the last chip are out of view: input at "
        << input()->mapToItem(scroller, QPointF(0, 0)).y() << " in a view "
        << scroller->height() << " high, scrolled to " << scroller->property("contentY").toDouble()
        << " of " << scroller->property("contentHeight").toDouble() << "; chips made "
        << madeChips(scene_.root.get()).size();
    std::vector<QString> made = madeChips(scene_.root.get());
    EXPECT_LT(made.size(), 200u) << "every chip was made";
    EXPECT_FALSE(makes(made, QStringLiteral("Person 0")));

    scroller->setProperty("contentY", 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return makes(madeChips(scene_.root.get()), "Person 0"); },
                                testing::kEventDeadlineMs));
    EXPECT_LT(madeChips(scene_.root.get()).size(), 200u);
}

}  // namespace
}  // namespace korvane
