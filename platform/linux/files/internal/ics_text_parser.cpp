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

IcsPhysicalLines::IcsPhysicalLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    rest_ = text;
    end_ = text.find('\n') == std::string_view::npos ? '\r' : '\n';
}

std::optional<std::string_view> IcsPhysicalLines::next() {
    if (rest_.empty())
        return std::nullopt;
    const std::size_t stop = rest_.find(end_);
    std::string_view line = rest_.substr(0, stop);
    rest_.remove_prefix(stop == std::string_view::npos ? rest_.size() : stop + 1);
    if (end_ == '\n' && line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

icalcomponent* icsParseCalendarText(std::string_view text, std::string& problem) {
    IcsPhysicalLines lines(text);
    IcsLineFeed feed;
    std::string line;
    bool hasLine = false;
    while (const auto physical = lines.next()) {
        if (hasLine && IcsPhysicalLines::continues(*physical)) {
            line.append(physical->substr(1));
            continue;
        }
        if (hasLine && !feed.add(line, problem))
            return nullptr;
        line.assign(*physical);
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
