#include "platform/linux/display/crtc_gamma_ramps.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <system_error>

#include "core/files/atomic_file.h"
#include "core/logger.h"

namespace korvane::platform {
namespace {

const Logger& gammaLog() {
    static const Logger logger("app.korvane", "Displays");
    return logger;
}

}  // namespace

class CrtcGammaRamps::Connection {
public:
    explicit Connection(Display* display) : display_(display) {}
    ~Connection() { XCloseDisplay(display_); }
    Display* display() const { return display_; }

private:
    Display* display_;
};

CrtcGammaRamps::CrtcGammaRamps(std::string displayName, std::filesystem::path savedFile)
    : displayName_(std::move(displayName)), savedFile_(std::move(savedFile)) {
    giveBackLeftOver();
}

CrtcGammaRamps::~CrtcGammaRamps() {
    giveBackAll();
}

bool CrtcGammaRamps::connect() {
    if (connection_)
        return true;
    if (std::exchange(triedToConnect_, true))
        return false;
    Display* display = XOpenDisplay(displayName_.empty() ? nullptr : displayName_.c_str());
    if (!display)
        return false;
    auto connection = std::make_unique<Connection>(display);
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // CRTCs and their ramps came with RandR 1.2.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
        !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 2))
        return false;
    connection_ = std::move(connection);
    return true;
}

std::vector<unsigned long> CrtcGammaRamps::crtcs() {
    std::vector<unsigned long> found;
    if (!connect())
        return found;
    Display* display = connection_->display();
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (!resources)
        return found;
    for (int i = 0; i < resources->ncrtc; ++i) {
        XRRCrtcInfo* info = XRRGetCrtcInfo(display, resources, resources->crtcs[i]);
        const bool lit = info && info->mode != None;
        if (info)
            XRRFreeCrtcInfo(info);
        if (lit && XRRGetCrtcGammaSize(display, resources->crtcs[i]) > 0)
            found.push_back(resources->crtcs[i]);
    }
    XRRFreeScreenResources(resources);
    return found;
}

std::optional<unsigned long> CrtcGammaRamps::crtcOf(std::uint32_t output) {
    if (!connect())
        return std::nullopt;
    Display* display = connection_->display();
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (!resources)
        return std::nullopt;
    XRROutputInfo* info = XRRGetOutputInfo(display, resources, output);
    const RRCrtc crtc = info ? info->crtc : None;
    if (info)
        XRRFreeOutputInfo(info);
    XRRFreeScreenResources(resources);
    if (crtc == None)
        return std::nullopt;
    return crtc;
}

void CrtcGammaRamps::adjust(unsigned long crtc, GammaAdjustment adjustment,
                            std::optional<GammaFactors> factors) {
    auto found = changed_.find(crtc);
    if (!factors) {
        if (found == changed_.end())
            return;
        found->second.factors.erase(adjustment);
        if (found->second.factors.empty()) {
            show(crtc, found->second.own);
            changed_.erase(found);
            save();
            return;
        }
    } else {
        if (found == changed_.end()) {
            if (!connect())
                return;
            XRRCrtcGamma* gamma = XRRGetCrtcGamma(connection_->display(), crtc);
            if (!gamma || gamma->size <= 0) {
                if (gamma)
                    XRRFreeGamma(gamma);
                return;
            }
            Changed fresh;
            fresh.own.red.assign(gamma->red, gamma->red + gamma->size);
            fresh.own.green.assign(gamma->green, gamma->green + gamma->size);
            fresh.own.blue.assign(gamma->blue, gamma->blue + gamma->size);
            XRRFreeGamma(gamma);
            found = changed_.emplace(crtc, std::move(fresh)).first;
            // Kept before the first change, so that a crash after it still gives it back.
            save();
        }
        found->second.factors[adjustment] = *factors;
    }
    GammaFactors product{1, 1, 1};
    for (const auto& [kind, each] : found->second.factors)
        for (std::size_t channel = 0; channel < product.size(); ++channel)
            product[channel] *= each[channel];
    show(crtc, scaledGammaRamp(found->second.own, product));
}

void CrtcGammaRamps::giveBackAll() {
    for (const auto& [crtc, changed] : changed_)
        show(crtc, changed.own);
    const bool hadChanged = !changed_.empty();
    changed_.clear();
    if (hadChanged)
        save();
}

void CrtcGammaRamps::show(unsigned long crtc, const GammaRamp& ramp) {
    if (!connect() || ramp.size() == 0)
        return;
    Display* display = connection_->display();
    // A CRTC the server no longer has (one named by a file of a run before a restart of the
    // server) would end the connection with an X error: only a listed one is set.
    XRRScreenResources* resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    const bool listed =
        resources && std::find(resources->crtcs, resources->crtcs + resources->ncrtc, crtc) !=
                         resources->crtcs + resources->ncrtc;
    if (resources)
        XRRFreeScreenResources(resources);
    if (!listed)
        return;
    // A CRTC whose ramp is of another size now (another mode) takes none of the old one.
    if (XRRGetCrtcGammaSize(display, crtc) != static_cast<int>(ramp.size()))
        return;
    XRRCrtcGamma* gamma = XRRAllocGamma(static_cast<int>(ramp.size()));
    if (!gamma)
        return;
    std::copy(ramp.red.begin(), ramp.red.end(), gamma->red);
    std::copy(ramp.green.begin(), ramp.green.end(), gamma->green);
    std::copy(ramp.blue.begin(), ramp.blue.end(), gamma->blue);
    XRRSetCrtcGamma(display, crtc, gamma);
    XRRFreeGamma(gamma);
    XSync(display, False);
}

void CrtcGammaRamps::save() {
    if (savedFile_.empty())
        return;
    if (changed_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(savedFile_, ignored);
        return;
    }
    SavedGammaRamps own;
    for (const auto& [crtc, changed] : changed_)
        own[crtc] = changed.own;
    if (const auto written = writeFileAtomically(savedFile_, encodedGammaRamps(own)); !written)
        gammaLog().error("The displays' own colors could not be kept: {}", written.error().message);
}

void CrtcGammaRamps::giveBackLeftOver() {
    if (savedFile_.empty())
        return;
    const auto text = readFile(savedFile_, kMaxGammaRampsBytes);
    if (!text)
        return;
    if (const auto left = decodedGammaRamps(*text)) {
        gammaLog().notice("Giving the displays back the colors an earlier run left changed");
        for (const auto& [crtc, ramp] : *left)
            show(crtc, ramp);
    }
    std::error_code ignored;
    std::filesystem::remove(savedFile_, ignored);
}

}  // namespace korvane::platform
