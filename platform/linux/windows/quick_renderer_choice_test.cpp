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

}  // namespace
}  // namespace korvane::platform
