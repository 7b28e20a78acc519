#pragma once

// DesktopPicturesXfconf: Xfce's desktop pictures, which xfdesktop keeps per monitor and workspace
// in the xfconf channel "xfce4-desktop", reached through xfconfd on the session bus
// (org.xfce.Xfconf's GetProperty and SetProperty). A screen reports, and a set writes, under
// /backdrop/screen0/monitor<output>/workspace<N>/: last-image (the picture's path), image-style
// (5 zoomed, 4 scaled, 3 stretched, 1 centered for scaling 3 with clipping, 3 without, 1 and 2;
// the desktop's other styles read as no scaling) and, with a fill, color-style 0 (one colour) and
// rgba1 (four reals). N is the current EWMH workspace (_NET_CURRENT_DESKTOP, read from the X
// root window), or xfdesktop's single-workspace-number while its single-workspace-mode is on.
// Every call has a limit of 2 seconds; one that fails or times out makes a set fail ("the
// org.xfce.Xfconf domain", with the bus's error) and a screen report no picture.
//
// Main thread only.

#include <memory>
#include <string>

#include "platform/display/desktop_pictures.h"

namespace korvane::platform {

class DisplayOutputs;
class PictureCodec;

class DesktopPicturesXfconf final : public DesktopPictures {
public:
    // `outputs` and `codec` outlive this; `displayName` empty: $DISPLAY; `busAddress` empty: the
    // session bus.
    DesktopPicturesXfconf(DisplayOutputs& outputs, const PictureCodec& codec,
                          std::string displayName, std::string busAddress);
    ~DesktopPicturesXfconf() override;
    DesktopPicturesXfconf(const DesktopPicturesXfconf&) = delete;
    DesktopPicturesXfconf& operator=(const DesktopPicturesXfconf&) = delete;

    // Whether xfconfd runs on the bus, or the bus can start it.
    bool available();

    std::vector<DesktopPictureScreen> screens() override;
    Result<void, DesktopPictureFailure> setPicture(std::uint32_t number, const std::string& url,
                                                   const DesktopPictureOptions& options) override;

private:
    struct Connection;
    DisplayOutputs& outputs_;
    const PictureCodec& codec_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace korvane::platform
