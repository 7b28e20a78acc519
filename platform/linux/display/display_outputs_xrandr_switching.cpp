// Taking one display off the desktop and bringing it back through RandR: its output's CRTC is
// disabled with the configuration it had kept, and set again from it; the screen follows the
// CRTCs that are lit, as the desktop's own display settings make it.

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <vector>

#include "platform/linux/display/display_outputs_xrandr.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/linux/x11/x_error_trap.h"

namespace korvane::platform {

static_assert(sizeof(RRCrtc) == sizeof(unsigned long) && sizeof(RRMode) == sizeof(unsigned long) &&
              sizeof(Rotation) == sizeof(unsigned short));

namespace {

// The resources of the screen, freed with the holder.
struct SwitchingScreenResources {
    explicit SwitchingScreenResources(Display* display, ::Window root)
        : resources(XRRGetScreenResourcesCurrent(display, root)) {}
    ~SwitchingScreenResources() {
        if (resources)
            XRRFreeScreenResources(resources);
    }
    SwitchingScreenResources(const SwitchingScreenResources&) = delete;
    SwitchingScreenResources& operator=(const SwitchingScreenResources&) = delete;

    XRRScreenResources* resources;
};

struct LitCrtcArea {
    int right = 0;
    int bottom = 0;
    bool any = false;
};

// The corner of the area the lit CRTCs cover, leaving `skipped` out.
LitCrtcArea litCrtcArea(Display* display, XRRScreenResources* resources, RRCrtc skipped) {
    LitCrtcArea area;
    for (int i = 0; i < resources->ncrtc; ++i) {
        if (resources->crtcs[i] == skipped)
            continue;
        if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[i])) {
            if (crtc->mode != None && crtc->noutput > 0) {
                area.right = std::max(area.right, crtc->x + static_cast<int>(crtc->width));
                area.bottom = std::max(area.bottom, crtc->y + static_cast<int>(crtc->height));
                area.any = true;
            }
            XRRFreeCrtcInfo(crtc);
        }
    }
    return area;
}

const XRRModeInfo* switchingModeInfo(XRRScreenResources* resources, RRMode mode) {
    for (int i = 0; i < resources->nmode; ++i) {
        if (resources->modes[i].id == mode)
            return &resources->modes[i];
    }
    return nullptr;
}

// Sets the screen to `width` × `height` within the server's limits, keeping its pixel density.
void resizeScreenForSwitching(Display* display, ::Window root, int width, int height) {
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    if (!XRRGetScreenSizeRange(display, root, &minWidth, &minHeight, &maxWidth, &maxHeight))
        return;
    width = std::clamp(width, minWidth, maxWidth);
    height = std::clamp(height, minHeight, maxHeight);
    const int screen = DefaultScreen(display);
    if (width == DisplayWidth(display, screen) && height == DisplayHeight(display, screen))
        return;
    const double mmPerPixelX =
        DisplayWidth(display, screen) > 0
            ? static_cast<double>(DisplayWidthMM(display, screen)) / DisplayWidth(display, screen)
            : 0.2646;
    const double mmPerPixelY =
        DisplayHeight(display, screen) > 0
            ? static_cast<double>(DisplayHeightMM(display, screen)) / DisplayHeight(display, screen)
            : 0.2646;
    XRRSetScreenSize(display, root, width, height, static_cast<int>(width * mmPerPixelX),
                     static_cast<int>(height * mmPerPixelY));
}

}  // namespace

bool DisplayOutputsXrandr::canSwitchDisplays() {
    if (!connect())
        return false;
    int major = 0, minor = 0;
    if (!XRRQueryVersion(connection_->display(), &major, &minor))
        return false;
    return major > 1 || (major == 1 && minor >= 2);
}

