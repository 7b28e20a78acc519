// The faces of the Home widgets over the clipboard history, the calculator, the capture tools and
// the voice features: what each shows for its tool's state.

#include <gtest/gtest.h>

#include <chrono>

#include "core/format/clock_time_text.h"
#include "core/time/iso8601.h"
#include "dictation/speech_models/asr_model.h"
#include "island/home/widgets/capture/island_capture_widget_faces.h"
#include "island/home/widgets/tools/island_calculator_widget_face.h"
#include "island/home/widgets/tools/island_clipboard_widget_face.h"
#include "island/home/widgets/voice/island_voice_widget_faces.h"
#include "tools/clipboard/clips/clip_summary.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

namespace tool_widget_faces {

const WallTime kNow = *parseIso8601("2026-06-11T09:30:00Z");

Clip clipOf(ClipKind kind, std::optional<std::string> preview = std::nullopt,
            WallTime at = kNow) {
    Clip clip;
    clip.id = Uuid::random();
    clip.kind = kind;
    clip.firstCopiedAt = at;
    clip.lastCopiedAt = at;
    clip.preview = std::move(preview);
    clip.digest = std::string(32, '0');
    return clip;
}

std::vector<Clip> textClips(int count) {
    std::vector<Clip> clips;
    for (int i = 0; i < count; ++i)
        clips.push_back(clipOf(ClipKind::text, "clip " + std::to_string(i), kNow - i * 1min));
    return clips;
}

}  // namespace tool_widget_faces

using tool_widget_faces::clipOf;
using tool_widget_faces::kNow;
using tool_widget_faces::textClips;

TEST(IslandClipboardWidgetFace, ShowsClipsOrSaysWhyNotBySizeSwitchAndAccess) {
    const struct {
        int clips;
        ClipboardAccess access;
        bool enabled;
        bool medium;
        const char* badge;
        const char* message;
        std::size_t shown;
    } cases[] = {
        {0, ClipboardAccess::allowed, true, false, "", "Nothing copied yet", 0},
        {5, ClipboardAccess::allowed, false, false, "", "Clipboard history is paused.", 0},
        {5, ClipboardAccess::ask, true, false, "", "Not Allowed", 0},
        // Off and not allowed at once: only the pause shows.
        {5, ClipboardAccess::denied, false, false, "", "Clipboard history is paused.", 0},
        {5, ClipboardAccess::allowed, true, false, "", "", 1},
        {2, ClipboardAccess::allowed, false, true, "Paused", "", 2},
        // Off with no clip kept, as on a new install: it was never on.
        {0, ClipboardAccess::allowed, false, true, "Off", "Clipboard history is off.", 0},
        {0, ClipboardAccess::allowed, false, false, "", "Clipboard history is off.", 0},
        {0, ClipboardAccess::denied, true, true, "Not Allowed", "Nothing copied yet", 0},
        {4, ClipboardAccess::notAsked, true, true, "Not Allowed", "", 3},
        {10, ClipboardAccess::allowed, true, true, "", "", 3},
    };
    for (const auto& c : cases) {
        const auto clips = textClips(c.clips);
        const auto face = islandClipboardWidgetFace({clips, c.access, c.enabled, true}, c.medium,
                                                    kNow, "en_US");
        const std::string at = std::to_string(c.clips) + " clips, medium " +
                               std::to_string(c.medium) + ", on " + std::to_string(c.enabled);
        EXPECT_EQ(face.badge, c.badge) << at;
        EXPECT_EQ(face.message, c.message) << at;
        ASSERT_EQ(face.clips.size(), c.shown) << at;
        // The newest first, in the history's order, pinned or not.
        for (std::size_t i = 0; i < c.shown; ++i)
            EXPECT_EQ(face.clips[i].id, clips[i].id) << at;
    }
}

