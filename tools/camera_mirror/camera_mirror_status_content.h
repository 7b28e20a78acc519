#pragma once

// What the mirror says in the picture's place for each state without a picture: a symbol (none:
// a spinner), a short message and a button that offers something the user can do. Linux has no
// camera privacy settings to open; a refused camera offers the program's own camera settings,
// which say how the video device is opened to the account. Pure; any thread.

#include <optional>
#include <string>

#include "tools/camera_mirror/camera_mirror_types.h"

namespace korvane {

struct CameraMirrorStatusContent {
    enum class Action { retry, openCameraSettings };

    std::optional<std::string> symbol;
    std::optional<std::string> message;
    std::optional<std::string> buttonTitle;
    std::optional<Action> action;

    bool operator==(const CameraMirrorStatusContent&) const = default;
};

CameraMirrorStatusContent cameraMirrorStatusContent(CameraMirrorState state);

// How much of a content fits a room: symbol, message and text button; the button as a round
// icon; or the symbol alone.
enum class CameraMirrorStatusLayout { full, iconButton, symbolOnly };

// Measures for choosing the layout: how many lines the message and the button title take at the
// room's width (none when a word does not fit, or the width is none), and the line heights.
struct CameraMirrorStatusMeasures {
    std::optional<int> messageLines;
    std::optional<int> titleLines;
    double messageLineHeight = 0;
    double titleLineHeight = 0;
};

CameraMirrorStatusLayout cameraMirrorStatusLayout(const CameraMirrorStatusContent& content,
                                                  double roomHeight,
                                                  const CameraMirrorStatusMeasures& measures);

}  // namespace korvane
