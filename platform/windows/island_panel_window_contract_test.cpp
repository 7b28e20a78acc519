// The island panel's contract, over the sim and over the Qt window on a private X server.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/linux/windows/island_panel_window_qt.h"
#include "platform/sim/windows/island_panel_window_sim.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/windows/island_panel_window.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace island_panel_window_contract {

constexpr Rect kFrame{100, 380, 200, 60};

struct SimBackend {
    static constexpr const char* kName = "Sim";
    IslandPanelWindow& port() { return panel; }
    std::unique_ptr<IslandPanelWindow> another() {
        return std::make_unique<IslandPanelWindowSim>(kFrame);
    }
    IslandPanelWindowSim panel{kFrame};
};

struct QtBackend {
    static constexpr const char* kName = "Qt";
    QtBackend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (problem_.empty()) panel_ = std::make_unique<IslandPanelWindowQt>(kFrame, nullptr);
    }
    std::string problem() const { return problem_; }
    IslandPanelWindow& port() { return *panel_; }
    std::unique_ptr<IslandPanelWindow> another() {
        return std::make_unique<IslandPanelWindowQt>(kFrame, nullptr);
    }

private:
    std::string problem_;
    std::unique_ptr<IslandPanelWindowQt> panel_;
};

template <class Backend>
using IslandPanelWindowContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, QtBackend>;
TYPED_TEST_SUITE(IslandPanelWindowContractTest, Backends, testing::BackendNames);

TYPED_TEST(IslandPanelWindowContractTest, ShowsOnlyWhenOrderedFrontAndKeepsItsFrameWhileHidden) {
    IslandPanelWindow& panel = this->port();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.frame(), kFrame);
    panel.orderFront();
    EXPECT_TRUE(panel.isVisible());
    panel.orderFront();
    EXPECT_TRUE(panel.isVisible());
    panel.orderOut();
    EXPECT_FALSE(panel.isVisible());
    const Rect moved{0, 0, 320, 120};
    panel.setFrame(moved);
    EXPECT_EQ(panel.frame(), moved);
    panel.orderFront();
    EXPECT_EQ(panel.frame(), moved);
}

TYPED_TEST(IslandPanelWindowContractTest, KeepsOneWindowIdOfItsOwnForItsLife) {
    IslandPanelWindow& panel = this->port();
    const std::uint64_t id = panel.windowId();
    EXPECT_NE(id, 0u);
    panel.orderFront();
    EXPECT_EQ(panel.windowId(), id);
    panel.setFrame({0, 0, 320, 120});
    panel.orderOut();
    EXPECT_EQ(panel.windowId(), id);
    const auto other = this->backend().another();
    EXPECT_NE(other->windowId(), 0u);
    EXPECT_NE(other->windowId(), id);
}

TYPED_TEST(IslandPanelWindowContractTest, RecordsTheSharingTypeThatX11CannotEnforce) {
    IslandPanelWindow& panel = this->port();
    EXPECT_EQ(panel.sharingType(), WindowSharingType::readOnly);
    panel.setSharingType(WindowSharingType::none);
    EXPECT_EQ(panel.sharingType(), WindowSharingType::none);
    panel.setSharingType(WindowSharingType::readOnly);
    EXPECT_EQ(panel.sharingType(), WindowSharingType::readOnly);
    EXPECT_FALSE(panel.canHideFromCapture());
}

}  // namespace island_panel_window_contract
}  // namespace korvane::platform
