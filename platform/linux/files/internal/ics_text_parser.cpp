#include "platform/linux/files/internal/ics_text_parser.h"

#include <libical/ical.h>

#include <utility>

#include "core/text/ascii_text.h"

namespace korvane::platform::internal {

namespace {

// Whether the content line's name (the text before its first ";" or ":") is `name`, in any case.
bool icsLineNamed(std::string_view line, std::string_view name) {
    const std::size_t end = line.find_first_of(";:");
    return end != std::string_view::npos && end == name.size() &&
           asciiLowercased(line.substr(0, end)) == asciiLowercased(name);
}

class IcsLineFeed {
public:
    IcsLineFeed() : parser_(icalparser_new()) {}
    ~IcsLineFeed() {
        if (root_)
            icalcomponent_free(root_);
        icalparser_free(parser_);  // with the components still open
    }

    // Hands one unfolded line to the parser; false once the text is no calendar of ours.
    bool add(std::string& line, std::string& problem) {
        if (icsLineNamed(line, "BEGIN") && ++depth_ > kMaxIcsNesting) {
            problem = "the file nests its parts too deep";
            return false;
        }
        if (icsLineNamed(line, "END") && depth_ > 0)
            --depth_;
        if (icalcomponent* done = icalparser_add_line(parser_, line.data())) {
            if (root_) {
                icalcomponent_free(done);
                problem = "the file holds more than one calendar";
                return false;
            }
            root_ = done;
        }
        return true;
    }

    icalcomponent* release() { return std::exchange(root_, nullptr); }

private:
    icalparser* parser_;
    icalcomponent* root_ = nullptr;
    int depth_ = 0;
};

}  // namespace

icalcomponent* icsParseCalendarText(std::string_view text, std::string& problem) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Lines end with CR LF, or LF; a file without any LF ends its lines with CR alone.
    const char end = text.find('\n') == std::string_view::npos ? '\r' : '\n';
    IcsLineFeed feed;
    std::string line;
    bool hasLine = false;
    while (!text.empty()) {
        const std::size_t stop = text.find(end);
        std::string_view physical = text.substr(0, stop);
        text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + 1);
        if (end == '\n' && physical.ends_with('\r'))
            physical.remove_suffix(1);
        if (hasLine && !physical.empty() && (physical.front() == ' ' || physical.front() == '\t')) {
            line.append(physical.substr(1));
            continue;
        }
        if (hasLine && !feed.add(line, problem))
            return nullptr;
        line.assign(physical);
        hasLine = true;
    }
    if (hasLine && !feed.add(line, problem))
        return nullptr;
    icalcomponent* root = feed.release();
    if (!root || icalcomponent_isa(root) != ICAL_VCALENDAR_COMPONENT) {
        if (root)
            icalcomponent_free(root);
        problem = "the file does not read as an iCalendar file";
        return nullptr;
    }
    return root;
}

}  // namespace korvane::platform::internal
