// The markup session: its start, the stored style, tools entering and leaving the crop, restyling
// the selection, undo and redo with the selection, changes, and the rendered PNG, a crop wholly
// outside the picture included.

#include "capture/markup/markup_session.h"

#include <gtest/gtest.h>

#include "capture/markup/testing/markup_items.h"
#include "capture/markup/testing/recording_markup_painter.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane {
namespace {

using testing::markupItem;

class MarkupSessionTest : public ::testing::Test {
protected:
    std::unique_ptr<MarkupSession> makeSession(double scale = 1) {
        ScreenshotRecord record;
        record.id = Uuid::random();
        record.pixelWidth = 200;
        record.pixelHeight = 100;
        record.scale = scale;
        record.fileName = "Screenshot";
        return std::make_unique<MarkupSession>(
            record, *codec.decodedPixels(platform::PictureCodecSim::picture({200, 100})),
            MarkupSessionEnvironment{defaults, codec, renderer});
    }

    platform::DefaultsDomainSim defaults{"app.korvane"};
    platform::PictureCodecSim codec;
    testing::RecordingMarkupRenderer renderer;
};

TEST_F(MarkupSessionTest, ANewSessionHasTheArrowTheStoredStyleAndNoChanges) {
    defaults.set(MarkupSession::kColorKey, "blue");
    defaults.set(MarkupSession::kWeightKey, std::int64_t{3});
    const auto session = makeSession(0.5);
    EXPECT_EQ(session->tool(), MarkupTool::arrow);
    EXPECT_EQ(session->style(), (MarkupStyle{MarkupColor::blue, MarkupWeight::bold}));
    EXPECT_EQ(session->history(), MarkupHistory(MarkupDocument{}));
    EXPECT_EQ(session->scale(), 1) << "never below 1";
    EXPECT_FALSE(session->hasChanges());
    EXPECT_EQ(session->selection(), std::nullopt);
}

TEST_F(MarkupSessionTest, UnknownStoredStylesFallBackToRedAndRegular) {
    struct Case {
        std::optional<platform::PlistValue> color, weight;
        MarkupStyle expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, {MarkupColor::red, MarkupWeight::regular}},
        {platform::PlistValue("pink"),
         platform::PlistValue(std::int64_t{5}),
         {MarkupColor::red, MarkupWeight::regular}},
        {platform::PlistValue("white"),
         platform::PlistValue(std::int64_t{1}),
         {MarkupColor::white, MarkupWeight::thin}},
        {platform::PlistValue(std::int64_t{2}),
         platform::PlistValue("3"),
         {MarkupColor::red, MarkupWeight::regular}},
    };
    for (const Case& c : cases) {
        platform::DefaultsDomainSim domain("app.korvane");
        if (c.color)
            domain.set(MarkupSession::kColorKey, *c.color);
        if (c.weight)
            domain.set(MarkupSession::kWeightKey, *c.weight);
        EXPECT_EQ(MarkupSession::savedStyle(domain), c.expected);
    }
}

TEST_F(MarkupSessionTest, TheCropToolDraftsTheWholePictureAndLeavingItApplies) {
    const auto session = makeSession();
    session->setTool(MarkupTool::crop);
    EXPECT_EQ(session->cropDraft(), (Rect{0, 0, 200, 100}));
    EXPECT_TRUE(session->hasChanges()) << "a pending draft counts";

    session->setTool(MarkupTool::select);
    EXPECT_EQ(session->cropDraft(), std::nullopt);
    EXPECT_EQ(session->history().current.crop, std::nullopt) << "the whole picture is no crop";
    EXPECT_FALSE(session->hasChanges());
    EXPECT_TRUE(session->history().past.empty());

    session->setTool(MarkupTool::crop);
    session->setCropDraft(Rect{10.4, 10.6, 99.2, 49.0});
    session->setTool(MarkupTool::arrow);
    EXPECT_EQ(session->history().current.crop, (Rect{10, 10, 100, 50}));
    session->setTool(MarkupTool::crop);
    EXPECT_EQ(session->cropDraft(), (Rect{10, 10, 100, 50})) << "starts from the crop there is";
    session->setCropDraft(Rect{5, 0, 3, 200});
    session->setTool(MarkupTool::select);
    EXPECT_EQ(session->history().current.crop, std::nullopt) << "under 4 pixels wide: no crop";
}

TEST_F(MarkupSessionTest, ACropWhollyOutsideThePictureIsDroppedAndTheCropKept) {
    const auto session = makeSession();
    session->setTool(MarkupTool::crop);
    session->setCropDraft(Rect{20, 20, 50, 50});
    EXPECT_EQ(session->applyCrop(), MarkupCropOutcome::applied);
    const MarkupHistory before = session->history();

    session->setCropDraft(Rect{300, 150, 40, 40});
    EXPECT_EQ(session->applyCrop(), MarkupCropOutcome::outsidePicture);
    EXPECT_EQ(session->history(), before);
    EXPECT_EQ(session->cropDraft(), std::nullopt);
    EXPECT_EQ(session->applyCrop(), MarkupCropOutcome::noDraft);

    // A document whose crop lies outside gives a clear failure and keeps every edit.
    MarkupDocument outside = session->history().current;
    outside.items.push_back(markupItem(MarkupLine{{0, 0}, {9, 9}}));
    outside.crop = Rect{-80, -80, 40, 40};
    session->setTool(MarkupTool::select);
    session->commit(outside);
    const auto rendered = session->renderedData();
    ASSERT_FALSE(rendered);
    EXPECT_EQ(rendered.error(), MarkupRenderFailure::cropOutsidePicture);
    EXPECT_EQ(failureText(rendered.error()), "The crop lies outside the picture.");
    EXPECT_EQ(session->history().current, outside);
}

