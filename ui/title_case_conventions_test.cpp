// The capitals of the texts that name a control or a place, checked over the whole tree: a button,
// a menu item, a heading, a status word beside them and a control's accessible name are in title
// case, every word capitalized but articles, coordinating conjunctions and short prepositions
// inside the text ("Copy Transcript", "Record a Meeting", "Not Set Up"), and a hint after a dash
// is a sentence ("Keep Awake — hold to choose how long"); a text that ends as a sentence does
// (".", "?", "!", ":") is a message and keeps its sentence capitals. Which texts
// name something is read from where they stand:
// - in QML, a literal accessible name (but a busy mark's, a meter's or a group's, which says
//   what goes on), the property a control reads as its accessible name (`IslandIconButton`'s
//   `help`, `IslandChip`'s `title`: a control whose root names itself through it), the text of a
//   button or menu item, a heading's text and a settings section's header;
// - in C++, a text put into a field of a title, heading, button label or status, every text a
//   free function or a view model hands out from a function named as a title, heading, chip or
//   button label (`title(AssistantRefinement)`, `assistantScenarioTitle`, `languagesChipLabel`),
//   and every text of a menu's context (`...Menu`, the assistant panel's more card) but its help.
// Tests and test fixtures (testing/ folders) are exempt.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/testing/source_tree.h"
#include "ui/testing/title_case_words.h"

namespace korvane::ui {
namespace title_case_conventions {

namespace fs = std::filesystem;
using testing::lowerCaseWords;

// --- QML

// One `Type { ... }` of a QML file: its properties as written on their lines, and the literal
// text a property hands to qsTr.
struct QmlBlock {
    std::string type;
    int depth = 0;
    std::map<std::string, std::string> values;
    struct Text {
        std::string property;
        std::string text;
        int line = 0;
    };
    std::vector<Text> texts;
};

// The code of a line: string contents blanked, a trailing comment removed.
std::string codeOf(std::string_view line) {
    std::string code;
    bool inString = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false, code += c;
            continue;
        }
        if (c == '/' && at + 1 < line.size() && line[at + 1] == '/')
            break;
        if (c == '"')
            inString = true;
        code += c;
    }
    return code;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t;");
    return std::string(text.substr(first, last - first + 1));
}

// `name: value` at the start of `part`: the name and the value as written.
std::optional<std::pair<std::string, std::string>> propertyOf(std::string_view part) {
    std::size_t at = 0;
    while (at < part.size() && (std::isalnum(static_cast<unsigned char>(part[at])) ||
                                part[at] == '.' || part[at] == '_'))
        ++at;
    if (at == 0 || (!std::islower(static_cast<unsigned char>(part[0])) && part[0] != 'A'))
        return std::nullopt;
    std::size_t colon = at;
    while (colon < part.size() && part[colon] == ' ')
        ++colon;
    if (colon >= part.size() || part[colon] != ':')
        return std::nullopt;
    return std::pair{std::string(part.substr(0, at)), trimmed(part.substr(colon + 1))};
}

// The text of a `qsTr("...")` value, escapes kept as written.
std::optional<std::string> qsTrText(std::string_view value) {
    if (!value.starts_with("qsTr(\""))
        return std::nullopt;
    std::string text;
    for (std::size_t at = 6; at < value.size(); ++at) {
        if (value[at] == '\\' && at + 1 < value.size()) {
            text += value[at];
            text += value[++at];
        } else if (value[at] == '"') {
            return text;
        } else {
            text += value[at];
        }
    }
    return std::nullopt;
}

