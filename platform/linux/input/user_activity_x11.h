#pragma once

// UserActivityX11: the user's input on X11, on a connection of its own: the idleness and the
// screen saver's state from the MIT-SCREEN-SAVER extension (XScreenSaverQueryInfo), and a pointer
// move posted through XTest, one pixel aside and back, which the server counts as input like any
// other. Without the extension the idleness is not known; without XTest nothing can be posted.
//
// Main thread only.

#include <optional>
#include <string>

#include "platform/input/user_activity.h"

struct _XDisplay;

namespace korvane::platform {

class UserActivityX11 final : public UserActivity {
public:
    // `displayName` empty: the DISPLAY environment variable.
    explicit UserActivityX11(const std::string& displayName = {});
    ~UserActivityX11() override;
    UserActivityX11(const UserActivityX11&) = delete;
    UserActivityX11& operator=(const UserActivityX11&) = delete;

    std::optional<double> secondsSinceInput() override;
    bool screenSaverShowing() override;
    bool canPostInput() override;
    void postPointerMove() override;

private:
    _XDisplay* display_ = nullptr;
    bool screenSaverExtension_ = false;
    bool xtest_ = false;
};

}  // namespace korvane::platform
