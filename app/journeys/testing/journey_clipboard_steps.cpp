// The steps of the Clipboard page: its tab, copies made in another program, and its cards read as
// a screen reader reads them.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"

namespace korvane::journeys {

using namespace std::chrono_literals;

namespace journey_clipboard_steps {

constexpr const char* kClipboardProgram = "Korvane";
// How a card's name begins: its kind's title and a comma.
const std::vector<std::string> kCardNames = {"Text, ", "Link, ", "Image, ", "File, ", "Files, ",
                                             "Color, "};

}  // namespace journey_clipboard_steps

bool Journey::openTheClipboardPage(const std::string& sign) {
    using namespace journey_clipboard_steps;
    if (!islandOpen() && !hoverIslandOpen())
        return false;
    if (!clickNamed("Clipboard"))
        return false;
    if (!waitFor([&] { return accessibleShows(kClipboardProgram, sign); },
                 "the Clipboard page shows \"" + sign + "\""))
        return false;
    return alive("the Clipboard page");
}

std::unique_ptr<ObservedProcess> Journey::copyInAnotherProgram(const std::string& target,
                                                               const std::string& bytes) {
    static int copies = 0;
    const auto file = home() / ("copied-" + std::to_string(++copies));
    std::ofstream(file, std::ios::binary) << bytes;
    const unsigned long before = view().clipboardOwner();
    // In the foreground, so that the copy lasts as long as the process object.
    auto xclip = std::make_unique<ObservedProcess>(
        "/usr/bin/xclip", desktop().environmentFor(home()),
        std::vector<std::string>{"-quiet", "-selection", "clipboard", "-target", target, "-in",
                                 file.string()});
    if (xclip->pid() <= 0) {
        fail("xclip could not be started to copy " + target);
        return nullptr;
    }
    // xclip reads the whole file before it takes the clipboard: a paste before then would get
    // what was copied before, or nothing.
    if (!waitFor(
            [&] {
                const unsigned long now = view().clipboardOwner();
                return now != 0 && now != before;
            },
            "xclip holds the clipboard with " + target))
        return nullptr;
    note("copied " + target + " in xclip");
    return xclip;
}

std::optional<std::string> Journey::clipboardText() {
    ObservedProcess xclip("/usr/bin/xclip", desktop().environmentFor(home()),
                          {"-o", "-selection", "clipboard"});
    // The program owns what it copied and answers for it, under the sanitizers and a busy machine.
    if (!xclip.waitForExit(korvane::testing::kEventDeadline))
        return std::nullopt;
    std::string text = xclip.output();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::vector<std::string> Journey::clipCardsShown() {
    using namespace journey_clipboard_steps;
    auto cards = accessibleObjectsNamed(kClipboardProgram, kCardNames);
    std::sort(cards.begin(), cards.end(), [](const ShownObject& a, const ShownObject& b) {
        return a.frame.x != b.frame.x ? a.frame.x < b.frame.x : a.frame.y < b.frame.y;
    });
    std::vector<std::string> names;
    for (const ShownObject& card : cards)
        names.push_back(card.name);
    return names;
}

}  // namespace korvane::journeys
