// The clipboard reader's contract, over the sim and over XCB on a private X server, where the
// copies come from another application (Qt, which hands large targets over piece by piece).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/input/clipboard_reader.h"
#include "platform/linux/input/clipboard_reader_x11.h"
#include "platform/sim/input/clipboard_reader_sim.h"
#include "platform/testing/clipboard_owner_process.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace clipboard_reader_contract {

using Copy = std::vector<std::pair<std::string, std::string>>;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    ClipboardReader& port() { return reader; }
    bool copyInAnotherApplication(const Copy& copy) {
        std::vector<PasteboardRepresentation> contents;
        for (const auto& [type, bytes] : copy)
            contents.push_back({type, bytes});
        pasteboard.writeFromOtherApp(std::move(contents));
        return true;
    }

    PasteboardSim pasteboard;
    ClipboardReaderSim reader{pasteboard};
};

struct X11Backend {
    static constexpr const char* kName = "X11";
    X11Backend() : problem_(testing::guiApplicationOnPrivateDisplay()) {
        if (problem_.empty())
            reader = std::make_unique<ClipboardReaderX11>();
        if (problem_.empty() && !reader->connected())
            problem_ = "the reader did not connect to the private display";
    }
    std::string problem() const { return problem_; }
    ClipboardReader& port() { return *reader; }
    bool copyInAnotherApplication(const Copy& copy) {
        owner.reset();
        owner = std::make_unique<testing::ClipboardOwnerProcess>(copy, folder.path());
        return owner->ready();
    }

    std::string problem_;
    std::unique_ptr<ClipboardReaderX11> reader;
    testing::TempFolder folder;
    std::unique_ptr<testing::ClipboardOwnerProcess> owner;
};

template <class Backend>
using ClipboardReaderContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, X11Backend>;
TYPED_TEST_SUITE(ClipboardReaderContractTest, Backends, testing::BackendNames);

TYPED_TEST(ClipboardReaderContractTest, ReadsEveryTargetOfACopyInAnotherApplication) {
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    ASSERT_TRUE(this->backend().copyInAnotherApplication(
        {{"text/plain", "Grüße"}, {"text/html", "<b>Grüße</b>"}, {"image/png", png}}));
    ClipboardReader& reader = this->port();
    const auto targets = reader.targets();
    for (const char* type : {"text/plain", "text/html", "image/png"})
        EXPECT_NE(std::find(targets.begin(), targets.end(), type), targets.end()) << type;
    EXPECT_EQ(std::find(targets.begin(), targets.end(), "TARGETS"), targets.end());
    EXPECT_EQ(reader.read("text/html", 1024), "<b>Grüße</b>");
    EXPECT_EQ(reader.read("image/png", 1024), png);
    EXPECT_FALSE(reader.read("application/x-not-offered", 1024));
}

TYPED_TEST(ClipboardReaderContractTest, LargeTargetsArriveWholeAndPastTheLimitReadAsNone) {
    std::string large(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    ASSERT_TRUE(this->backend().copyInAnotherApplication({{"image/png", large}}));
    ClipboardReader& reader = this->port();
    EXPECT_FALSE(reader.read("image/png", 1024 * 1024));
    // A read given up part-way leaves nothing behind for the next.
    EXPECT_EQ(reader.read("image/png", large.size()), large);
    EXPECT_FALSE(reader.read("image/png", large.size() - 1));
}

}  // namespace clipboard_reader_contract
}  // namespace korvane::platform
