// The CRTCs' gamma ramps of a private X server as the program changes them: a shade and the night
// light's warmth composing on one CRTC, each taken off on its own, the CRTC's own ramp back once
// neither is left; the own ramps kept in a file while changed, and given back by the next run
// when a run ended without giving them back; the night light of the program's own and the
// displays' gamma shade through the one keeper.

#include "platform/linux/display/crtc_gamma_ramps.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>

#include "core/files/atomic_file.h"
#include "core/testing/temp_folder.h"
#include "platform/linux/display/display_outputs_xrandr.h"
#include "platform/linux/display/night_light_gamma.h"
#include "platform/testing/x11/private_display.h"
// After Qt: Xlib's macros would rename Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace korvane::platform {
namespace {

using testing::PrivateDisplay;

// The private server's first CRTC, read and set through a connection of the test's own.
class FirstCrtc {
public:
    explicit FirstCrtc(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
        XRRScreenResources* resources =
            XRRGetScreenResourcesCurrent(display_, DefaultRootWindow(display_));
        crtc_ = resources->crtcs[0];
        XRRFreeScreenResources(resources);
    }
    ~FirstCrtc() { XCloseDisplay(display_); }

    unsigned long id() const { return crtc_; }
    // The top of each channel, 0 to 1: red, green, blue.
    GammaFactors tops() const {
        XRRCrtcGamma* gamma = XRRGetCrtcGamma(display_, crtc_);
        const int last = gamma->size - 1;
        const GammaFactors tops{gamma->red[last] / 65535.0, gamma->green[last] / 65535.0,
                                gamma->blue[last] / 65535.0};
        XRRFreeGamma(gamma);
        return tops;
    }
    void set(const GammaRamp& ramp) {
        XRRCrtcGamma* gamma = XRRAllocGamma(static_cast<int>(ramp.size()));
        std::copy(ramp.red.begin(), ramp.red.end(), gamma->red);
        std::copy(ramp.green.begin(), ramp.green.end(), gamma->green);
        std::copy(ramp.blue.begin(), ramp.blue.end(), gamma->blue);
        XRRSetCrtcGamma(display_, crtc_, gamma);
        XRRFreeGamma(gamma);
        XSync(display_, False);
    }
    int size() const { return XRRGetCrtcGammaSize(display_, crtc_); }

private:
    Display* display_;
    unsigned long crtc_ = 0;
};

// A ramp whose channels end at `red`, `green` and `blue` (0 to 65535).
GammaRamp rampTo(int size, double red, double green, double blue) {
    GammaRamp ramp;
    for (int i = 0; i < size; ++i) {
        const double step = static_cast<double>(i) / (size - 1);
        ramp.red.push_back(static_cast<unsigned short>(red * step));
        ramp.green.push_back(static_cast<unsigned short>(green * step));
        ramp.blue.push_back(static_cast<unsigned short>(blue * step));
    }
    return ramp;
}

void expectTops(const GammaFactors& seen, const GammaFactors& wanted, const char* what) {
    for (std::size_t channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(seen[channel], wanted[channel], 0.01) << what << ", channel " << channel;
}

class CrtcGammaRampsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(xserver.name().empty()) << "Xvfb could not be started";
        crtc = std::make_unique<FirstCrtc>(xserver.name());
        // The display's own ramp: full red and green, blue at 90 %.
        crtc->set(rampTo(crtc->size(), 65535, 65535, 0.9 * 65535));
    }

    PrivateDisplay xserver;
    std::unique_ptr<FirstCrtc> crtc;
    korvane::testing::TempFolder folder;
    const std::filesystem::path saved = folder.path() / "gamma.json";
};