std::vector<QmlBlock> qmlBlocks(const std::string& source) {
    std::vector<QmlBlock> blocks;
    std::vector<std::optional<std::size_t>> open;  // each brace: the block it opened, if typed
    std::istringstream lines(source);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string code = codeOf(line);
        std::string_view rest = line;
        const auto first = code.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        // `Type {` (or `Type { name: value }` on one line) opens a typed block.
        std::size_t typeEnd = first;
        while (typeEnd < code.size() &&
               (std::isalnum(static_cast<unsigned char>(code[typeEnd])) || code[typeEnd] == '.'))
            ++typeEnd;
        const auto brace = code.find_first_not_of(' ', typeEnd);
        std::optional<std::size_t> current = open.empty() ? std::nullopt : open.back();
        bool opened = false;
        if (std::isupper(static_cast<unsigned char>(code[first])) && brace != std::string::npos &&
            code[brace] == '{') {
            blocks.push_back({.type = code.substr(first, typeEnd - first),
                              .depth = static_cast<int>(open.size())});
            current = blocks.size() - 1;
            open.push_back(current);
            rest = std::string_view(line).substr(brace + 1);
            opened = true;
        } else {
            rest = std::string_view(line).substr(first);
        }
        if (current) {
            if (auto property = propertyOf(trimmed(rest))) {
                QmlBlock& block = blocks[*current];
                block.values[property->first] = property->second;
                if (auto text = qsTrText(property->second))
                    block.texts.push_back({property->first, *text, number});
            }
        }
        for (std::size_t at = 0; at < code.size(); ++at) {
            if (code[at] == '{' && opened)
                opened = false;  // the typed block's own brace, pushed above
            else if (code[at] == '{')
                open.emplace_back(std::nullopt);
            else if (code[at] == '}' && !open.empty())
                open.pop_back();
        }
    }
    return blocks;
}

// The property each control reads as its accessible name, by the control's type (its file's
// name): a file whose root is a button, or says it is a control, and names itself through one of
// its own properties.
using NamingProperties = std::map<std::string, std::string>;

bool isControlRole(const std::string& role) {
    static const std::regex roles(
        R"(Accessible\.(Button|MenuItem|CheckBox|RadioButton|PageTab|ComboBox|Link))");
    return std::regex_search(role, roles);
}

bool isButtonType(std::string_view type) {
    for (std::string_view end : {"Button", "MenuItem", "Delegate", "CheckBox", "Switch"})
        if (type.ends_with(end))
            return true;
    return false;
}

void learnNamingProperty(const std::string& component, const std::vector<QmlBlock>& blocks,
                         NamingProperties& naming) {
    if (blocks.empty())
        return;
    const QmlBlock& root = blocks.front();
    const auto name = root.values.find("Accessible.name");
    if (name == root.values.end())
        return;
    static const std::regex reads(R"(^(?:\w+\.)?(help|title|label|text|name)$)");
    std::smatch property;
    if (!std::regex_match(name->second, property, reads))
        return;
    const auto role = root.values.find("Accessible.role");
    if (isButtonType(root.type) || (role != root.values.end() && isControlRole(role->second)))
        naming[component] = property[1].str();
}

