#pragma once

// DesktopPicturesSim: the desktop's pictures in memory. A test puts the screens in `screensShown`
// (what each shows), and may make a set fail (`refusing`, by screen number), make the reports lag
// behind a set for a number of reads (`lagReads`), or keep one picture for every screen
// (`onePictureForAll`, as GNOME does). Every set that succeeds is recorded in `sets`. Given a
// codec, it refuses a file that codec does not read as a picture within the pixel cap, as the
// desktop adapter does; without one it takes any URL. A screen the test gives keys takes them
// back: each restore is recorded in `restores` and makes them the screen's keys (the picture it
// reports stays the test's to set). Main thread.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/display/desktop_pictures.h"
#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"

namespace korvane::platform {

class DesktopPicturesSim final : public DesktopPictures {
public:
    explicit DesktopPicturesSim(const PictureCodec* codec = nullptr) : codec_(codec) {}

    std::vector<DesktopPictureScreen> screens() override {
        ++reads;
        std::vector<DesktopPictureScreen> shown = screensShown;
        for (DesktopPictureScreen& screen : shown) {
            if (!screen.number)
                continue;
            const auto late = lagging_.find(*screen.number);
            if (late == lagging_.end())
                continue;
            screen.pictureUrl = late->second.before.pictureUrl;
            screen.options = late->second.before.options;
            if (--late->second.reads <= 0)
                lagging_.erase(late);
        }
        return shown;
    }

    Result<void, DesktopPictureFailure> setPicture(std::uint32_t number, const std::string& url,
                                                   const DesktopPictureOptions& options) override {
        if (!screenNumbered(number))
            return fail(DesktopPictureFailure{"X11", 1, "No screen has that number"});
        if (codec_) {
            const auto path = pathFromFileUrl(url);
            const auto size = path ? codec_->filePictureSize(*path) : std::nullopt;
            if (!size || !withinPixelCap(*size))
                return fail(DesktopPictureFailure{"picture", 1, "The file is not a picture"});
        }
        if (refusing.contains(number))
            return fail(DesktopPictureFailure{"sim", 7, "The desktop refused the picture"});
        sets.push_back({number, url, options});
        for (DesktopPictureScreen& shown : screensShown) {
            if (!onePictureForAll && shown.number != number)
                continue;
            if (shown.number && lagReads > 0)
                lagging_[*shown.number] = {shown, lagReads};
            else if (shown.number)
                lagging_.erase(*shown.number);
            shown.pictureUrl = url;
            shown.options = options;
        }
        return {};
    }

    Result<void, DesktopPictureFailure> restorePicture(std::uint32_t number,
                                                       const DesktopPictureKeys& keys) override {
        DesktopPictureScreen* screen = screenNumbered(number);
        if (!screen)
            return fail(DesktopPictureFailure{"X11", 1, "No screen has that number"});
        if (!screen->keys)
            return DesktopPictures::restorePicture(number, keys);
        if (refusing.contains(number))
            return fail(DesktopPictureFailure{"sim", 7, "The desktop refused the picture"});
        restores.push_back({number, keys});
        screen->keys = keys;
        return {};
    }

    struct Set {
        std::uint32_t number = 0;
        std::string url;
        DesktopPictureOptions options;
        bool operator==(const Set&) const = default;
    };
    struct Restore {
        std::uint32_t number = 0;
        DesktopPictureKeys keys;
        bool operator==(const Restore&) const = default;
    };

    std::vector<DesktopPictureScreen> screensShown;
    std::set<std::uint32_t> refusing;
    int lagReads = 0;
    bool onePictureForAll = false;
    std::vector<Set> sets;
    std::vector<Restore> restores;
    int reads = 0;

private:
    DesktopPictureScreen* screenNumbered(std::uint32_t number) {
        const auto screen =
            std::find_if(screensShown.begin(), screensShown.end(),
                         [&](const DesktopPictureScreen& s) { return s.number == number; });
        return screen == screensShown.end() ? nullptr : &*screen;
    }

    struct Late {
        DesktopPictureScreen before;
        int reads = 0;
    };
    const PictureCodec* codec_;
    std::map<std::uint32_t, Late> lagging_;
};

}  // namespace korvane::platform
