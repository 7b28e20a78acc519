// The Meetings window's contract, over the sim and over the Qt window laid over an island panel
// on a private X server.

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/linux/windows/meetings_panel_qt.h"
#include "platform/sim/windows/meetings_panel_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/x11/x11_test_input.h"
#include "platform/windows/meetings_panel.h"

namespace korvane::platform {
namespace meetings_panel_contract {

constexpr Rect kFrame{150, 250, 400, 200};

struct SimBackend {
    static constexpr const char* kName = "Sim";
    MeetingsPanel& port() { return panel; }
    // Settles whatever the window reports later; the sim reports at once.
    bool settle(const std::function<bool()>& done, int = 0) { return done(); }
    void typeEscape() { panel.pressEscape(); }
    void takeTheKeyboardAway() { panel.resignKey(); }
    MeetingsPanelSim panel{kFrame};
};

struct QtBackend {
    static constexpr const char* kName = "Qt";
    QtBackend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (!problem_.empty())
            return;
        island_.emplace(Rect{100, 380, 500, 100}, nullptr);
        island_->orderFront();
        panel_.emplace(island_->windowForTest(), kFrame, nullptr);
    }
    ~QtBackend() {
        panel_.reset();
        island_.reset();
        other_.reset();
    }
    std::string problem() const { return problem_; }
    MeetingsPanel& port() { return *panel_; }
    bool settle(const std::function<bool()>& done, int deadlineMs = 5000) {
        return testing::processEventsUntil(done, deadlineMs);
    }
    void typeEscape() {
        testing::X11TestInput input(testing::processDisplay().name(),
                                    testing::X11TestInput::Source::program);
        input.tap(XK_Escape);
    }
    // Another window takes the keyboard: one of the program's own, whose request carries the
    // program's clock, so that the panel may take the keyboard back after it.
    void takeTheKeyboardAway() {
        if (!other_) {
            other_ = std::make_unique<QWindow>();
            other_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
            other_->setGeometry(0, 0, 50, 50);
        }
        other_->show();
        other_->requestActivate();
        testing::processEventsUntil([&] { return other_->isActive(); });
    }

private:
    std::string problem_;
    std::unique_ptr<QWindow> other_;
    std::optional<IslandPanelWindowQt> island_;
    std::optional<MeetingsPanelQt> panel_;
};

template <class Backend>
using MeetingsPanelContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, QtBackend>;
TYPED_TEST_SUITE(MeetingsPanelContractTest, Backends, testing::BackendNames);

TYPED_TEST(MeetingsPanelContractTest, ShowsWhenOrderedFrontAndKeepsItsFrame) {
    MeetingsPanel& panel = this->port();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.frame(), kFrame);
    panel.orderFront();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(panel.isKey()) << "ordered front without the keyboard";
    const Rect moved{120, 240, 420, 210};
    panel.setFrame(moved);
    EXPECT_EQ(panel.frame(), moved);
    panel.orderOut();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.frame(), moved);
}

TYPED_TEST(MeetingsPanelContractTest, FadesInFromTransparent) {
    MeetingsPanel& panel = this->port();
    panel.setAlpha(0);
    panel.orderFront();
    EXPECT_EQ(panel.alpha(), 0);
    panel.fadeIn(0.15);
    EXPECT_TRUE(this->backend().settle([&] { return panel.alpha() == 1; }));
}

TYPED_TEST(MeetingsPanelContractTest, HandsEscapeOnAndReportsTheLossOfTheKeyboardWhileWatched) {
    MeetingsPanel& panel = this->port();
    int cancels = 0;
    int resigns = 0;
    panel.onCancel = [&] { ++cancels; };
    panel.onResignKey = [&] { ++resigns; };
    panel.makeKeyAndOrderFront();
    ASSERT_TRUE(this->backend().settle([&] { return panel.isKey(); }));

    this->backend().typeEscape();
    ASSERT_TRUE(this->backend().settle([&] { return cancels == 1; }));
    EXPECT_EQ(resigns, 0);

    this->backend().takeTheKeyboardAway();
    EXPECT_TRUE(this->backend().settle([&] { return resigns == 1; }));
    EXPECT_FALSE(panel.isKey());

    // A host that stopped listening hears nothing of the window going.
    panel.makeKeyAndOrderFront();
    ASSERT_TRUE(this->backend().settle([&] { return panel.isKey(); }));
    panel.onResignKey = nullptr;
    panel.orderOut();
    this->backend().settle([] { return false; }, 300);
    EXPECT_EQ(resigns, 1);
}

}  // namespace meetings_panel_contract
}  // namespace korvane::platform
