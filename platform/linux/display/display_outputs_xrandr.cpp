#include "platform/linux/display/display_outputs_xrandr.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/dpms.h>

#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/linux/display/internal/edid_description.h"
#include "platform/linux/windows/display_shade_window_qt.h"
#include "platform/linux/x11/x11_input_connection.h"

namespace korvane::platform {
namespace {

// An EDID block is 128 bytes, with up to 255 extension blocks of the same size.
constexpr long kMaxEdidWords = 256 * 128 / 4;

std::optional<EdidDescription> edidOf(Display* display, RROutput output) {
    const Atom edidAtom = XInternAtom(display, RR_PROPERTY_RANDR_EDID, True);
    if (edidAtom == None)
        return std::nullopt;
    unsigned char* data = nullptr;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    if (XRRGetOutputProperty(display, output, edidAtom, 0, kMaxEdidWords, False, False,
                             AnyPropertyType, &type, &format, &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<EdidDescription> description;
    if (data && format == 8 && type == XA_INTEGER) {
        description = describeEdid(std::span<const unsigned char>(data, count));
    }
    if (data)
        XFree(data);
    return description;
}

bool isBuiltInConnector(const std::string& name) {
    return name.starts_with("eDP") || name.starts_with("LVDS") || name.starts_with("DSI");
}

}  // namespace

// A CRTC's gamma ramp as it was before the program dimmed it, and the CRTC it belongs to.
struct DisplayOutputsXrandr::DimmedRamp {
    RRCrtc crtc = None;
    std::vector<unsigned short> red, green, blue;
};

DisplayOutputsXrandr::DisplayOutputsXrandr(std::string displayName)
    : displayName_(std::move(displayName)) {}

DisplayOutputsXrandr::~DisplayOutputsXrandr() {
    while (!ramps_.empty())
        restoreGamma(ramps_.begin()->first);
}

bool DisplayOutputsXrandr::compositorRuns() const {
    Display* display = connection_->display();
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

void DisplayOutputsXrandr::dimByGamma(const DisplayOutput& output, double opacity) {
    Display* display = connection_->display();
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, connection_->rootWindow());
    if (!resources)
        return;
    XRROutputInfo* info = XRRGetOutputInfo(display, resources, output.id);
    const RRCrtc crtc = info ? info->crtc : None;
    if (info)
        XRRFreeOutputInfo(info);
    XRRFreeScreenResources(resources);
    if (crtc == None)
        return;
    // A display moved to another CRTC gets its old one's ramp back first.
    if (const auto found = ramps_.find(output.id);
        found != ramps_.end() && found->second->crtc != crtc) {
        restoreGamma(output.id);
    }
    auto& saved = ramps_[output.id];
    if (!saved) {
        XRRCrtcGamma* gamma = XRRGetCrtcGamma(display, crtc);
        if (!gamma || gamma->size <= 0) {
            if (gamma)
                XRRFreeGamma(gamma);
            ramps_.erase(output.id);
            return;
        }
        saved = std::make_unique<DimmedRamp>();
        saved->crtc = crtc;
        saved->red.assign(gamma->red, gamma->red + gamma->size);
        saved->green.assign(gamma->green, gamma->green + gamma->size);
        saved->blue.assign(gamma->blue, gamma->blue + gamma->size);
        XRRFreeGamma(gamma);
    }
    const int size = static_cast<int>(saved->red.size());
    XRRCrtcGamma* dimmed = XRRAllocGamma(size);
    if (!dimmed)
        return;
    const double keep = 1.0 - std::clamp(opacity, 0.0, 1.0);
    // A channel whose ramp ends in black is no ramp the display shows by (a server that never
    // set one reports it so): the straight ramp stands in for it.
    auto channel = [&](const std::vector<unsigned short>& ramp, unsigned short* into) {
        const bool unset = ramp.back() == 0;
        for (int i = 0; i < size; ++i) {
            const double straight = size > 1 ? 65535.0 * i / (size - 1) : 65535.0;
            into[i] = static_cast<unsigned short>(
                (unset ? straight : ramp[static_cast<std::size_t>(i)]) * keep);
        }
    };
    channel(saved->red, dimmed->red);
    channel(saved->green, dimmed->green);
    channel(saved->blue, dimmed->blue);
    XRRSetCrtcGamma(display, crtc, dimmed);
    XRRFreeGamma(dimmed);
    XSync(display, False);
}

void DisplayOutputsXrandr::restoreGamma(std::uint32_t displayID) {
    const auto found = ramps_.find(displayID);
    if (found == ramps_.end())
        return;
    const DimmedRamp& saved = *found->second;
    if (connection_) {
        if (XRRCrtcGamma* gamma = XRRAllocGamma(static_cast<int>(saved.red.size()))) {
            std::copy(saved.red.begin(), saved.red.end(), gamma->red);
            std::copy(saved.green.begin(), saved.green.end(), gamma->green);
            std::copy(saved.blue.begin(), saved.blue.end(), gamma->blue);
            XRRSetCrtcGamma(connection_->display(), saved.crtc, gamma);
            XRRFreeGamma(gamma);
            XSync(connection_->display(), False);
        }
    }
    ramps_.erase(found);
}

bool DisplayOutputsXrandr::connect() {
    if (connection_)
        return true;
    if (triedToConnect_)
        return false;
    triedToConnect_ = true;
    auto connection = X11InputConnection::open(displayName_, /*watchRawInput=*/false);
    if (!connection)
        return false;
    int errorBase = 0;
    if (!XRRQueryExtension(connection->display(), &randrEventBase_, &errorBase))
        return false;
    XRRSelectInput(connection->display(), connection->rootWindow(),
                   RRScreenChangeNotifyMask | RROutputChangeNotifyMask | RRCrtcChangeNotifyMask);
    XFlush(connection->display());
    const int eventBase = randrEventBase_;
    events_ = connection->subscribeCore([this, eventBase](XEvent& event) {
        if (event.type != eventBase + RRScreenChangeNotify && event.type != eventBase + RRNotify) {
            return;
        }
        XRRUpdateConfiguration(&event);
        changes_.assign(changes_.get() + 1);
    });
    connection_ = std::move(connection);
    return true;
}

std::vector<DisplayOutput> DisplayOutputsXrandr::outputs() {
    if (!connect())
        return {};
    Display* display = connection_->display();
    const ::Window root = connection_->rootWindow();
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    if (!resources)
        return {};
    const RROutput primary = XRRGetOutputPrimary(display, root);
    std::vector<DisplayOutput> outputs;
    for (int i = 0; i < resources->noutput; ++i) {
        const RROutput id = resources->outputs[i];
        XRROutputInfo* info = XRRGetOutputInfo(display, resources, id);
        if (!info)
            continue;
        if (info->connection != RR_Connected) {
            XRRFreeOutputInfo(info);
            continue;
        }
        DisplayOutput output;
        output.id = static_cast<std::uint32_t>(id);
        output.connector.assign(info->name, static_cast<std::size_t>(info->nameLen));
        const auto edid = edidOf(display, id);
        output.name = edid && edid->name ? *edid->name : output.connector;
        output.uuid = edid ? edid->stableId : output.connector;
        output.isBuiltIn = isBuiltInConnector(output.connector);
        output.isPrimary = id == primary;
        if (info->crtc) {
            if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, info->crtc)) {
                output.x = crtc->x;
                output.y = crtc->y;
                output.width = static_cast<int>(crtc->width);
                output.height = static_cast<int>(crtc->height);
                output.isInUse = crtc->mode != None;
                XRRFreeCrtcInfo(crtc);
            }
        }
        XRRFreeOutputInfo(info);
        outputs.push_back(std::move(output));
    }
    // Outputs with the same frame show one picture: the later ones mirror the first.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const auto& first = outputs[j];
            auto& other = outputs[i];
            if (first.isInUse && other.isInUse && !first.mirrors && first.x == other.x &&
                first.y == other.y && first.width == other.width && first.height == other.height) {
                other.mirrors = first.id;
                break;
            }
        }
    }
    XRRFreeScreenResources(resources);
    if (std::none_of(outputs.begin(), outputs.end(), [](const auto& o) { return o.isPrimary; })) {
        const auto origin = std::find_if(outputs.begin(), outputs.end(), [](const auto& o) {
            return o.isInUse && o.x == 0 && o.y == 0;
        });
        if (origin != outputs.end())
            origin->isPrimary = true;
    }
    return outputs;
}

