// The attendee chips field's model over a list of names its owner keeps, and its layout over
// real child items: what is written to the owner and when, the placeholder, the focus, and the
// input stretched over the rest of its row; and the field as drawn, its chips and input moving
// to their places as the names change, easing out over 0.12 s.

#include "assistant/views/meetings/attendee_chips_field_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "assistant/views/meetings/chip_flow_layout.h"
#include "core/testing/icu_defaults.h"
#include "ui/pictures/symbol_image_provider.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class AttendeeChipsFieldModelTest : public ::testing::Test {
protected:
    AttendeeChipsFieldModelTest() {
        ui::testing::testApplication();
        field.setNames(&names);
        field.setPrompt("Maya (design lead), Tom (backend)");
    }

    std::vector<std::string> stored;
    int writes = 0;
    AttendeeNames names{[this] { return stored; },
                        [this](std::vector<std::string> list) {
                            ++writes;
                            stored = std::move(list);
                            names.changed();
                        }};
    AttendeeChipsFieldModel field;
};

TEST_F(AttendeeChipsFieldModelTest, TypingAndReturnWriteOnlyChangedListsToTheOwner) {
    field.draftEdited("Maya, ");
    EXPECT_EQ(stored, (std::vector<std::string>{"Maya"}));
    EXPECT_EQ(field.draft(), " ");
    field.draftEdited(" Tom");
    EXPECT_EQ(writes, 1) << "no separator, nothing written";
    field.commitDraft();
    EXPECT_EQ(stored, (std::vector<std::string>{"Maya", "Tom"}));
    EXPECT_EQ(field.draft(), "");
    field.draftEdited("maya");
    field.commitDraft();
    EXPECT_EQ(writes, 2) << "an unchanged list is never written";
    EXPECT_EQ(field.draft(), "") << "yet Return empties the input";
}

TEST_F(AttendeeChipsFieldModelTest, ThePlaceholderIsThePromptOnlyWhileTheListIsEmpty) {
    QSignalSpy placeholder(&field, &AttendeeChipsFieldModel::placeholderChanged);
    EXPECT_EQ(field.placeholder(), "Maya (design lead), Tom (backend)");
    field.draftEdited("Maya;");
    EXPECT_EQ(field.placeholder(), "Add who's in the meeting");
    EXPECT_GE(placeholder.count(), 1);
    EXPECT_EQ(AttendeeChipsFieldModel::removeLabel("Maya"), "Remove Maya");
}

TEST_F(AttendeeChipsFieldModelTest, DeleteAndChipClicksPullNamesBackIntoTheInput) {
    stored = {"Maya", "Tom"};
    QSignalSpy focus(&field, &AttendeeChipsFieldModel::focusRequested);
    EXPECT_TRUE(field.deleteBackward());
    EXPECT_EQ(stored, (std::vector<std::string>{"Maya"}));
    EXPECT_EQ(field.draft(), "Tom");
    EXPECT_FALSE(field.deleteBackward()) << "the draft is no longer empty: the input edits it";

    field.editChip(0);
    EXPECT_EQ(stored, (std::vector<std::string>{"Tom"})) << "the pending name became a chip first";
    EXPECT_EQ(field.draft(), "Maya");
    EXPECT_EQ(focus.count(), 1);
    field.editChip(-1);
    field.removeChip(7);
    EXPECT_EQ(stored, (std::vector<std::string>{"Tom"}));
}

TEST_F(AttendeeChipsFieldModelTest, APendingDraftIsMergedOnTheNextTurnAfterTheFieldHasGone) {
    auto going = std::make_unique<AttendeeChipsFieldModel>();
    going->setNames(&names);
    going->draftEdited("Lee");
    going->commitOnDisappear();
    going.reset();
    EXPECT_TRUE(stored.empty()) << "nothing is written while the field goes";
    // The owner's list changes meanwhile: the merge goes into the list as it is then.
    stored = {"Ann"};
    QCoreApplication::processEvents();
    EXPECT_EQ(stored, (std::vector<std::string>{"Ann", "Lee"}));

    // Written even when it changes nothing.
    const int before = writes;
    field.draftEdited("ann");
    field.commitOnDisappear();
    QCoreApplication::processEvents();
    EXPECT_EQ(writes, before + 1);
    EXPECT_EQ(stored, (std::vector<std::string>{"Ann", "Lee"}));
}

