#pragma once

// makeDesktopPictures: the desktop pictures of the desktop the program runs on, as
// XDG_CURRENT_DESKTOP names it (a list such as "ubuntu:GNOME", letter case aside): GNOME (and
// Unity), Cinnamon and MATE through their background settings in GSettings where the schema is
// installed, Xfce through xfconf where xfconfd answers, and everywhere else, or where those are
// missing, the program's own picture on the root window (desktop_pictures_root.h).
//
// Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/desktop_pictures.h"

namespace korvane::platform {

class DisplayOutputs;
class PictureCodec;

// `outputs` and `codec` outlive what is made; `displayName` empty: $DISPLAY.
std::unique_ptr<DesktopPictures> makeDesktopPictures(DisplayOutputs& outputs,
                                                     const PictureCodec& codec,
                                                     std::string displayName,
                                                     std::string_view currentDesktop);

}  // namespace korvane::platform
