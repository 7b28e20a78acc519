// The words every user-facing text of the program keeps, checked over the texts the catalogue is
// made of: qsTr in QML and korvane::localized / localizable in C++. The island stands where a
// camera housing would on other machines, which Linux displays do not have, so no text names a
// housing ("ridud", "notch"): a sentence says "the top of the screen", a name says "Island", in
// capitals wherever it stands. The English catalogue is US English ("Color", "recognizer",
// "check it off", "percent"). No text sends the user to a privacy setting, which this desktop
// does not have: it says what is needed here. No text, nor any log line or error text of the
// program, names the other platform's devices, systems or machine-learning hardware: a message
// says what happened on this computer, and an error's text or a message keeps the US spelling too
// ("The download was canceled."). A control is placed left or right of the Island's middle, never
// of a camera, and a click with a key down is written as the key caps write keys
// ("Shift+click"). Tests and test fixtures (testing/ folders) are exempt.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/testing/source_tree.h"

namespace korvane::ui {
namespace user_text_conventions {

namespace fs = std::filesystem;

struct Rule {
    const char* what;
    std::regex pattern;
};

// British spellings the US English texts, messages and error texts do not use.
const std::regex& britishSpelling() {
    static const std::regex spelling(
        R"(\bcolour|\brecognis|\bcancell(ed|ing)\b|\banalys(er|ers|ed|ing)\b)",
        std::regex::icase);
    return spelling;
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> list = {
        {"names a camera housing the display does not have (say \"the top of the screen\" or "
         "\"Island\")",
         std::regex(R"(\b(ridud|notch)(es)?\b)", std::regex::icase)},
        {"British spelling in the US English catalogue (\"Color\", \"recognizer\", \"canceled\", "
         "\"analyzer\")",
         britishSpelling()},
        {"British usage in the US English catalogue (\"check\" or \"uncheck\" a box, "
         "\"percent\")",
         std::regex(R"(\b(un)?tick(s|ed|ing)?\b|\bticked off\b|\bper cent\b)", std::regex::icase)},
        {"names the Island in lower case (it is a name: \"the Island\", \"the Island's tools\")",
         std::regex(R"(\bisland\b)")},
        {"names the other platform's file manager (say \"the file manager\")",
         std::regex(R"(\bFinder\b)")},
        {"names the other platform's Dock (say \"favorites\", as the desktop's launcher does)",
         std::regex(R"(\bDock\b)")},
        {"draws the other platform's key symbols (write the key's name: Shift, Ctrl, Alt, "
         "Enter)",
         std::regex("\u2318|\u2325|\u2303|\u21e7|\u21a9|\u23ce|\u232b")},
        {"names the Return key, which PC keyboards call Enter",
         std::regex(R"(\bpress Return\b|\+Return\b|\bReturn for\b|\(or press Return)")},
        {"places a control beside a camera, which the Island does not sit around (say left or "
         "right of the Island's middle)",
         std::regex(R"(\b(left|right) of the camera\b)", std::regex::icase)},
        {"joins a key and a click with a hyphen (write \"Shift+click\", as the key caps and "
         "\"Shift+Enter\" do)",
         std::regex(R"(\b(Shift|Ctrl|Alt|Super)-(click|drag|scroll))", std::regex::icase)},
        {"names another vendor's earbuds (say what UPower reports: wireless headphones, "
         "keyboards, mice)",
         std::regex(R"(\bAirPods\b)")},
        {"sends the user to a privacy setting this desktop does not have (say what is needed "
         "here: an X11 session, a microphone)",
         std::regex(R"(settings ▸ Privacy|desktop's privacy settings)", std::regex::icase)},
    };
    return list;
}

// Words of the other platform's vendor, systems and machine-learning hardware, which no message of
// the program names: the model runs on this computer's processor, the recognizer is PocketSphinx.
const std::regex& otherPlatformWords() {
    static const std::regex words(
        R"(\b(Apple|ANE|BNNS|MLState|macOS|iOS|iPadOS|AirPods)\b|Neural Engine|\bCore ?ML\b)");
    return words;
}

// The string literals of a C++ source that read as prose (they hold a blank): log lines, error
// texts and texts for people, not the names of files, folders and repositories
// ("kokoro-82m-coreml/ANE", "coremldata.bin"). Comments are left out.
std::vector<std::string> proseLiterals(const std::string& source) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> texts;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first != std::string::npos && line.compare(first, 2, "//") == 0)
            continue;
        // Cheap first: most lines hold none of the words.
        const auto holds = [&line](std::string_view part) {
            return line.find(part) != std::string::npos;
        };
        if (!holds("\"") || !(holds("Apple") || holds("ANE") || holds("BNNS") || holds("ML") ||
                              holds("OS") || holds("Neural") || holds("AirPods")))
            continue;
        if (!std::regex_search(line, otherPlatformWords()))
            continue;
        for (auto part = std::sregex_iterator(line.begin(), line.end(), literal);
             part != std::sregex_iterator(); ++part) {
            const std::string text = (*part)[1].str();
            if (text.find(' ') != std::string::npos)
                texts.push_back(text);
        }
    }
    return texts;
}

