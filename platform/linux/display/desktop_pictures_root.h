#pragma once

// DesktopPicturesRoot: desktop pictures drawn by the program itself onto the X root window, where
// no desktop shows pictures of its own (a window manager alone, as openbox): one picture per
// monitor, the same on every workspace. A set draws the picture into the monitor's part of the
// root's picture (the other monitors keep theirs: the root's current picture is read back first),
// makes the result a pixmap that outlives the program's connection, sets it as the root window's
// background and names it in _XROOTPMAP_ID and ESETROOT_PMAP_ID, the properties compositors and
// terminals read; the pixmap it made before is freed. What it drew is kept with the root window
// (internal/root_picture_state.h), so a screen reports the picture the program set there for as
// long as the root still shows the program's pixmap, across restarts of the program too; once
// another program has set a picture of its own, screens report none. A screen without a picture
// of the program's that the root shows in one plain colour (xsetroot -solid, the window manager's
// own) reports that colour as its fill, which is then what the display shows. Pictures are decoded
// no larger than the monitor needs, with their orientation applied.
//
// Main thread only; each set opens an X connection of its own, which it leaves with its pixmap
// kept (RetainPermanent).

#include <memory>
#include <string>

#include "platform/display/desktop_pictures.h"

namespace korvane::platform {

class DisplayOutputs;
class PictureCodec;
class XDisplayConnection;

class DesktopPicturesRoot final : public DesktopPictures {
public:
    // `outputs` and `codec` outlive this; `displayName` empty: $DISPLAY.
    DesktopPicturesRoot(DisplayOutputs& outputs, const PictureCodec& codec,
                        std::string displayName);
    ~DesktopPicturesRoot() override;

    std::vector<DesktopPictureScreen> screens() override;
    Result<void, DesktopPictureFailure> setPicture(std::uint32_t number, const std::string& url,
                                                   const DesktopPictureOptions& options) override;

private:
    DisplayOutputs& outputs_;
    const PictureCodec& codec_;
    std::string displayName_;
    std::unique_ptr<XDisplayConnection> reader_;
};

}  // namespace korvane::platform