TEST(IslandClipboardWidgetFace, WritesEachKindsLineAsPlainText) {
    Clip markup = clipOf(ClipKind::text, "<img src=\"https://example.com/x.png\"> <b>hi</b>");
    Clip blankLines = clipOf(ClipKind::text, "\n\n  first line\nsecond  \n");
    Clip noPreview = clipOf(ClipKind::text);
    Clip www = clipOf(ClipKind::link);
    www.link = "https://www.example.com/a/b?q=1";
    Clip bare = clipOf(ClipKind::link);
    bare.link = "https://news.example.org/";
    Clip notALink = clipOf(ClipKind::link);
    notALink.link = "just words";
    Clip sized = clipOf(ClipKind::image);
    sized.pixelWidth = 640;
    sized.pixelHeight = 480;
    Clip unsized = clipOf(ClipKind::image);
    Clip oneFile = clipOf(ClipKind::files);
    oneFile.files = std::vector<std::string>{"/home/me/Report.pdf"};
    Clip threeFiles = clipOf(ClipKind::files);
    threeFiles.files = std::vector<std::string>{"/a/one.txt", "/a/two.txt", "/b/three.txt"};
    Clip noFiles = clipOf(ClipKind::files);
    Clip colour = clipOf(ClipKind::color);
    colour.colorHex = "#FF8000";
    const struct {
        const Clip& clip;
        const char* line;
    } cases[] = {
        {markup, "<img src=\"https://example.com/x.png\"> <b>hi</b>"},
        {blankLines, "first line\nsecond"},
        {noPreview, ""},
        {www, "example.com/a/b?q=1"},
        {bare, "news.example.org"},
        {notALink, "just words"},
        {sized, "640 × 480"},
        {unsized, "Image"},
        {oneFile, "Report.pdf"},
        {threeFiles, "one.txt +2"},
        {noFiles, ""},
        {colour, "#FF8000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(islandClipWidgetLineText(c.clip), c.line) << rawValue(c.clip.kind);
}

TEST(IslandClipboardWidgetFace, TellsWhatAClickDoesAndNamesTheClip) {
    const Clip text = clipOf(ClipKind::text, "hello");
    EXPECT_EQ(islandClipWidgetHelpText(text, true), "hello\n\nClick to paste");
    EXPECT_EQ(islandClipWidgetHelpText(text, false), "hello\n\nClick to copy");
    // A clip without a summary says only what a click does.
    EXPECT_EQ(islandClipWidgetHelpText(clipOf(ClipKind::image), false), "Click to copy");
    EXPECT_EQ(islandClipWidgetAccessibilityLabel(text), "Text, hello");
    Clip files = clipOf(ClipKind::files);
    files.files = std::vector<std::string>{"/a", "/b"};
    EXPECT_EQ(islandClipWidgetAccessibilityLabel(files), "Files, /a\n/b");
    EXPECT_EQ(islandClipWidgetAccessibilityLabel(clipOf(ClipKind::image)), "Image");
}

TEST(IslandClipboardWidgetFace, RowsShowAgesAndColoursTheirSwatches) {
    Clip recent = clipOf(ClipKind::text, "a", kNow - 59s);
    Clip older = clipOf(ClipKind::text, "b", kNow - 3h);
    Clip colour = clipOf(ClipKind::color, std::nullopt, kNow - 60s);
    colour.colorHex = "#FF8000";
    const std::vector<Clip> clips{recent, older, colour};
    const auto rows =
        islandClipboardWidgetFace({clips, ClipboardAccess::allowed, true, true}, true, kNow, "en");
    ASSERT_EQ(rows.clips.size(), 3u);
    EXPECT_EQ(rows.clips[0].age, clipRelativeAgeText(kNow, kNow, "en"));
    EXPECT_EQ(rows.clips[1].age, "3 hr. ago");
    EXPECT_NE(rows.clips[2].age, rows.clips[0].age);
    ASSERT_TRUE(rows.clips[2].swatch);
    EXPECT_DOUBLE_EQ(rows.clips[2].swatch->red, 1.0);
    EXPECT_EQ(rows.clips[2].symbol, "");
    EXPECT_EQ(rows.clips[0].symbol, "text.alignleft");

    // A colour that does not read draws a clear swatch; the card shows no age.
    Clip unreadable = clipOf(ClipKind::color);
    unreadable.colorHex = "#GG";
    const std::vector<Clip> one{unreadable};
    const auto card =
        islandClipboardWidgetFace({one, ClipboardAccess::allowed, true, true}, false, kNow, "en");
    ASSERT_EQ(card.clips.size(), 1u);
    EXPECT_FALSE(card.clips[0].swatch);
    EXPECT_EQ(card.clips[0].line, "#GG");
    EXPECT_EQ(card.clips[0].age, "");
}

TEST(IslandCaptureWidgetFaces, TheScreenshotWidgetCountsDownShowsTheNewestShotOrSaysWhyNone) {
    using Kind = ScreenshotService::Status::Kind;
    ScreenshotRecord shot;
    shot.id = Uuid::random();
    shot.date = kNow - 2h;
    const struct {
        ScreenshotService::Status status;
        bool hasShot;
        bool keepsRecents;
        const char* caption;
        const char* button;
        bool lit;
        const char* value;
        bool picture;
    } cases[] = {
        {{Kind::countingDown, kNow + 4500ms}, true, true, "", "Cancel", true, "5", false},
        {{Kind::countingDown, kNow + 2200ms}, false, true, "", "Cancel", true, "3", false},
        {{Kind::countingDown, kNow - 1s}, false, true, "", "Cancel", true, "0", false},
        {{Kind::idle}, false, true, "No Screenshots Yet", "Capture Area", false, "", false},
        {{Kind::idle}, false, false, "Recent Screenshots Are Off", "Capture Area", false, "",
         false},
        {{Kind::capturing}, false, true, "No Screenshots Yet", "Capture Area", true, "", false},
        {{Kind::reading}, true, true, nullptr, "Capture Area", true, "", true},
        {{Kind::idle}, true, true, nullptr, "Capture Area", false, "", true},
    };
    for (const auto& c : cases) {
        IslandScreenshotWidgetState state{.status = c.status, .keepsRecents = c.keepsRecents};
        if (c.hasShot)
            state.latest = shot;
        const auto face = islandScreenshotWidgetFace(state, kNow, "en_US", "UTC");
        // A shot's caption is its time of day in the locale's short form.
        const std::string caption = c.caption ? c.caption : shortTimeText(shot.date, "en_US", "UTC");
        EXPECT_EQ(face.caption, caption) << c.button << " " << c.value;
        EXPECT_EQ(face.buttonLabel, c.button);
        EXPECT_EQ(face.buttonOn, c.lit) << caption;
        EXPECT_EQ(face.value, c.value) << caption;
        EXPECT_EQ(face.picture.has_value(), c.picture) << caption;
        EXPECT_EQ(face.symbol, "camera.viewfinder");
    }
    // The capture button stands where the icon would; the countdown's Cancel does not.
    const auto idle = islandScreenshotWidgetFace({}, kNow, "en_US", "UTC");
    EXPECT_EQ(idle.buttonSymbol, "camera.viewfinder");
    EXPECT_EQ(idle.valueSymbol, "photo.on.rectangle.angled");
    // A shot whose thumbnail is not read yet shows the faint fill; a read one its picture.
    IslandScreenshotWidgetState read{.latest = shot, .thumbnail = "data:image/png;base64,AA"};
    EXPECT_EQ(islandScreenshotWidgetFace(read, kNow, "en_US", "UTC").picture,
              "data:image/png;base64,AA");
    read.thumbnail.reset();
    EXPECT_EQ(islandScreenshotWidgetFace(read, kNow, "en_US", "UTC").picture, "");
}

TEST(IslandCaptureWidgetFaces, TheRecordingWidgetShowsItsClockAndTheButtonForItsStatus) {
    using Kind = ScreenRecordingService::Status::Kind;
    const auto statusOf = [](Kind kind, WallTime endsAt = {}) {
        ScreenRecordingService::Status status;
        status.kind = kind;
        status.endsAt = endsAt;
        return status;
    };
    const auto recording = [&](std::optional<WallTime> since, double banked) {
        ScreenRecordingService::Status status = statusOf(Kind::recording);
        status.clock = ScreenRecordingClock{since, banked};
        return status;
    };
    const struct {
        ScreenRecordingService::Status status;
        const char* symbol;
        const char* caption;
        const char* button;
        bool lit;
        const char* value;
        IslandWidgetFace::Tone tone;
    } cases[] = {
        {statusOf(Kind::countingDown, kNow + 2200ms), "record.circle", "", "Cancel", true, "3",
         IslandWidgetFace::Tone::tint},
        {recording(kNow - 3599s - 900ms, 0), "record.circle.fill", "Recording", "Stop Recording",
         true, "59:59", IslandWidgetFace::Tone::plain},
        {recording(kNow - 3600s, 0), "record.circle.fill", "Recording", "Stop Recording", true,
         "1:00:00", IslandWidgetFace::Tone::plain},
        {recording(std::nullopt, 12.7), "pause.fill", "Paused", "Stop Recording", true, "0:12",
         IslandWidgetFace::Tone::plain},
        {statusOf(Kind::idle), "record.circle", "Record Area", "Record Area", false, "0:00",
         IslandWidgetFace::Tone::faint},
        {statusOf(Kind::finishing), "record.circle", "Saving the recording…", "", false, "0:00",
         IslandWidgetFace::Tone::faint},
    };
    for (const auto& c : cases) {
        const auto face = islandScreenRecordingWidgetFace(c.status, kNow, "en_US");
        EXPECT_EQ(face.symbol, c.symbol) << c.caption;
        EXPECT_EQ(face.caption, c.caption);
        EXPECT_EQ(face.buttonLabel, c.button) << c.caption;
        EXPECT_EQ(face.buttonOn, c.lit) << c.caption;
        EXPECT_EQ(face.value, c.value) << c.caption;
        EXPECT_EQ(face.tone, c.tone) << c.caption;
    }
    // Paused, the symbol is orange and the stop button keeps the kind's tint; running, the
    // kind's tint throughout.
    const auto paused = islandScreenRecordingWidgetFace(recording(std::nullopt, 3), kNow, "en_US");
    ASSERT_TRUE(paused.tint && paused.buttonTint);
    EXPECT_NE(paused.tint, paused.buttonTint);
    EXPECT_FALSE(islandScreenRecordingWidgetFace(recording(kNow, 3), kNow, "en_US").tint);
    EXPECT_EQ(islandScreenRecordingWidgetFace(statusOf(Kind::idle), kNow, "en_US").buttonSymbol,
              "record.circle");
}

TEST(IslandVoiceWidgetFaces, TheDictateWidgetShowsTheModelItsLanguageAndTheDictationUnderWay) {
    using Phase = DictationIndicator::Phase;
    const std::string parakeet = "parakeet-ultra-0.6b-int8";
    const std::string other = "sensevoice-small-int8";
    const struct {
        Phase phase;
        std::string model;
        std::string language;
        const char* value;
        const char* button;
        bool lit;
        const char* valueSymbol;
        bool thinking;
    } cases[] = {
        {Phase::idle(), parakeet, "de", "German", "Start Dictating", false, "", false},
        {Phase::idle(), parakeet, "auto", "Auto", "Start Dictating", false, "", false},
        // Any other engine takes the language by itself.
        {Phase::idle(), other, "de", "Auto", "Start Dictating", false, "", false},
        {Phase::recording(kNow - 75s), parakeet, "de", "1:15", "Listening — click to stop", true,
         "", false},
        {Phase::processing(), parakeet, "de", "", "", false, "", true},
        {Phase::succeeded(), parakeet, "de", "", "", false, "checkmark.circle.fill", false},
    };
    for (const auto& c : cases) {
        const auto face =
            islandDictateWidgetFace({c.phase, HUDStyle{}, c.model, c.language}, kNow, "en_US");
        EXPECT_EQ(face.value, c.value) << c.button;
        EXPECT_EQ(face.buttonLabel, c.button) << c.value;
        EXPECT_EQ(face.buttonOn, c.lit) << c.value;
        EXPECT_EQ(face.valueSymbol, c.valueSymbol) << c.value;
        EXPECT_EQ(face.thinkingDots, c.thinking) << c.value;
        EXPECT_FALSE(face.recordingDot) << c.value;
    }
    const auto idle = islandDictateWidgetFace({Phase::idle(), {}, parakeet, "de"}, kNow, "en_US");
    EXPECT_EQ(idle.caption, ASRModel::model(parakeet).name);
    EXPECT_EQ(idle.buttonSymbol, "waveform");
    ASSERT_TRUE(idle.tint);
    EXPECT_DOUBLE_EQ(idle.tint->green, 0.42);
    const auto listening =
        islandDictateWidgetFace({Phase::recording(kNow), {}, parakeet, "de"}, kNow, "en_US");
    EXPECT_EQ(listening.caption, "Listening");
    EXPECT_EQ(listening.buttonSymbol, "stop.fill");
}

TEST(IslandVoiceWidgetFaces, TheMicrophoneWidgetNamesTheMicrophoneOrSaysEveryAppHearsSilence) {
    const std::vector<AudioInputDevice> devices{{1, "usb-1", "USB Headset"},
                                                {2, "builtin", "Built-in Audio"}};
    const struct {
        bool muted;
        const char* uid;
        const char* caption;
        const char* value;
        const char* button;
        const char* symbol;
    } cases[] = {
        {false, "builtin", "Built-in Audio", "On", "Mute", ""},
        {false, "", "System Default", "On", "Mute", ""},
        // The chosen microphone is gone.
        {false, "usb-9", "System Default", "On", "Mute", ""},
        {true, "builtin", "Every app hears silence", "Muted", "Unmute", "mic.slash.fill"},
    };
    for (const auto& c : cases) {
        const auto face = islandMicrophoneWidgetFace(c.muted, devices, c.uid);
        EXPECT_EQ(face.caption, c.caption);
        EXPECT_EQ(face.value, c.value) << c.caption;
        EXPECT_EQ(face.buttonLabel, c.button) << c.caption;
        EXPECT_EQ(face.buttonOn, c.muted) << c.caption;
        EXPECT_EQ(face.symbol, c.symbol) << c.caption;
        ASSERT_TRUE(face.tint);
        EXPECT_DOUBLE_EQ(face.tint->red, c.muted ? 1.0 : 0.45) << c.caption;
    }
}

TEST(IslandVoiceWidgetFaces, TheAssistantWidgetStartsLiveAnswersOrStopsTheLeadingMode) {
    const auto resting = islandAssistantWidgetFace({}, kNow, "en_US");
    EXPECT_EQ(resting.caption, "Not listening");
    EXPECT_EQ(resting.value, "Assist");
    EXPECT_EQ(resting.tone, IslandWidgetFace::Tone::half);
    EXPECT_EQ(resting.buttonLabel, "Start Listening");
    EXPECT_FALSE(resting.buttonOn);
    EXPECT_FALSE(resting.recordingDot);

    const std::set<AssistantMode> both{AssistantMode::meetingNotes, AssistantMode::liveAnswers};
    const auto starting = islandAssistantWidgetFace(
        {both, AssistantMode::meetingNotes, "Weekly sync", std::nullopt}, kNow, "en_US");
    EXPECT_EQ(starting.caption, "Weekly sync");
    EXPECT_EQ(starting.value, "Listening");
    EXPECT_EQ(starting.buttonLabel, "Stop Meeting Notes");
    EXPECT_TRUE(starting.buttonOn);
    EXPECT_EQ(starting.symbol, "bubble.left.and.text.bubble.right.fill");
    EXPECT_TRUE(starting.recordingDot) << "a listening assistant shows its recording dot";
    const auto running = islandAssistantWidgetFace(
        {both, AssistantMode::meetingNotes, "Weekly sync", kNow - 62s}, kNow, "en_US");
    EXPECT_EQ(running.value, "1:02");
    ASSERT_TRUE(running.buttonTint);
    EXPECT_DOUBLE_EQ(running.buttonTint->blue, 0.96);
}

}  // namespace
}  // namespace korvane
