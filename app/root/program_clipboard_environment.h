#pragma once

// liveClipboardEnvironment: the clipboard history's environment over the program's desktop: the
// Qt clipboard (written on the main thread, its change count raised on the X server's
// selection-owner events), settled copies read on `captureQueue` over the reader's own X
// connection, access always allowed (X11 lets every client read the clipboard), the source of a
// copy from the front application's desktop entry, the icons of applications and files from the
// desktop's icon theme (read on `captureQueue`), the user's retention and excluded
// applications from the settings, pasting as Ctrl+V through the synthetic keyboard (the
// terminal's chord in a terminal) or straight into the program's own focused text field, text
// recognised in pictures, links opened with the desktop's handler, files shown in the file
// manager, and dragged pictures named like screenshots. Main thread.

#include "tools/clipboard/clipboard_environment.h"

namespace korvane {

class AppSettings;

namespace platform {
struct PlatformPorts;
class ClipboardReader;
class DesktopIcons;
class FrontApplication;
}  // namespace platform

// Everything passed in outlives the environment.
ClipboardEnvironment liveClipboardEnvironment(const platform::PlatformPorts& ports,
                                              platform::ClipboardReader& reader,
                                              platform::FrontApplication& front,
                                              platform::DesktopIcons& icons, Executor& captureQueue,
                                              AppSettings& settings);

}  // namespace korvane
