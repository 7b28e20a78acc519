#include "platform/linux/windows/quick_renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace korvane::platform {
namespace {

// Sets an environment variable for one case and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* before = std::getenv(name))
            before_ = before;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (before_)
            ::setenv(name_, before_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// Software drawing only where OpenGL would be drawn on the CPU, and never against a renderer the
// user asked for.
TEST(QuickRendererChoice, ChoosesSoftwareWithoutDirectRenderingUnlessTheUserChoseARenderer) {
    struct Case {
        bool directRendering;
        const char* quickBackend;
        const char* rhiBackend;
        bool software;
    };
    const Case cases[] = {
        {false, nullptr, nullptr, true}, {true, nullptr, nullptr, false},
        {false, "rhi", nullptr, false},  {false, nullptr, "opengl", false},
        {false, "", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "direct " << c.directRendering << ", QT_QUICK_BACKEND "
                     << (c.quickBackend ? c.quickBackend : "unset") << ", QSG_RHI_BACKEND "
                     << (c.rhiBackend ? c.rhiBackend : "unset"));
        const ScopedVariable quick("QT_QUICK_BACKEND", c.quickBackend);
        const ScopedVariable rhi("QSG_RHI_BACKEND", c.rhiBackend);
        EXPECT_EQ(choosesSoftwareRenderer(c.directRendering), c.software);
    }
}

// Software drawing asked for by name draws each frame as soon as it is asked for (no 5 ms hold),
// unless the user set the hold; other renderers keep Qt's.
TEST(QuickRendererChoice, SoftwareDrawingAskedForByNameDrawsFramesAtOnceUnlessTheUserSetTheHold) {
    struct Case {
        const char* quickBackend;
        const char* idleTime;
        const char* idleTimeAfter;  // nullptr: unset
    };
    const Case cases[] = {
        {"software", nullptr, "0"},
        {"software", "5", "5"},
        {"rhi", nullptr, nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "QT_QUICK_BACKEND " << (c.quickBackend ? c.quickBackend : "unset")
                     << ", QT_QPA_UPDATE_IDLE_TIME " << (c.idleTime ? c.idleTime : "unset"));
        // No X server to read: only what was asked for by name counts.
        const ScopedVariable display("DISPLAY", nullptr);
        const ScopedVariable quick("QT_QUICK_BACKEND", c.quickBackend);
        const ScopedVariable idle("QT_QPA_UPDATE_IDLE_TIME", c.idleTime);
        chooseQuickRenderer();
        const char* after = std::getenv("QT_QPA_UPDATE_IDLE_TIME");
        if (c.idleTimeAfter)
            EXPECT_STREQ(after, c.idleTimeAfter);
        else
            EXPECT_EQ(after, nullptr);
    }
}

}  // namespace
}  // namespace korvane::platform
