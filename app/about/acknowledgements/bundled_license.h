#pragma once

// BundledLicense: the open-source components the program credits in its Acknowledgements, in the
// fixed order of the list, each with its credit line, licence name, icon symbol, home page and the
// name of its licence text file. The texts themselves are collected from the installed packages
// when the program is built (cmake/KorvaneLicenses.cmake) into the resource folder "Licenses";
// the two lists carry the same names. Names and credit lines are never translated. Plain values.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::app {

enum class BundledLicense {
    tamberlune,
    jsonForModernCpp,
    qt,
    curl,
    openSsl,
    icu,
    unicodeCldr,
    fmt,
    libuuid,
    libsystemd,
    libsecret,
    libsndfile,
    libsoxr,
    kissFft,
    openBlas,
    llamaCpp,
    tablerIcons,
    notoFonts,
    jetBrainsMono,
};

inline constexpr std::array<BundledLicense, 19> kAllBundledLicenses = {
    BundledLicense::tamberlune, BundledLicense::jsonForModernCpp, BundledLicense::qt,
    BundledLicense::curl,       BundledLicense::openSsl,          BundledLicense::icu,
    BundledLicense::unicodeCldr, BundledLicense::fmt,             BundledLicense::libuuid,
    BundledLicense::libsystemd, BundledLicense::libsecret,        BundledLicense::libsndfile,
    BundledLicense::libsoxr,    BundledLicense::kissFft,          BundledLicense::openBlas,
    BundledLicense::llamaCpp,   BundledLicense::tablerIcons,      BundledLicense::notoFonts,
    BundledLicense::jetBrainsMono,
};

struct BundledLicenseInfo {
    std::string_view name;  // the raw value: identity and licence file name
    std::string_view credit;
    std::string_view licenseName;
    std::string_view symbol;
    std::string_view homePage;  // empty when the component has none
};

const BundledLicenseInfo& bundledLicenseInfo(BundledLicense license);
// The component named exactly `name`; none for any other text.
std::optional<BundledLicense> bundledLicenseFromName(std::string_view name);
// "<name>.txt", the licence text's file in the resource folder "Licenses".
std::string bundledLicenseFileName(BundledLicense license);

// The link label of a web address: its host followed by its path as written, or the whole
// address when it has no host ("github.com/nlohmann/json").
std::string webAddressLabel(std::string_view address);

}  // namespace korvane::app
