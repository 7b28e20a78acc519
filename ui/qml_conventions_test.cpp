// The conventions every view of the program keeps, checked over every QML file of the source tree:
// colours, font sizes, spacing and radii come from Theme, and user-facing texts go through qsTr.
// Test fixtures (files under a testing/ folder) and Theme.qml itself are exempt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace korvane::ui {
namespace {

namespace fs = std::filesystem;

struct Rule {
    const char* what;
    std::regex pattern;
};

// One pattern per convention, matched against a line with its comment removed.
const std::vector<Rule>& rules() {
    static const std::vector<Rule> list = {
        {"a colour written in the view instead of a Theme colour",
         std::regex(
             R"re("#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|hsla|hsva|lighter|darker|tint)\(|[cC]olor\s*:\s*"(?!transparent")[a-z]+")re")},
        {"a font size written in the view instead of a Theme size",
         std::regex(R"re(font\.(pixelSize|pointSize)\s*:[^/]*[^\w.][1-9])re")},
        {"a spacing, margin or padding written in the view instead of a step of Theme's scale",
         std::regex(R"re(\b(\w*[sS]pacing|\w*[mM]argins?|\w*[pP]adding)\s*:[^/]*[^\w.][1-9])re")},
        {"a corner radius written in the view instead of a Theme radius",
         std::regex(R"re(\bradius\s*:[^/]*[^\w.][1-9])re")},
        {"a user-facing text not passed through qsTr",
         std::regex(
             R"re(\b(text|title|placeholderText|ToolTip\.text|Accessible\.name|Accessible\.description)\s*:\s*"([^"\\]|\\.)*[A-Za-z]([^"\\]|\\.)*")re")},
    };
    return list;
}

// The line without a trailing // comment and without \uXXXX escapes (whose letters are no text).
std::string codeOf(const std::string& line) {
    std::string code = line;
    bool inString = false;
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        if (code[i] == '\\') {
            ++i;
            continue;
        }
        if (code[i] == '"')
            inString = !inString;
        if (!inString && code[i] == '/' && code[i + 1] == '/') {
            code.resize(i);
            break;
        }
    }
    static const std::regex escape(R"(\\u[0-9A-Fa-f]{4})");
    return std::regex_replace(code, escape, "");
}

bool exempt(const fs::path& file) {
    if (file.filename() == "Theme.qml")
        return true;
    for (const auto& part : file) {
        if (part == "testing")
            return true;
    }
    return false;
}

std::vector<fs::path> productQmlFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(root);
         entry != fs::recursive_directory_iterator(); ++entry) {
        const auto name = entry->path().filename().string();
        if (entry->is_directory() &&
            (name.starts_with('.') || name == "build" || name == "node_modules")) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file() && entry->path().extension() == ".qml" &&
            !exempt(fs::relative(entry->path(), root))) {
            files.push_back(entry->path());
        }
    }
    return files;
}

std::vector<std::string> violations(const fs::path& file, const fs::path& root) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string code = codeOf(line);
        for (const auto& rule : rules()) {
            if (std::regex_search(code, rule.pattern)) {
                found.push_back(fs::relative(file, root).string() + ":" + std::to_string(number) +
                                ": " + rule.what + ": " + line);
            }
        }
    }
    return found;
}

TEST(QmlConventionsTest, ViewsTakeTheirLookFromThemeAndTheirTextsThroughQsTr) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = productQmlFiles(root);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const auto& violation : violations(file, root))
            ADD_FAILURE() << violation;
    }
}

// The rules catch what they are meant to and leave the conventional forms alone.
TEST(QmlConventionsTest, RulesTellLiteralsFromThemeValues) {
    struct Case {
        const char* line;
        bool flagged;
    };
    const Case cases[] = {
        {R"(    color: "#1d1d1f")", true},
        {R"(    color: "white")", true},
        {R"(    border.color: Qt.rgba(0, 0, 0, 0.1))", true},
        {R"(    color: Theme.textSecondary)", false},
        {R"(    color: hover.hovered ? Theme.hoverFill : "transparent")", false},
        {R"(    font.pixelSize: 13)", true},
        {R"(    font.pixelSize: Theme.fontBody)", false},
        {R"(    spacing: 6)", true},
        {R"(    spacing: 0)", false},
        {R"(    Layout.topMargin: index === 0 ? 20 : 0)", true},
        {R"(    anchors.leftMargin: Theme.spacingXl)", false},
        {R"(    lineSpacing: Theme.spacingXs)", false},
        {R"(    radius: 10)", true},
        {R"(    radius: Theme.radiusMedium)", false},
        {R"(    text: "Privacy Policy")", true},
        {R"(    ToolTip.text: "Copied")", true},
        {R"(    text: qsTr("Privacy Policy"))", false},
        {R"(    text: "\u00b7")", false},
        {R"(    text: root.viewModel.tagline)", false},
        {R"(    title: "About")", true},
        {R"(    text: qsTr("Done") // "Done" closes the sheet)", false},
    };
    for (const auto& testCase : cases) {
        bool flagged = false;
        for (const auto& rule : rules()) {
            flagged = flagged || std::regex_search(codeOf(testCase.line), rule.pattern);
        }
        EXPECT_EQ(flagged, testCase.flagged) << testCase.line;
    }
}

}  // namespace
}  // namespace korvane::ui
