#include "platform/linux/display/display_outputs_xrandr.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/dpms.h>

#include <QRect>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/linux/display/crtc_gamma_ramps.h"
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

DisplayOutputsXrandr::DisplayOutputsXrandr(std::string displayName, CrtcGammaRamps* ramps)
    : displayName_(std::move(displayName)) {
    if (!ramps) {
        ownRamps_ = std::make_unique<CrtcGammaRamps>(displayName_, std::filesystem::path());
        ramps = ownRamps_.get();
    }
    ramps_ = ramps;
}

DisplayOutputsXrandr::~DisplayOutputsXrandr() {
    while (!dimmed_.empty())
        restoreGamma(dimmed_.begin()->first);
}

bool DisplayOutputsXrandr::compositorRuns() const {
    Display* display = connection_->display();
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

void DisplayOutputsXrandr::dimByGamma(const DisplayOutput& output, double opacity) {
    const std::optional<unsigned long> crtc = ramps_->crtcOf(output.id);
    if (!crtc)
        return;
    // A display moved to another CRTC takes its shade off the old one first.
    if (const auto found = dimmed_.find(output.id);
        found != dimmed_.end() && found->second != *crtc)
        restoreGamma(output.id);
    const double keep = 1.0 - std::clamp(opacity, 0.0, 1.0);
    dimmed_[output.id] = *crtc;
    ramps_->adjust(*crtc, GammaAdjustment::shade, GammaFactors{keep, keep, keep});
}

void DisplayOutputsXrandr::restoreGamma(std::uint32_t displayID) {
    const auto found = dimmed_.find(displayID);
    if (found == dimmed_.end())
        return;
    ramps_->adjust(found->second, GammaAdjustment::shade, std::nullopt);
    dimmed_.erase(found);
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