TEST_F(MarkupSessionTest, ChangingTheStyleRestylesTheSelectionAsOneStepAndIsRemembered) {
    const auto session = makeSession();
    session->setStyle({MarkupColor::green, MarkupWeight::thin});
    EXPECT_TRUE(session->history().past.empty()) << "nothing selected: only remembered";
    EXPECT_EQ(defaults.textFor(MarkupSession::kColorKey), "green");
    EXPECT_EQ(defaults.integerFor(MarkupSession::kWeightKey), 1);

    const MarkupItem box = markupItem(MarkupRectangle{{0, 0, 10, 10}});
    session->add(box);
    session->setTool(MarkupTool::select);
    session->setSelection(box.id);
    session->setStyle({MarkupColor::blue, MarkupWeight::thin});
    EXPECT_EQ(session->history().current.items[0].style,
              (MarkupStyle{MarkupColor::blue, MarkupWeight::thin}));
    EXPECT_EQ(session->history().past.size(), 2u);
    session->setStyle({MarkupColor::blue, MarkupWeight::thin});
    EXPECT_EQ(session->history().past.size(), 2u) << "the same style again makes no step";
    session->changeHistory(MarkupHistoryStep::undo);
    EXPECT_EQ(session->history().current.items[0].style, box.style);
}

TEST_F(MarkupSessionTest, UndoDropsTheSelectionOfARemovedItemAndRedoDoesNotSelect) {
    const auto session = makeSession();
    const MarkupItem line = markupItem(MarkupLine{{0, 0}, {50, 50}});
    session->add(line);
    session->setSelection(line.id);
    EXPECT_TRUE(session->hasChanges());
    session->changeHistory(MarkupHistoryStep::undo);
    EXPECT_TRUE(session->history().current.items.empty());
    EXPECT_EQ(session->selection(), std::nullopt);
    EXPECT_FALSE(session->hasChanges()) << "back to the start";
    session->changeHistory(MarkupHistoryStep::redo);
    EXPECT_EQ(session->history().current.items, (std::vector<MarkupItem>{line}));
    EXPECT_EQ(session->selection(), std::nullopt);
}

TEST_F(MarkupSessionTest, ToolsOtherThanSelectDropTheSelectionAndDeleteRemovesIt) {
    const auto session = makeSession();
    const MarkupItem a = markupItem(MarkupStep{{5, 5}, 1});
    const MarkupItem b = markupItem(MarkupStep{{9, 9}, 2});
    session->add(a);
    session->add(b);
    session->setTool(MarkupTool::select);
    session->setSelection(a.id);
    session->setLive(session->history().current);
    session->deleteSelection();
    EXPECT_EQ(session->history().current.items, (std::vector<MarkupItem>{b}));
    EXPECT_EQ(session->selection(), std::nullopt);
    EXPECT_EQ(session->live(), std::nullopt);
    const std::size_t steps = session->history().past.size();
    session->deleteSelection();
    EXPECT_EQ(session->history().past.size(), steps);

    session->setSelection(b.id);
    session->setTool(MarkupTool::pen);
    EXPECT_EQ(session->selection(), std::nullopt);
}

TEST_F(MarkupSessionTest, RenderedDataIsThePngOfTheFlattenedPictureWithItsResolution) {
    const auto session = makeSession(2);
    session->add(markupItem(MarkupLine{{0, 0}, {50, 50}}));
    session->setLive(MarkupDocument{});  // a gesture in progress is not part of the result
    const auto whole = session->renderedData();
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, "sim-png 200x100 dpi144");
    EXPECT_EQ(renderer.calls.size(), 2u) << "the picture and the line";

    session->setTool(MarkupTool::crop);
    session->setCropDraft(Rect{10, 10, 40, 30});
    const auto cropped = session->renderedData();
    ASSERT_TRUE(cropped);
    EXPECT_EQ(*cropped, "sim-png 40x30 dpi144");
    EXPECT_EQ(session->cropDraft(), std::nullopt);
    EXPECT_EQ(session->tool(), MarkupTool::crop);
    EXPECT_EQ(session->history().current.crop, (Rect{10, 10, 40, 30}));
}

TEST_F(MarkupSessionTest, EveryChangeIsAnnounced) {
    const auto session = makeSession();
    int announced = 0;
    const Subscription subscription =
        session->changes().subscribe([&](std::uint64_t) { ++announced; });
    session->setTool(MarkupTool::rectangle);
    session->add(markupItem(MarkupRectangle{{0, 0, 10, 10}}));
    session->setEditingText(Uuid::random());
    EXPECT_EQ(announced, 3);
}

}  // namespace
}  // namespace korvane
