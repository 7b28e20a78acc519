#pragma once

// What every desktop-picture setter of this desktop shares: the screens it shows pictures on (the
// RandR outputs that show a picture of their own: lit, and no mirror of another), and the check a
// picture passes before anything is written: a file URL naming a regular, readable file within
// the byte cap that the picture codec reads as a picture within the pixel cap (a FIFO or device is
// refused without being waited on). Main thread (the outputs), any thread (the check).

#include <string>
#include <vector>

#include "core/result.h"
#include "platform/display/desktop_pictures.h"
#include "platform/display/display_outputs.h"

namespace korvane::platform {

class PictureCodec;

std::vector<DisplayOutput> desktopPictureOutputs(DisplayOutputs& outputs);
// The screen of an output, showing nothing yet.
DesktopPictureScreen desktopPictureScreen(const DisplayOutput& output);
// The picture's path, or why it is refused ("picture" failures).
Result<std::string, DesktopPictureFailure> checkedDesktopPicture(const std::string& url,
                                                                 const PictureCodec& codec);

// What a set goes to: the checked picture's path and the output of that number.
struct DesktopPictureTarget {
    std::string path;
    DisplayOutput output;
};
// The target of a set, or why there is none: the picture is refused, or no lit output has the
// number (a failure of `domain`).
Result<DesktopPictureTarget, DesktopPictureFailure> desktopPictureTarget(DisplayOutputs& outputs,
                                                                         std::uint32_t number,
                                                                         const std::string& url,
                                                                         const PictureCodec& codec,
                                                                         const char* domain);

}  // namespace korvane::platform