// Why a text of `block` names something, or nothing when it need not be a title.
std::optional<std::string> namingContext(const QmlBlock& block, const QmlBlock::Text& text,
                                         const NamingProperties& naming) {
    const auto role = block.values.find("Accessible.role");
    const std::string roleText = role == block.values.end() ? "" : role->second;
    if (text.property == "Accessible.name") {
        static const std::regex telling(
            R"(Accessible\.(ProgressBar|Indicator|Chart|Grouping|StaticText|Animation|Alert))");
        // A text's name reads what it shows or tells, a sentence or a value.
        if (std::regex_search(roleText, telling) || block.type == "ProgressSpinner" ||
            block.type == "Text")
            return std::nullopt;
        return "the accessible name of a " + block.type;
    }
    const auto named = naming.find(block.type);
    if (named != naming.end() && named->second == text.property)
        return "the " + text.property + " a " + block.type + " is named by";
    static const std::set<std::string> buttons = {
        "Button",      "ToolButton", "MenuItem",   "TabButton",   "CheckBox",
        "RadioButton", "Switch",     "PushButton", "RoundButton", "Action"};
    if (text.property == "text" && buttons.contains(block.type))
        return "the label of a " + block.type;
    const bool heading = block.type.ends_with("SectionTitle") ||
                         block.type.ends_with("PanelTitle") || block.type.ends_with("Heading") ||
                         roleText == "Accessible.Heading";
    if (heading && (text.property == "text" || text.property == "title"))
        return "a heading";
    if (text.property == "header" && block.type.ends_with("Section"))
        return "the heading of a " + block.type;
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

struct Fault {
    std::string where;
    std::string why;
    std::string text;
};

std::vector<Fault> qmlFaults(const std::map<std::string, std::vector<QmlBlock>>& files,
                             const NamingProperties& naming) {
    std::vector<Fault> faults;
    for (const auto& [file, blocks] : files) {
        for (const QmlBlock& block : blocks) {
            for (const QmlBlock::Text& text : block.texts) {
                const auto why = namingContext(block, text, naming);
                if (why && !lowerCaseWords(text.text).empty())
                    faults.push_back({file + ":" + std::to_string(text.line), *why, text.text});
            }
        }
    }
    return faults;
}

// --- C++

// The bodies (from their opening brace to their closing one) of the functions of a source that
// hand out a name: defined at a line's start as `title`, `heading` or a name ending in `Title`,
// `Heading`, `ChipLabel`, `ButtonLabel` or `ButtonText` (`title(AssistantRefinement)`,
// `assistantSetupChipTitle`, `IslandChatPageModel::title`), not a subtitle; a free function or a
// view model's. The title of an empty, access or failure state or of a message is a sentence, a
// placeholder's title or an item's own name (its display, detail or recording title) names no
// control, and a value's own title (`ShortcutOwner::title`, which a conflict note quotes) is no
// view's text: those are left out.
std::vector<std::pair<std::size_t, std::size_t>> namingFunctionBodies(const std::string& source) {
    static const std::regex name(
        R"re(^(title|heading|\w*[a-z](?:Title|Heading|ChipLabel|ButtonLabel|ButtonText))$)re");
    static const std::regex notNaming(
        R"re(^(?:\w*[a-z])?(?:empty|Empty|access|Access|failure|Failure|error|Error|message|Message|placeholder|Placeholder|display|Display|detail|Detail|recording|Recording)Title$)re");
    std::vector<std::pair<std::size_t, std::size_t>> bodies;
    // The end of what opens at `at` (a parenthesis or a brace), literals passed over; npos when
    // it does not close.
    const auto closing = [&source](std::size_t at) {
        const char open = source[at];
        const char close = open == '(' ? ')' : '}';
        int depth = 0;
        for (std::size_t i = at; i < source.size(); ++i) {
            const char c = source[i];
            const char previous = i > 0 ? source[i - 1] : ' ';
            if (source.compare(i, 2, "//") == 0) {
                i = std::min(source.find('\n', i), source.size());
            } else if (source.compare(i, 2, "/*") == 0) {
                i = std::min(source.find("*/", i + 2), source.size()) + 1;
            } else if (c == '"' && previous == 'R') {
                const std::size_t open = source.find('(', i);
                const std::string end = ")" + source.substr(i + 1, open - i - 1) + "\"";
                i = std::min(source.find(end, open), source.size()) + end.size() - 1;
            } else if (c == '"' ||
                       (c == '\'' && !std::isalnum(static_cast<unsigned char>(previous)))) {
                for (++i; i < source.size() && source[i] != c; ++i)
                    if (source[i] == '\\')
                        ++i;
            } else if (c == open) {
                ++depth;
            } else if (c == close && --depth == 0) {
                return i;
            }
        }
        return std::string::npos;
    };
    for (std::size_t line = 0; line < source.size();) {
        const std::size_t end = std::min(source.find('\n', line), source.size());
        const std::size_t paren = source.find('(', line);
        if (std::isalpha(static_cast<unsigned char>(source[line])) && paren < end) {
            std::size_t start = paren;
            while (start > line && (std::isalnum(static_cast<unsigned char>(source[start - 1])) ||
                                    source[start - 1] == '_'))
                --start;
            const std::string called = source.substr(start, paren - start);
            const std::size_t owner = start >= 2 && source.compare(start - 2, 2, "::") == 0
                                          ? start - 2
                                          : std::string::npos;
            bool ownersText = owner == std::string::npos;
            if (!ownersText) {
                std::size_t from = owner;
                while (from > line && (std::isalnum(static_cast<unsigned char>(source[from - 1])) ||
                                       source[from - 1] == '_'))
                    --from;
                ownersText = std::string_view(source).substr(from, owner - from).ends_with("Model");
            }
            const std::size_t parameters =
                ownersText && std::regex_match(called, name) && !std::regex_match(called, notNaming)
                    ? closing(paren)
                    : std::string::npos;
            if (parameters != std::string::npos) {
                std::size_t brace = source.find_first_not_of(" \t\n", parameters + 1);
                if (source.compare(brace, 5, "const") == 0)
                    brace = source.find_first_not_of(" \t\n", brace + 5);
                if (brace != std::string::npos && source[brace] == '{')
                    if (const std::size_t last = closing(brace); last != std::string::npos)
                        bodies.emplace_back(brace, last);
            }
        }
        line = end + 1;
    }
    return bodies;
}

// The texts of a C++ source that name something (see the top of the file), adjacent literals
// joined, escapes kept.
std::vector<std::string> namingTexts(const std::string& source) {
    // Cheap first: a source with no call at all is skipped whole.
    if (source.find("locali") == std::string::npos)
        return {};
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex constant(R"re(\b(k\w+)\s*(?:\[\])?\s*=\s*"((?:[^"\\]|\\.)*)")re");
    static const std::regex call(
        R"re(locali(?:zed|zable)\(\s*([^,()]+?),\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    // A file's one-text helper over localized(), named before its body: `std::string
    // text(const char* source) { return localized("AssistantMoreCard", source); }`.
    static const std::regex wrapperHead(
        R"re((\w+)\((?:const char\s*\*|std::string_view|const std::string\s*&)\s*\w+\)\s*\{\s*return\s+(?:korvane::)?$)re");
    static const std::regex field(
        R"re((?:^|[.\s])(title|heading|buttonLabel|actionTitle|menuTitle|buttonTitle|statusLabel)\s*=\s*(?:\w+(?:::\w+)*\(\s*)?$)re");
    static const std::regex helpTarget(
        R"re((help\s*=|Help\(\)[^{;]*\{\s*return)\s*(?:[\w:]+\(\s*)*$)re");
    static const std::regex menuContext(R"re((Menu|MoreCard)$)re");

    std::map<std::string, std::string> constants;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::smatch named;
        if (line.find("= \"") != std::string::npos && std::regex_search(line, named, constant))
            constants[named[1].str()] = named[2].str();
    }
    const auto contextOf = [&constants](std::string context) {
        while (!context.empty() && context.back() == ' ')
            context.pop_back();
        if (context.size() >= 2 && context.front() == '"')
            return context.substr(1, context.size() - 2);
        const auto named = constants.find(context);
        return named == constants.end() ? context : named->second;
    };
    const auto before = [&source](std::size_t at, std::size_t reach) {
        const std::size_t from = at > reach ? at - reach : 0;
        return source.substr(from, at - from);
    };

    struct Call {
        std::size_t at;
        std::string context;
        std::string text;
    };
    std::vector<Call> calls;
    std::map<std::string, std::string> wrappers;  // helper name -> its context
    for (std::size_t at = source.find("locali"); at != std::string::npos;
         at = source.find("locali", at + 1)) {
        if (at > 0 &&
            (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
            continue;
        const std::string window = source.substr(at, 2000);
        std::smatch match;
        if (std::regex_search(window, match, call, std::regex_constants::match_continuous)) {
            std::string joined;
            const std::string literals = match[2].str();
            for (auto part = std::sregex_iterator(literals.begin(), literals.end(), literal);
                 part != std::sregex_iterator(); ++part)
                joined += (*part)[1].str();
            calls.push_back({at, contextOf(match[1].str()), joined});
            continue;
        }
        const std::string head = before(at, 200);
        std::smatch wrapper;
        const auto comma = window.find(',');
        if (window.starts_with("localized(") && comma != std::string::npos &&
            std::regex_search(head, wrapper, wrapperHead))
            wrappers[wrapper[1].str()] = contextOf(window.substr(10, comma - 10));
    }
    for (const auto& [name, context] : wrappers) {
        const std::string opening = name + "(\"";
        for (std::size_t at = source.find(opening); at != std::string::npos;
             at = source.find(opening, at + 1)) {
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(source[at - 1])) ||
                           source[at - 1] == '_' || source[at - 1] == '.'))
                continue;
            std::smatch text;
            const std::string rest = source.substr(at + opening.size() - 1, 400);
            if (std::regex_search(rest, text, literal, std::regex_constants::match_continuous))
                calls.push_back({at, context, text[1].str()});
        }
    }
    const std::vector<std::pair<std::size_t, std::size_t>> titleBodies =
        namingFunctionBodies(source);
    const auto inTitleBody = [&titleBodies](std::size_t at) {
        return std::any_of(titleBodies.begin(), titleBodies.end(),
                           [at](const auto& body) { return at > body.first && at < body.second; });
    };
    std::vector<std::string> texts;
    for (const Call& c : calls) {
        const std::string lead = before(c.at, 80);
        const bool intoField = std::regex_search(lead, field);
        const bool menuItem =
            std::regex_search(c.context, menuContext) && !std::regex_search(lead, helpTarget);
        if (intoField || menuItem || inTitleBody(c.at))
            texts.push_back(c.text);
    }
    return texts;
}

TEST(TitleCaseConventionsTest, ButtonsMenuItemsHeadingsAndNamesAreInTitleCase) {
    const fs::path root = KORVANE_SOURCE_DIR;
    std::map<std::string, std::vector<QmlBlock>> qml;
    NamingProperties naming;
    for (const auto& file : testing::sourceFiles(root, {".qml"}, testing::isTestOrToolSource)) {
        auto blocks = qmlBlocks(testing::fileContents(file));
        learnNamingProperty(file.stem().string(), blocks, naming);
        qml[fs::relative(file, root).string()] = std::move(blocks);
    }
    ASSERT_TRUE(naming.contains("IslandIconButton")) << "the controls' names were not found";
    for (const Fault& fault : qmlFaults(qml, naming))
        ADD_FAILURE() << fault.where << ": " << fault.why << " is in title case (\"" << fault.text
                      << "\" leaves lower case: " << joined(lowerCaseWords(fault.text)) << ")";
    for (const auto& file :
         testing::sourceFiles(root, {".cpp", ".h"}, testing::isTestOrToolSource)) {
        for (const std::string& text : namingTexts(testing::fileContents(file))) {
            if (!lowerCaseWords(text).empty())
                ADD_FAILURE() << fs::relative(file, root).string()
                              << ": a title, button, menu item or status is in title case: \""
                              << text << "\"";
        }
    }
}

TEST(TitleCaseConventionsTest, TitleCaseLeavesOnlyShortWordsInsideInLowerCase) {
    const struct {
        const char* text;
        std::vector<std::string> lowerCase;
    } cases[] = {
        {"Record a Meeting", {}},
        {"Copy transcript", {"transcript"}},
        {"Show on All Workspaces", {}},
        {"Keep Transcriptions For", {}},
        {"Set Up", {}},
        {"the Island", {"the"}},
        {"Manage Models\\u2026", {}},
        {"Session details\\u2026", {"details\\u2026"}},
        {"Delete this label?", {}},
        {"There are no pictures here.", {}},
        {"%1 Shortcut", {}},
        {"Insert into the Previous App", {}},
        {"Open \u201cNotes\u201d", {}},
        {"Open \u201cnotes\u201d", {"notes\u201d"}},
        {"Show/hide list", {"hide", "list"}},
        {"Keep Awake \u2014 hold to choose how long", {}},
        {"Keep awake \\u2014 hold to choose how long", {"awake"}},
        // A count's text is read in each of its forms.
        {"{count, plural, one {# Language} other {# Languages}}", {}},
        {"{count, plural, one {# language} other {# Languages}}", {"language"}},
        {"Connected \u00b7 {count, plural, one {# Model} other {# models}}", {"models"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lowerCaseWords(c.text), c.lowerCase) << c.text;
}

TEST(TitleCaseConventionsTest, FindsTheQmlTextsThatNameAControlOrAPlace) {
    const std::string iconButton = R"(
IslandButton {
    id: button
    property string help
    Accessible.name: help
}
)";
    const std::string view = R"(
Item {
    IslandIconButton {
        help: qsTr("Previous day")
    }
    IslandIconButton { help: qsTr("Next day") }
    PushButton {
        text: qsTr("Start listening")
        Accessible.name: text
    }
    Text {
        text: qsTr("Copy something, and it shows up here")
    }
    IslandSectionTitle {
        text: qsTr("Notes shape") // a heading
    }
    Text {
        Accessible.role: Accessible.Heading
        text: qsTr("Suggested answer")
    }
    ProgressSpinner {
        Accessible.name: qsTr("Loading reminders")
    }
    Item {
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("Keep holding")
    }
    TextField {
        Accessible.name: qsTr("Series name")
        placeholderText: qsTr("Name the series")
    }
    IslandIconButton {
        help: qsTr("Delete the picture.")
    }
}
)";
    NamingProperties naming;
    learnNamingProperty("IslandIconButton", qmlBlocks(iconButton), naming);
    EXPECT_EQ(naming, (NamingProperties{{"IslandIconButton", "help"}}));
    std::vector<std::string> found;
    for (const Fault& fault : qmlFaults({{"View.qml", qmlBlocks(view)}}, naming))
        found.push_back(fault.where + " " + fault.text);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "View.qml:4 Previous day", "View.qml:6 Next day",
                         "View.qml:8 Start listening", "View.qml:15 Notes shape",
                         "View.qml:19 Suggested answer", "View.qml:29 Series name"}));
}

