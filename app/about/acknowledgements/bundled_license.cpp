#include "app/about/acknowledgements/bundled_license.h"

#include <cstddef>

namespace korvane::app {

namespace {

constexpr std::array<BundledLicenseInfo, 20> kInfos = {{
    {"Tamberlune", "Tamberforge", "Apache 2.0", "shippingbox", ""},
    {"JSON for Modern C++", "Niels Lohmann", "MIT", "curlybraces",
     "https://github.com/nlohmann/json"},
    {"Qt", "The Qt Company", "LGPL 3.0", "square.stack.3d.up", "https://www.qt.io"},
    {"libcurl", "Daniel Stenberg", "curl", "network", "https://curl.se"},
    {"OpenSSL", "The OpenSSL Project", "Apache 2.0", "lock", "https://www.openssl.org"},
    {"ICU", "Unicode, Inc.", "Unicode License", "textformat", "https://icu.unicode.org"},
    {"Unicode CLDR", "Unicode, Inc.", "Unicode License", "face.smiling",
     "https://cldr.unicode.org"},
    {"fmt", "Victor Zverovich", "MIT", "text.alignleft", "https://fmt.dev"},
    {"libuuid", "The util-linux project", "BSD 3-Clause", "number",
     "https://github.com/util-linux/util-linux"},
    {"libsystemd", "The systemd project", "LGPL 2.1", "gearshape", "https://systemd.io"},
    {"libsecret", "The GNOME Project", "LGPL 2.1", "key",
     "https://gitlab.gnome.org/GNOME/libsecret"},
    {"libsndfile", "Erik de Castro Lopo", "LGPL 2.1", "waveform",
     "https://libsndfile.github.io/libsndfile/"},
    {"libsoxr", "Rob Sykes", "LGPL 2.1", "waveform.path", "https://sourceforge.net/projects/soxr/"},
    {"KISS FFT", "Mark Borgerding", "BSD 3-Clause", "function",
     "https://github.com/mborgerding/kissfft"},
    {"OpenBLAS", "The OpenBLAS project", "BSD 3-Clause", "cpu", "https://www.openblas.net"},
    {"llama.cpp", "The ggml authors", "MIT", "brain", "https://github.com/ggml-org/llama.cpp"},
    {"Tabler Icons", "Paweł Kuna", "MIT", "star", "https://tabler.io/icons"},
    {"Mermaid", "Knut Sveidqvist and contributors", "MIT", "square.grid.3x2.fill",
     "https://mermaid.js.org"},
    {"Noto Fonts", "Google", "SIL Open Font License 1.1", "textformat.alt",
     "https://fonts.google.com/noto"},
    {"JetBrains Mono", "JetBrains", "SIL Open Font License 1.1",
     "chevron.left.forwardslash.chevron.right", "https://www.jetbrains.com/lp/mono/"},
}};

}  // namespace

const BundledLicenseInfo& bundledLicenseInfo(BundledLicense license) {
    return kInfos[static_cast<std::size_t>(license)];
}

std::optional<BundledLicense> bundledLicenseFromName(std::string_view name) {
    for (BundledLicense license : kAllBundledLicenses) {
        if (bundledLicenseInfo(license).name == name)
            return license;
    }
    return std::nullopt;
}

std::string bundledLicenseFileName(BundledLicense license) {
    return std::string(bundledLicenseInfo(license).name) + ".txt";
}

std::string webAddressLabel(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos)
        return std::string(address);
    std::string_view rest = address.substr(scheme + 3);
    // Host and path as written: drop the query and fragment, which are not part of the label.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const auto pathStart = rest.find('/');
    const std::string_view host = rest.substr(0, pathStart);
    if (host.empty())
        return std::string(address);
    return std::string(rest);
}

}  // namespace korvane::app
