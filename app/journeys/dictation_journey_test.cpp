// Dictation into other applications, as a user dictates: the target has the focus, the user holds
// the dictation key, hears the sound theme's opening sound, speaks (espeak-ng into the virtual
// microphone), lets go, and the text lands where the caret is. The on-device recogniser decides the
// words; the journey asserts that text landed, logs the words and measures the time from the key's
// release to the first character.

#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/user_input.h"
#include "core/files/atomic_file.h"
#include "platform/testing/pulse_audio_server.h"
#include "platform/testing/x11/x11_test_input.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;

// At the debug level the program logs when a recording stops and when its transcript comes.
class DictationJourney : public Journey {
protected:
    std::string logLevel() const override { return "debug"; }

    // Listens on the desktop's sound server, from now until it goes, for a sound the program
    // plays (a playback stream of the client named Korvane).
    class ProgramSounds {
    public:
        explicit ProgramSounds(JourneyDesktop& desktop)
            : listener_([this, &desktop] {
                  while (!done_) {
                      std::string streams;
                      desktop.audio().pactl({"list", "sink-inputs"}, &streams);
                      if (streams.find("application.name = \"Korvane\"") != std::string::npos)
                          heard_ = true;
                      std::this_thread::sleep_for(30ms);
                  }
              }) {}
        ~ProgramSounds() {
            done_ = true;
            listener_.join();
        }
        bool heard() const { return heard_; }

    private:
        std::atomic<bool> done_{false};
        std::atomic<bool> heard_{false};
        std::thread listener_;
    };
};

// The key's release to the text, and the share of it that is not the recogniser's.
void report(const char* target, const Dictation& dictation) {
    std::cout << target << ": release to text " << dictation.releaseToText.count() << " ms";
    if (dictation.releaseToStop)
        std::cout << ", recording stopped after " << dictation.releaseToStop->count() << " ms";
    if (dictation.recognition)
        std::cout << ", recognition " << dictation.recognition->count() << " ms, outside it "
                  << (dictation.releaseToText - *dictation.recognition).count() << " ms";
    std::cout << ": \"" << printable(dictation.text) << "\"" << std::endl;
}

// Words the recogniser picks up from espeak-ng's voice.
constexpr const char* kPhrase = "hello world";

// Whether `text` holds a word: what landed is the recogniser's words, not a stray control key.
bool holdsWords(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

TEST_F(DictationJourney, TypesIntoMousepad) {
    auto target = startApplication({"mousepad"}, "Mousepad");
    ASSERT_TRUE(target);
    // Mousepad's document, read as a screen reader reads it.
    EditableText document("mousepad");
    ASSERT_TRUE(document.read()) << "mousepad's document cannot be read over the accessibility bus";

    const auto mark = program().outputMark();
    std::optional<Dictation> dictation;
    {
        const ProgramSounds sounds(desktop());
        dictation = dictate(kPhrase, [&] { return document.read(); });
        EXPECT_TRUE(sounds.heard()) << "the dictation played no sound as it started and stopped";
    }
    ASSERT_TRUE(dictation);
    EXPECT_TRUE(holdsWords(dictation->text))
        << "mousepad got \"" << printable(dictation->text) << "\" rather than the spoken words";
    // The seam read mousepad's caret over the accessibility bus: its empty document, not nothing.
    EXPECT_TRUE(program().printed("source=accessibility before=empty", mark))
        << "the caret in mousepad's document was not read";
    report("mousepad", *dictation);
    finish();
}

TEST_F(DictationJourney, TypesIntoXterm) {
    // What the terminal gets goes to a file at once: the line discipline passes each character
    // on as it comes, without echo.
    const auto file = home() / "typed.txt";
    auto target = startTerminalWritingTo(file);
    ASSERT_TRUE(target);

    const auto readFile = [&]() -> std::optional<std::string> {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto dictation = dictate(kPhrase, readFile);
    ASSERT_TRUE(dictation);
    EXPECT_TRUE(holdsWords(dictation->text))
        << "xterm got \"" << printable(dictation->text) << "\" rather than the spoken words";
    report("xterm", *dictation);

    // The terminal's caret cannot be read, so the next dictation into it, with nothing typed in
    // between, joins what the first one typed: the program remembers it.
    const auto mark = program().outputMark();
    const auto next = dictate(kPhrase, readFile);
    ASSERT_TRUE(next);
    EXPECT_TRUE(program().printed("source=remembered-tail", mark))
        << "the second dictation did not join the text the first one typed";
    EXPECT_TRUE(next->text.size() > 1 && next->text[0] == ' ' && holdsWords(next->text))
        << "xterm got \"" << printable(next->text)
        << "\" after the first dictation rather than a space and the spoken words";
    finish();
}

// With Escape set to stop and type what was said, a user who presses it while still holding the
// dictation key gets the words once the key is let go, not Ctrl with every letter (in a terminal
// Ctrl+M is Return).
class EscapeDictationJourney : public DictationJourney {
protected:
    void prepareHome() override {
        ASSERT_TRUE(writeFileAtomically(home() / ".config/Korvane/app.korvane.Korvane.json",
                                        R"({"processAudioAfterEsc": true})")
                        .ok());
    }
};

TEST_F(EscapeDictationJourney, EscapeWithTheKeyStillHeldTypesTheWordsOnceItIsLetGo) {
    const auto file = home() / "typed.txt";
    auto target = startTerminalWritingTo(file);
    ASSERT_TRUE(target);
    const auto readFile = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };

    // The journey's keyboard is a master of its own; a user's one keyboard is the desktop's, so
    // the Ctrl it holds is held there too, where the keys the program types come from.
    platform::testing::X11TestInput desktopKeyboard(
        desktop().display(), platform::testing::X11TestInput::Source::program);
    ASSERT_NE(desktopKeyboard.display(), nullptr);
    const auto mark = program().outputMark();
    input().press("Control_R");
    desktopKeyboard.press(XK_Control_R);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(desktop().audio().speak(kPhrase));
    input().tap("Escape");
    ASSERT_TRUE(program().waitForLine("Pipeline: raw", korvane::testing::kEventDeadline, mark))
        << "Escape did not stop the recording with its transcript";
    // The user lets go a moment after the transcript is ready.
    std::this_thread::sleep_for(500ms);
    const std::string whileHeld = readFile();
    desktopKeyboard.release(XK_Control_R);
    input().release("Control_R");
    EXPECT_TRUE(whileHeld.empty())
        << "xterm got \"" << printable(whileHeld) << "\" while Ctrl was still held";
    ASSERT_TRUE(waitFor([&] { return holdsWords(readFile()); },
                        "the words are typed once the key is let go"));
    const std::string typed = readFile();
    EXPECT_TRUE(
        std::none_of(typed.begin(), typed.end(), [](unsigned char c) { return std::iscntrl(c); }))
        << "xterm got \"" << printable(typed) << "\"";
    finish();
}

}  // namespace
}  // namespace korvane::journeys