Subscription DisplayOutputsXrandr::onChange(std::function<void()> changed) {
    connect();
    return changes_.subscribe([changed = std::move(changed)](const int&) { changed(); });
}

void DisplayOutputsXrandr::setShade(std::uint32_t displayID, std::optional<double> opacity) {
    if (!opacity || !(*opacity > 0)) {
        shades_.erase(displayID);
        restoreGamma(displayID);
        return;
    }
    for (const DisplayOutput& output : outputs()) {
        if (output.id != displayID || !output.isInUse)
            continue;
        if (!compositorRuns()) {
            shades_.erase(displayID);
            dimByGamma(output, *opacity);
            return;
        }
        restoreGamma(displayID);
        auto& shade = shades_[displayID];
        if (!shade)
            shade = std::make_unique<DisplayShadeWindowQt>();
        shade->show(QRect(output.x, output.y, output.width, output.height),
                    std::min(*opacity, 1.0));
        return;
    }
}

void DisplayOutputsXrandr::sleepDisplays() {
    if (!connect())
        return;
    Display* display = connection_->display();
    int eventBase = 0, errorBase = 0;
    if (!DPMSQueryExtension(display, &eventBase, &errorBase) || !DPMSCapable(display))
        return;
    DPMSEnable(display);
    DPMSForceLevel(display, DPMSModeOff);
    XFlush(display);
}

}  // namespace korvane::platform
