#pragma once

// The support details: a short plain-text description of the program and the machine that the
// user copies to the clipboard or sends in a support mail from the About window, and the mail
// link that carries them. Fixed English (support reads it), never localized. Pure functions.

#include <string>
#include <string_view>
#include <vector>

#include "app/process/bundle_info.h"
#include "platform/system/host_info.h"

namespace korvane::app {

// One engine slot and where its text goes, as the privacy report lists them.
struct SupportEngineUse {
    std::string slotName;          // "Cleanup", "Translation", "Assist", "Meeting Notes", "Chat"
    std::string engineName;        // the display name of the slot's engine
    std::string destinationLabel;  // "this computer", "Anthropic", a provider, "remote server"

    bool operator==(const SupportEngineUse&) const = default;
};

// Five lines joined by line feeds, no line feed at the end:
//   Korvane <version> (<build>)
//   <OS name> (<kernel release>) · <processor> · <machine model>
//   Speech: <speech model name>
//   <slot>: <engine> (<destination>) · ...
//   Interface: <language code>
// A machine fact the system does not tell is written as "?".
std::string supportDetails(const Bundle& bundle, const platform::HostFacts& host,
                           std::string_view speechModelName,
                           const std::vector<SupportEngineUse>& engines,
                           std::string_view interfaceLanguage);

// "mailto:<address>?subject=...&body=..." with the subject "Korvane <version> (<build>)" and a body
// of three empty lines, an em dash and the details, every part percent-encoded so that nothing in
// the details can add header fields or break the link.
std::string supportMailUrl(std::string_view address, const Bundle& bundle,
                           std::string_view details);

}  // namespace korvane::app