bool DisplayOutputsXrandr::setEnabled(std::uint32_t displayID, bool on) {
    if (!canSwitchDisplays())
        return false;
    Display* display = connection_->display();
    const ::Window root = connection_->rootWindow();
    // A request the server refuses is an error of this connection, never the process's end.
    XErrorTrap trap(display);
    SwitchingScreenResources hold(display, root);
    XRRScreenResources* resources = hold.resources;
    if (!resources)
        return false;
    const auto listed = std::find(resources->outputs, resources->outputs + resources->noutput,
                                  static_cast<RROutput>(displayID));
    if (listed == resources->outputs + resources->noutput)
        return false;
    RROutput output = *listed;
    XRROutputInfo* info = XRRGetOutputInfo(display, resources, output);
    if (!info)
        return false;
    bool done = false;
    if (!on) {
        done = info->crtc == None;
        if (XRRCrtcInfo* crtc = info->crtc ? XRRGetCrtcInfo(display, resources, info->crtc)
                                           : nullptr) {
            // The CRTC keeps showing the picture on the outputs that clone it.
            std::vector<RROutput> rest;
            for (int i = 0; i < crtc->noutput; ++i) {
                if (crtc->outputs[i] != output)
                    rest.push_back(crtc->outputs[i]);
            }
            auto kept = std::make_unique<SwitchedOffCrtc>();
            kept->crtc = info->crtc;
            kept->x = crtc->x;
            kept->y = crtc->y;
            kept->mode = crtc->mode;
            kept->rotation = crtc->rotation;
            const Status status =
                rest.empty()
                    ? XRRSetCrtcConfig(display, resources, info->crtc, CurrentTime, 0, 0, None,
                                       RR_Rotate_0, nullptr, 0)
                    : XRRSetCrtcConfig(display, resources, info->crtc, CurrentTime, crtc->x,
                                       crtc->y, crtc->mode, crtc->rotation, rest.data(),
                                       static_cast<int>(rest.size()));
            done = status == RRSetConfigSuccess;
            if (done) {
                switchedOff_[displayID] = std::move(kept);
                const LitCrtcArea area = litCrtcArea(display, resources, rest.empty() ? info->crtc : None);
                if (area.any)
                    resizeScreenForSwitching(display, root, area.right, area.bottom);
            }
            XRRFreeCrtcInfo(crtc);
        }
    } else if (info->crtc != None) {
        done = true;
    } else {
        SwitchedOffCrtc place;
        if (const auto kept = switchedOff_.find(displayID); kept != switchedOff_.end())
            place = *kept->second;
        // The kept CRTC, when it still belongs to this output and shows nothing else; else the
        // first free one the output can use, in its preferred mode right of the lit displays.
        std::vector<RROutput> outputs{output};
        bool usable = false;
        if (place.crtc != None &&
            std::find(info->crtcs, info->crtcs + info->ncrtc, place.crtc) !=
                info->crtcs + info->ncrtc) {
            if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, place.crtc)) {
                // A clone still lit on it: join it again in its present mode.
                if (crtc->mode != None && crtc->noutput > 0) {
                    outputs.assign(crtc->outputs, crtc->outputs + crtc->noutput);
                    outputs.push_back(output);
                    place.x = crtc->x;
                    place.y = crtc->y;
                    place.mode = crtc->mode;
                    place.rotation = crtc->rotation;
                }
                usable = true;
                XRRFreeCrtcInfo(crtc);
            }
        }
        if (!usable) {
            place = {};
            for (int i = 0; i < info->ncrtc && place.crtc == None; ++i) {
                if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, info->crtcs[i])) {
                    if (crtc->noutput == 0)
                        place.crtc = info->crtcs[i];
                    XRRFreeCrtcInfo(crtc);
                }
            }
            if (info->nmode > 0)
                place.mode = info->modes[0];  // the preferred modes come first
            place.x = litCrtcArea(display, resources, None).right;
        }
        const XRRModeInfo* mode = switchingModeInfo(resources, place.mode);
        if (place.crtc != None && mode) {
            const bool turned = place.rotation & (RR_Rotate_90 | RR_Rotate_270);
            const int width = static_cast<int>(turned ? mode->height : mode->width);
            const int height = static_cast<int>(turned ? mode->width : mode->height);
            const LitCrtcArea area = litCrtcArea(display, resources, None);
            resizeScreenForSwitching(display, root, std::max(area.right, place.x + width),
                         std::max(area.bottom, place.y + height));
            // The screen's size changed: the CRTC is set against the resources as they are now.
            SwitchingScreenResources now(display, root);
            if (now.resources) {
                done = XRRSetCrtcConfig(display, now.resources, place.crtc, CurrentTime, place.x,
                                        place.y, place.mode, place.rotation, outputs.data(),
                                        static_cast<int>(outputs.size())) == RRSetConfigSuccess;
            }
        }
        if (done)
            switchedOff_.erase(displayID);
    }
    XRRFreeOutputInfo(info);
    XSync(display, False);
    return done;
}

}  // namespace korvane::platform
