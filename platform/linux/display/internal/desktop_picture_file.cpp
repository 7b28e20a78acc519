#include "platform/linux/display/internal/desktop_picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"

namespace korvane::platform {

namespace {

DesktopPictureFailure refusedPicture(std::int64_t code, std::string description) {
    return DesktopPictureFailure{"picture", code, std::move(description)};
}

}  // namespace

std::vector<DisplayOutput> desktopPictureOutputs(DisplayOutputs& outputs) {
    std::vector<DisplayOutput> shown = outputs.outputs();
    std::erase_if(shown, [](const DisplayOutput& output) {
        return !output.isInUse || output.mirrors.has_value();
    });
    return shown;
}

DesktopPictureScreen desktopPictureScreen(const DisplayOutput& output) {
    return DesktopPictureScreen{.number = output.id,
                                .name = output.name,
                                .width = static_cast<double>(output.width),
                                .height = static_cast<double>(output.height),
                                .pictureUrl = std::nullopt,
                                .options = {}};
}

Result<std::string, DesktopPictureFailure> checkedDesktopPicture(const std::string& url,
                                                                 const PictureCodec& codec) {
    const auto path = pathFromFileUrl(url);
    if (!path)
        return fail(refusedPicture(1, "The wallpaper is not a file on this computer."));
    // Opened without blocking, so that a FIFO in the file's place is never waited on.
    const int descriptor = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return fail(DesktopPictureFailure{"file", errno, std::strerror(errno)});
    struct stat info {};
    const bool regular = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    ::close(descriptor);
    if (!regular)
        return fail(refusedPicture(2, "The wallpaper is not a regular file."));
    const auto size = codec.filePictureSize(*path);
    if (!size)
        return fail(refusedPicture(3, "The file is not a picture."));
    if (!withinPixelCap(*size))
        return fail(refusedPicture(4, "The picture has too many pixels."));
    return path->string();
}

}  // namespace korvane::platform

namespace korvane::platform {

Result<DesktopPictureTarget, DesktopPictureFailure> desktopPictureTarget(DisplayOutputs& outputs,
                                                                         std::uint32_t number,
                                                                         const std::string& url,
                                                                         const PictureCodec& codec,
                                                                         const char* domain) {
    auto path = checkedDesktopPicture(url, codec);
    if (!path)
        return fail(path.error());
    const std::vector<DisplayOutput> shown = desktopPictureOutputs(outputs);
    const auto output = std::find_if(shown.begin(), shown.end(),
                                     [&](const DisplayOutput& o) { return o.id == number; });
    if (output == shown.end())
        return fail(DesktopPictureFailure{domain, 1, "No display has that number."});
    return DesktopPictureTarget{std::move(path.value()), *output};
}

}  // namespace korvane::platform