TEST_F(CrtcGammaRampsTest, AShadeAndTheWarmthComposeAndTheOwnRampComesBack) {
    CrtcGammaRamps ramps(xserver.name(), saved);
    ASSERT_EQ(ramps.crtcs(), std::vector<unsigned long>{crtc->id()});
    ramps.adjust(crtc->id(), GammaAdjustment::shade, GammaFactors{0.5, 0.5, 0.5});
    expectTops(crtc->tops(), {0.5, 0.5, 0.45}, "shaded");
    EXPECT_TRUE(std::filesystem::exists(saved)) << "the own ramp is kept while changed";
    ramps.adjust(crtc->id(), GammaAdjustment::warmth, GammaFactors{1.0, 0.8, 0.6});
    expectTops(crtc->tops(), {0.5, 0.4, 0.27}, "shaded and warm");
    ramps.adjust(crtc->id(), GammaAdjustment::shade, std::nullopt);
    expectTops(crtc->tops(), {1.0, 0.8, 0.54}, "warm");
    ramps.adjust(crtc->id(), GammaAdjustment::warmth, std::nullopt);
    expectTops(crtc->tops(), {1.0, 1.0, 0.9}, "its own");
    EXPECT_FALSE(std::filesystem::exists(saved)) << "nothing left to give back";

    ramps.adjust(crtc->id(), GammaAdjustment::warmth, GammaFactors{1.0, 0.8, 0.6});
    ramps.giveBackAll();
    expectTops(crtc->tops(), {1.0, 1.0, 0.9}, "given back");
}

// A run that ended with the display warm left the own ramp in its file: the next run's keeper
// gives it back as it starts and removes the file; a file that does not decode is removed too.
TEST_F(CrtcGammaRampsTest, TheNextRunGivesBackWhatAnEndedRunLeftChanged) {
    const GammaRamp own = rampTo(crtc->size(), 65535, 65535, 0.9 * 65535);
    ASSERT_TRUE(writeFileAtomically(saved, encodedGammaRamps({{crtc->id(), own}})).ok());
    crtc->set(rampTo(crtc->size(), 65535, 0.8 * 65535, 0.5 * 65535));
    {
        CrtcGammaRamps next(xserver.name(), saved);
        expectTops(crtc->tops(), {1.0, 1.0, 0.9}, "given back at the start");
        EXPECT_FALSE(std::filesystem::exists(saved));
    }
    ASSERT_TRUE(writeFileAtomically(saved, "{\"crtcs\": [{\"crtc\": 1}]}").ok());
    CrtcGammaRamps damaged(xserver.name(), saved);
    EXPECT_FALSE(std::filesystem::exists(saved));
    expectTops(crtc->tops(), {1.0, 1.0, 0.9}, "untouched");
}

TEST_F(CrtcGammaRampsTest, TheNightLightWarmsEveryCrtcBesideTheDisplaysShade) {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
    CrtcGammaRamps ramps(xserver.name(), saved);
    NightLightGamma nightLight(ramps);
    int changes = 0;
    const Subscription watching = nightLight.observe([&] { ++changes; });
    ASSERT_TRUE(nightLight.reading().has_value());
    EXPECT_FALSE(nightLight.reading()->isOn);
    EXPECT_EQ(nightLight.reading()->ends, NightLightReading::Ends::whenSwitchedOff);

    nightLight.setOn(true);
    EXPECT_TRUE(nightLight.reading()->isOn);
    EXPECT_EQ(changes, 1);
    const GammaFactors warmth = NightLightGamma::kWarmth;
    expectTops(crtc->tops(), {warmth[0], warmth[1], warmth[2] * 0.9}, "warm");

    // Without a compositor the displays' shade is a gamma shade too: the two compose.
    DisplayOutputsXrandr displays(xserver.name(), &ramps);
    const auto outputs = displays.outputs();
    ASSERT_EQ(outputs.size(), 1u);
    displays.setShade(outputs[0].id, 0.5);
    expectTops(crtc->tops(), {0.5 * warmth[0], 0.5 * warmth[1], 0.45 * warmth[2]}, "both");
    displays.setShade(outputs[0].id, std::nullopt);
    expectTops(crtc->tops(), {warmth[0], warmth[1], warmth[2] * 0.9}, "the shade gone");

    nightLight.giveBack();
    EXPECT_FALSE(nightLight.reading()->isOn);
    expectTops(crtc->tops(), {1.0, 1.0, 0.9}, "given back");
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace korvane::platform