// A paste the input could not hold becomes the chips of its names, and the field says what of it
// was cut or left out.
TEST_F(AttendeeChipsFieldModelTest, APastedListBecomesChipsAndSaysWhatWasCut) {
    const testing::ScopedIcuDefaults icu{"en_US", "UTC"};
    field.draftEdited("Pri");
    EXPECT_EQ(field.takePaste("Maya, Tom", false).toStdString(), "");
    EXPECT_EQ(stored, (std::vector<std::string>{"Maya", "Tom"}));
    EXPECT_EQ(field.draft(), "Pri") << "what was typed stays";

    const QString longName(150, QLatin1Char('n'));
    EXPECT_EQ(field.takePaste(longName + ", Lee", false).toStdString(),
              "A name holds at most 100 characters.");
    EXPECT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[2].size(), 100u);
    EXPECT_EQ(field.takePaste("Ann\nLe", true).toStdString(),
              "The paste is too long: only the names in its first 32,767 characters were added.");
    EXPECT_EQ(stored.back(), "Ann") << "the name the paste was cut in is left out";
}

TEST(ChipFlowLayoutItemTest, TheInputStretchesOverTheRestOfItsRowAndWrapsWhenItCannotFit) {
    ui::testing::testApplication();
    ChipFlowLayout flow;
    flow.setSpacing(5);
    flow.setStretchesLastChild(true);
    flow.setLastChildMinWidth(96);
    std::vector<std::unique_ptr<QQuickItem>> children;
    for (const double width : {40.0, 50.0, 200.0}) {
        auto child = std::make_unique<QQuickItem>();
        child->setImplicitWidth(width);
        child->setImplicitHeight(20);
        child->setParentItem(&flow);
        children.push_back(std::move(child));
    }
    flow.setWidth(300);
    flow.polishForTest();
    EXPECT_EQ(children[2]->position(), QPointF(100, 0));
    EXPECT_EQ(children[2]->width(), 200);
    EXPECT_EQ(flow.implicitHeight(), 20);

    flow.setWidth(180);
    flow.polishForTest();
    EXPECT_EQ(children[2]->position(), QPointF(0, 25));
    EXPECT_EQ(children[2]->width(), 180);
    EXPECT_EQ(flow.implicitHeight(), 45);
    EXPECT_EQ(flow.implicitWidth(), 196) << "one row: the input counted at 96";
}

// The field as drawn: a name added or removed moves the input to its new place and fades a new
// chip in, easing out over 0.12 s; a change of the field's width moves nothing but lays out at
// once.
TEST_F(AttendeeChipsFieldModelTest, AChangeOfTheNamesMovesTheChipsEasingOut) {
    stored = {"Maya"};
    testing::QmlScene scene;
    scene.engine.addImageProvider(
        QStringLiteral("symbol"),
        new ui::SymbolImageProvider(ui::SymbolImageProvider::programSymbolMap(),
                                    ui::SymbolImageProvider::kProgramIconFolder));
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Assistant/AttendeeChipsField.qml", {400, 200},
                             {{"names", QVariant::fromValue(&names)}, {"width", 400}}),
              "");
    scene.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, testing::kEventDeadlineMs));
    testing::SteppedAnimationClock clock;
    QQuickItem* flow = testing::shownItem(scene.root.get(), "korvane::ChipFlowLayout");
    auto* input = scene.root->findChild<QQuickItem*>(QStringLiteral("attendee-input"));
    const auto chipOf = [&](const QString& name) -> QQuickItem* {
        for (QQuickItem* text : testing::shownItems(scene.root.get(), "QQuickText"))
            if (text->property("text").toString() == name) {
                // The chip is the child of the flow the name's text stands in.
                QQuickItem* chip = text;
                while (chip && chip->parentItem() != flow)
                    chip = chip->parentItem();
                return chip;
            }
        return nullptr;
    };
    const QVariant eased = testing::easedMotion(120, QEasingCurve::OutQuad);
    const auto write = [&](std::vector<std::string> list) {
        return [&, list] { names.write(list); };
    };
    testing::expectItemValues({
        {"a name added moves the input on, easing out over 0.12 s",
         [&] {
             return testing::observedMotion(clock, input, "x", write({"Maya", "Tom"}), eased);
         },
         eased},
        {"and the new chip has faded in",
         [&] { return testing::valueOf(chipOf("Tom"), "opacity"); }, 1},
        {"halfway through its fade a new chip stands at three quarters",
         [&] {
             names.write({"Maya", "Tom", "Lea"});
             if (!clock.waitForMotion())
                 return QVariant();
             clock.step(60);
             QCoreApplication::processEvents();
             const QVariant opacity = testing::valueOf(chipOf("Lea"), "opacity");
             testing::letMotionsEnd(clock);
             return opacity;
         },
         0.75},
        {"a name removed moves the input back, easing out over 0.12 s",
         [&] {
             return testing::observedMotion(clock, input, "x", write({"Maya", "Tom"}), eased);
         },
         eased},
        {"a narrower field lays the input out at once",
         [&] {
             scene.root->setWidth(150);
             flow->ensurePolished();
             const double placed = input->y();
             QCoreApplication::processEvents();
             return !clock.isRunning() && placed > 0;
         },
         true},
    });
}

}  // namespace
}  // namespace korvane
