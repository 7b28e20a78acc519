// The steps of a user who reaches the program through a screen reader rather than the pointer:
// the pointer put out of the way, and a control's named actions read and pressed over the
// accessibility bus.

#include <string>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/user_input.h"

namespace korvane::journeys {

namespace journey_reader_steps {

constexpr const char* kReaderProgram = "Korvane";

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace journey_reader_steps

void Journey::movePointerAway() {
    // The screen's bottom-left corner, where no window of the program stands.
    input().glideTo(1, view().screen().height - 2);
}

std::vector<std::string> Journey::namedActionsOf(const std::string& control) {
    using namespace journey_reader_steps;
    std::vector<std::string> actions;
    waitFor(
        [&] {
            actions = accessibleActionsOf(kReaderProgram, control);
            return !actions.empty();
        },
        "a screen reader finds the actions of \"" + control + "\"");
    note("\"" + control + "\" offers " + joined(actions));
    return actions;
}

bool Journey::pressNamedAction(const std::string& control, const std::string& action) {
    using namespace journey_reader_steps;
    // Pressed once, when offered: a second press would undo what a toggle did.
    if (!offersNamedActions(control, {action}))
        return false;
    if (!pressAccessibleAction(kReaderProgram, control, action)) {
        fail("a screen reader's press of \"" + action + "\" of \"" + control + "\" did not run");
        return false;
    }
    note("pressed \"" + action + "\" of \"" + control + "\" through the accessibility bus");
    return alive("\"" + action + "\" of \"" + control + "\"");
}

bool Journey::pressThroughTheBus(const std::string& name) {
    using namespace journey_reader_steps;
    if (!waitForShownNamed(name))
        return false;
    if (!pressAccessible(kReaderProgram, name)) {
        fail("a screen reader's press of \"" + name + "\" did not run");
        return false;
    }
    note("pressed \"" + name + "\" through the accessibility bus");
    return alive("pressing \"" + name + "\" through the accessibility bus");
}

bool Journey::offersNamedActions(const std::string& control,
                                 const std::vector<std::string>& actions) {
    using namespace journey_reader_steps;
    const bool all = waitFor([&] { return accessibleOffers(kReaderProgram, control, actions); },
                             "\"" + control + "\" offers " + joined(actions) + " to a screen reader");
    if (!all)
        note("\"" + control + "\" offers " + joined(accessibleActionsOf(kReaderProgram, control)));
    return all;
}

}  // namespace korvane::journeys
