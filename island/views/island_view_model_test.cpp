#include "island/views/island_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/manual_scheduler.h"
#include "island/island_display.h"
#include "island/island_model.h"

namespace korvane {
namespace {

TEST(IslandViewModelTest, FollowsThePresentationMetricsAndPageOfTheModel) {
    ManualScheduler scheduler;
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    IslandModel model(IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true), scheduler);
    IslandViewModel viewModel(model);
    QSignalSpy changes(&viewModel, &IslandViewModel::layoutChanged);

    auto expect = [&](const char* step) {
        const auto frame = IslandOutlineFrame::make(model.metrics.get(), model.presentation.get(),
                                                    model.tab.get(), model.notice.get());
        EXPECT_EQ(viewModel.islandX(), frame.rect.x) << step;
        EXPECT_EQ(viewModel.islandY(), frame.rect.y) << step;
        EXPECT_EQ(viewModel.islandWidth(), frame.rect.width) << step;
        EXPECT_EQ(viewModel.islandHeight(), frame.rect.height) << step;
        EXPECT_EQ(viewModel.ear(), frame.outline.ear) << step;
        EXPECT_EQ(viewModel.freeRadius(), frame.outline.bottomRadius) << step;
        EXPECT_EQ(viewModel.windowWidth(), model.metrics.get().windowFrame.width) << step;
        EXPECT_EQ(viewModel.pageShown(), frame.page.has_value()) << step;
        if (frame.page) {
            EXPECT_EQ(viewModel.pageX(), frame.page->x) << step;
            EXPECT_EQ(viewModel.pageY(), frame.page->y) << step;
            EXPECT_EQ(viewModel.pageWidth(), frame.page->width) << step;
            EXPECT_EQ(viewModel.pageHeight(), frame.page->height) << step;
        }
    };
    expect("hidden");
    model.presentation.set(IslandPresentation::expanded);
    expect("expanded");
    const double homeHeight = viewModel.islandHeight();
    model.show(IslandTab::timer);
    expect("timer page");
    EXPECT_NE(viewModel.islandHeight(), homeHeight);
    IslandMetrics pill = model.metrics.get();
    pill.style = IslandShapeStyle::pill;
    model.metrics.set(pill);
    expect("pill");
    EXPECT_EQ(changes.count(), 3);
}

}  // namespace
}  // namespace korvane
