#pragma once

// DesktopPicturesGSettings: the desktop pictures of GNOME, Cinnamon and MATE, which keep one
// picture for every display and workspace in GSettings (org.gnome.desktop.background's
// picture-uri and its dark twin picture-uri-dark, both written and the one of the style GNOME
// shows read, org.cinnamon.desktop.background's picture-uri, org.mate.background's
// picture-filename), with its picture-options (zoom, scaled, stretched and
// centered for scaling 3 with clipping, 3 without, 1 and 2; the desktop's other styles read as no
// scaling) and primary-color as the fill (written only when a fill is given; "#rrggbb" read
// back, anything else as none). Every screen reports that one picture, and a set on any screen
// shows on all. A set fails when the schema is missing or its keys are locked down, and waits
// until the settings' backend has it. Each screen also reports those keys as they stand (and
// GNOME's dark twin), and a restore writes them back as they were, all at once: a light and a
// dark picture that differed, and a style the options do not name (tiled, spanned), come back.
//
// Main thread (GIO's default settings backend).

#include "platform/display/desktop_pictures.h"

namespace korvane::platform {

class DisplayOutputs;
class PictureCodec;

class DesktopPicturesGSettings final : public DesktopPictures {
public:
    enum class Desktop { gnome, cinnamon, mate };

    // `outputs` and `codec` outlive this.
    DesktopPicturesGSettings(Desktop desktop, DisplayOutputs& outputs, const PictureCodec& codec)
        : desktop_(desktop), outputs_(outputs), codec_(codec) {}

    // Whether the desktop's background schema is installed here.
    static bool available(Desktop desktop);

    std::vector<DesktopPictureScreen> screens() override;
    Result<void, DesktopPictureFailure> setPicture(std::uint32_t number, const std::string& url,
                                                   const DesktopPictureOptions& options) override;
    Result<void, DesktopPictureFailure> restorePicture(std::uint32_t number,
                                                       const DesktopPictureKeys& keys) override;

private:
    Desktop desktop_;
    DisplayOutputs& outputs_;
    const PictureCodec& codec_;
};

}  // namespace korvane::platform