// The texts a source passes to qsTr (QML) or to localized / localizable (C++, the second
// argument, adjacent literals joined), escapes kept as written.
std::vector<std::string> userTexts(const std::string& source, bool qml) {
    static const std::regex qsTr(R"re(qsTr\(\s*"((?:[^"\\]|\\.)*)")re");
    static const std::regex localized(
        R"re(locali(?:zed|zable)\(\s*[^,()]+,\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    // A call and its texts fit in this many characters; the pattern is only tried where a call
    // begins, which keeps the scan of the whole tree quick.
    constexpr std::size_t kCallReach = 2000;
    const std::string_view callName = qml ? "qsTr(" : "locali";
    std::vector<std::string> texts;
    for (std::size_t at = source.find(callName); at != std::string::npos;
         at = source.find(callName, at + 1)) {
        if (at > 0 &&
            (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
            continue;
        const std::string call = source.substr(at, kCallReach);
        std::smatch match;
        if (!std::regex_search(call, match, qml ? qsTr : localized,
                               std::regex_constants::match_continuous))
            continue;
        const std::string literals = match[1].str();
        if (qml) {
            texts.push_back(literals);
            continue;
        }
        std::string joined;
        for (auto part = std::sregex_iterator(literals.begin(), literals.end(), literal);
             part != std::sregex_iterator(); ++part)
            joined += (*part)[1].str();
        texts.push_back(joined);
    }
    return texts;
}

TEST(UserTextConventionsTest, TextsSayTheTopOfTheScreenAndUseUsSpelling) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files =
        testing::sourceFiles(root, {".qml", ".cpp", ".h"}, testing::isTestOrToolSource);
    ASSERT_FALSE(files.empty());
    std::size_t checked = 0;
    for (const auto& file : files) {
        for (const std::string& text :
             userTexts(testing::fileContents(file), file.extension() == ".qml")) {
            ++checked;
            for (const auto& rule : rules()) {
                if (std::regex_search(text, rule.pattern))
                    ADD_FAILURE() << fs::relative(file, root).string() << ": " << rule.what
                                  << ": \"" << text << "\"";
            }
        }
    }
    EXPECT_GT(checked, 400u) << "the texts were not found";
}

TEST(UserTextConventionsTest, LogLinesAndErrorsNameNoOtherPlatformsSystemsOrHardware) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = testing::sourceFiles(root, {".cpp", ".h"}, testing::isTestOrToolSource);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const std::string& text : proseLiterals(testing::fileContents(file))) {
            if (std::regex_search(text, otherPlatformWords()))
                ADD_FAILURE() << fs::relative(file, root).string()
                              << ": names the other platform's systems or hardware (say what "
                                 "happened on this computer's processor): \""
                              << text << "\"";
        }
    }
}

// The literals of a C++ source that read as a sentence a person may be shown: an error's text or a
// message, a capital first and a blank inside ("The download was canceled."). Comments are left
// out.
std::vector<std::string> sentenceLiterals(const std::string& source) {
    static const std::regex literal(R"re("([A-Z](?:[^"\\]|\\.)* (?:[^"\\]|\\.)*)")re");
    std::vector<std::string> texts;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "//") == 0)
            continue;
        // Cheap first: the spellings all begin so.
        const auto holds = [&line](std::string_view part) {
            return line.find(part) != std::string::npos;
        };
        if (!holds("\"") || !(holds("olour") || holds("ecognis") || holds("ancell") ||
                              holds("nalys")))
            continue;
        for (auto part = std::sregex_iterator(line.begin(), line.end(), literal);
             part != std::sregex_iterator(); ++part)
            texts.push_back((*part)[1].str());
    }
    return texts;
}

TEST(UserTextConventionsTest, ErrorTextsAndMessagesUseUsSpelling) {
    const fs::path root = KORVANE_SOURCE_DIR;
    const auto files = testing::sourceFiles(root, {".cpp", ".h"}, testing::isTestOrToolSource);
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        for (const std::string& text : sentenceLiterals(testing::fileContents(file))) {
            if (std::regex_search(text, britishSpelling()))
                ADD_FAILURE() << fs::relative(file, root).string()
                              << ": British spelling in a text a person may read (\"canceled\", "
                                 "\"analyzer\", \"color\"): \""
                              << text << "\"";
        }
    }
}

TEST(UserTextConventionsTest, SentenceLiteralsAreTheTextsAPersonReads) {
    const std::string source = R"(
        return fail("cancelled", "The download was cancelled.");
        // "The run was cancelled."
        return Error{"speech.engineUnavailable", "No speech analyser is installed."};
        log.debug("pick cancelled");
    )";
    EXPECT_EQ(sentenceLiterals(source),
              (std::vector<std::string>{"The download was cancelled.",
                                        "No speech analyser is installed."}));
}

TEST(UserTextConventionsTest, ProseLiteralsLeaveOutNamesAndComments) {
    const std::string source = R"(
        logger_.info("Loading CoreML models from {}", folder);
        // "a comment on the Neural Engine"
        constexpr std::string_view kRepo = "kokoro-82m-coreml/ANE";
        return "Encoder ANE program failed: " + message;
        log_.debug("Apple live session started: locale {}", locale);
        const char* usage = "-AppleLanguages (CODE)  the interface language";
    )";
    const std::vector<std::string> prose{
        "Loading CoreML models from {}",
        "Encoder ANE program failed: ", "Apple live session started: locale {}"};
    EXPECT_EQ(proseLiterals(source), prose);
}

TEST(UserTextConventionsTest, FindsTheTextsOfEveryForm) {
    struct Case {
        const char* source;
        bool qml;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {R"(text: qsTr("Open the Ridud"))", true, {"Open the Ridud"}},
        {R"(text: qsTr("Say \"hi\""))", true, {R"(Say \"hi\")"}},
        {R"(text: root.viewModel.title)", true, {}},
        {R"(return localized("AboutPillar", "Ridud");)", false, {"Ridud"}},
        {"localized(kContext,\n    \"Keep tools in \"\n    \"your notch.\")",
         false,
         {"Keep tools in your notch."}},
        {R"(localizable("IslandTool", "Color Picker"), )", false, {"Color Picker"}},
        {R"(log_.info("the ridud moved");)", false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userTexts(c.source, c.qml), c.texts) << c.source;
}

}  // namespace user_text_conventions
}  // namespace korvane::ui