TEST(TitleCaseConventionsTest, FindsTheCppTextsOfTitlesMenusAndStatuses) {
    const std::string source = R"source(
constexpr const char* kContext = "GeneralSettings";
std::string text(const char* source) {
    return localized("AssistantMoreCard", source);
}
std::string voiceWidgetText(const char* source) {
    return korvane::localized(kContext, source);
}
std::string focusHelp() {
    return localized("IslandFocusMenu", "Turn it off in system settings");
}
void rows() {
    row(Action::newConversation, text("New conversation"), "square.and.pencil");
    entry.help = localized("IslandFocusMenu", "Set it up");
    entry.help = fmt::format(fmt::runtime(localized("IslandFocusMenu", "Set up {} here")), x);
    entry.accessibilityValue = localized("IslandFocusMenu", "Not set up");
    row.statusLabel = ui::qtString(localized(kContext, "Not granted"));
    face.buttonLabel = voiceWidgetText("Start listening");
    face.caption = voiceWidgetText("Listening");
    face.caption = localized(kContext, "Not listening");
    look.title = localized("Weather",
                           "Weather "
                           "unavailable");
}
std::string title(AssistantRefinement refinement) {
    switch (refinement) {
        case AssistantRefinement::moreDetail:
            return localized("AssistantRefinement", "More detail");
    }
    return {};
}
QString IslandChatPageModel::pageTitle() const {
    if (history_)
        return qtString(localized("IslandChatPage", "Chat history"));
    return qtString(localized("IslandChatPage", "{} of {} \"}\""));
}
std::string subtitle(IslandPosition position) {
    return localized("IslandSettings", "Stands at the top of the screen");
}
std::string lengthTitle(int seconds) {
    // Past an hour's 3'600 seconds, or '}' in a comment.
    const char* pattern = R"re(\d+"}")re";
    return seconds > 3'600 ? localized("Recording", "Long recording") : pattern;
}
std::string hint() {
    return localized("Recording", "Hold to record");
}
QString IslandClipboardPageModel::emptyTitle() const {
    return qtString(localized("IslandClipboardPage", "Nothing copied yet"));
}
std::string screenshotPlaceholderTitle(bool loading) {
    return localized("TranscriptRow", "Screenshot (not saved)");
}
std::string help(AssistantRefinement refinement) {
    return localized("AssistantRefinement", "Expand this with more detail");
}
std::string languagesChipLabel(const ASRModel& model) {
    return fmt::format(fmt::runtime(localized("LanguagesChip", "{} languages")), model.count);
}
std::string ShortcutOwner::title() const {
    return fmt::format(fmt::runtime(localized("ShortcutOwner", "{} (in panel)")), name);
}
)source";
    EXPECT_EQ(
        namingTexts(source),
        (std::vector<std::string>{"Not set up", "Not granted", "Weather unavailable", "More detail",
                                  "Chat history", "{} of {} \\\"}\\\"", "Long recording",
                                  "{} languages", "New conversation", "Start listening"}));
}

}  // namespace title_case_conventions
}  // namespace korvane::ui
