// The road from the two audio sides to transcript lines: what the sample routes let through on
// the audio threads, the start of each side's transcriber, the volatile texts, final lines in
// every capturing conversation with loudspeaker echo kept out, and the automatic answer to a
// question of the other side.

#include <algorithm>
#include <cstdlib>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/coordinator/internal/sample_stream.h"
#include "assistant/echoed_lines.h"
#include "assistant/speech/assistant_transcriber.h"
#include "core/localized.h"
#include "core/scheduler.h"
#include "dictation/capture/echo_gate.h"
#include "settings/app_settings.h"

namespace korvane {

namespace {

using Speaker = AssistantUtterance::Speaker;

bool holdsQuestionMark(std::string_view text) {
    return text.find('?') != std::string_view::npos ||
           text.find("\xEF\xBC\x9F") != std::string_view::npos;  // the full-width "？"
}

}  // namespace

void AssistantConversation::removeUtterance(std::size_t index) {
    if (index >= utterances.size())
        std::abort();  // a caller's fault: there is no such line
    if (agentDelivery.utterance == utterances[index].id && index > 0)
        agentDelivery.utterance = utterances[index - 1].id;
    utterances.erase(utterances.begin() + static_cast<std::ptrdiff_t>(index));
}

void AssistantCoordinator::routeMicrophoneSamples(std::span<const float> block,
                                                  AssistantSampleStream& stream) const {
    if (micMuted())
        return;
    // The loudspeakers were playing within the hold-off: what the microphone hears is their echo.
    if (echoGate_->holdsMicrophone(echoGate_->now()))
        return;
    stream.write(block);
}

void AssistantCoordinator::routeSystemSamples(std::span<const float> block,
                                              AssistantSampleStream& stream) const {
    echoGate_->observe(block, echoGate_->now());
    stream.write(block);
}

void AssistantCoordinator::startFeed(Speaker speaker) {
    const std::shared_ptr<AssistantTranscriber>& transcriber =
        speaker == Speaker::you ? micTranscriber_ : systemTranscriber_;
    const std::weak_ptr<int> alive = lifetime_;
    Scheduler& mainQueue = environment_.mainQueue;
    // The texts come on the analysis's thread; each becomes its own task on the main queue.
    auto onFinal = [this, alive, &mainQueue, speaker](const std::string& text) {
        mainQueue.post([this, alive, speaker, text] {
            if (!alive.expired())
                addFinalLine(text, speaker);
        });
    };
    auto onVolatile = [this, alive, &mainQueue, speaker](const std::string& text) {
        mainQueue.post([this, alive, speaker, text] {
            if (!alive.expired())
                setVolatileText(text, speaker);
        });
    };
    const std::weak_ptr<AssistantTranscriber> started = transcriber;
    transcriber->start(std::move(onFinal), std::move(onVolatile),
                       [this, alive, &mainQueue, speaker, started](Result<void> outcome) {
        mainQueue.post([this, alive, speaker, started, outcome = std::move(outcome)] {
            if (alive.expired())
                return;
            // A pipeline taken down meanwhile reports nothing.
            const std::shared_ptr<AssistantTranscriber> current =
                speaker == Speaker::you ? micTranscriber_ : systemTranscriber_;
            if (!current || current != started.lock())
                return;
            if (speaker == Speaker::them) {
                if (!outcome)
                    log_.error("System transcriber failed to start: {}", outcome.error().message);
                return;
            }
            if (!outcome) {
                log_.error("Mic transcriber failed to start: {}", outcome.error().message);
                statusMessage.set(localized("AssistantCoordinator",
                                            "Speech recognition couldn't start. Check the "
                                            "assistant language in Settings and try again."));
                return;
            }
            clearStatus(localized("AssistantCoordinator", "Preparing speech recognition…"));
        });
    });
}

void AssistantCoordinator::setVolatileText(const std::string& text, Speaker speaker) {
    if (!isCapturing())
        return;
    if (speaker == Speaker::them)
        themVolatile.set(text);
    else if (!isMicMuted.get())
        youVolatile.set(text);
}

void AssistantCoordinator::addFinalLine(const std::string& text, Speaker speaker) {
    const std::vector<std::pair<AssistantMode, AssistantWorkspace>> targets = captureWorkspaces();
    if (targets.empty())
        return;
    const WallTime now = environment_.mainQueue.clock().now();
    if (isCapturing())
        (speaker == Speaker::you ? youVolatile : themVolatile).set("");
    // Every capturing conversation gets its own copy of the line, saved at once.
    for (const auto& [targetMode, place] : targets) {
        if (isEchoLine(text, speaker, now, place))
            continue;
        const AssistantUtterance line = AssistantUtterance::spoken(speaker, text, now);
        AssistantConversation changed = conversation(place);
        changed.utterances.push_back(line);
        store(std::move(changed), place);
        saveConversation(place);
        autoAnswerIfNeeded(line, targetMode, place);
    }
    refreshCaptureIndexes();
}

bool AssistantCoordinator::isEchoLine(const std::string& text, Speaker speaker, WallTime date,
                                      const AssistantWorkspace& place) {
    if (!environment_.settings.assistantEchoCancellation.get())
        return false;
    const std::vector<AssistantUtterance> lines = conversation(place).utterances;
    if (speaker == Speaker::them) {
        // The loudspeakers said it: the microphone's copies of it go, the line itself stays.
        const std::vector<std::size_t> echoes = echoMatches(text, Speaker::you, lines, date);
        if (!echoes.empty()) {
            log_.debug("Removed {} mic line(s) echoing this system-audio line", echoes.size());
            AssistantConversation changed = conversation(place);
            for (auto index = echoes.rbegin(); index != echoes.rend(); ++index)
                changed.removeUtterance(*index);
            store(std::move(changed), place);
        }
        return false;
    }
    if (echoMatches(text, Speaker::them, lines, date).empty())
        return false;
    log_.debug("Dropped a mic line echoing system audio");
    if (isCapturing())
        youVolatile.set("");
    return true;
}

void AssistantCoordinator::autoAnswerIfNeeded(const AssistantUtterance& utterance,
                                              AssistantMode lineMode,
                                              const AssistantWorkspace& place) {
    if (lineMode != AssistantMode::liveAnswers ||
        !environment_.settings.assistantAutoAnswer.get() || utterance.speaker != Speaker::them ||
        !holdsQuestionMark(utterance.text))
        return;
    if (answering.get().contains(AssistantMode::liveAnswers)) {
        // Answered when the running answer ends.
        AssistantConversation changed = conversation(place);
        changed.pendingAutoAnswer = true;
        store(std::move(changed), place);
        return;
    }
    if (std::optional<std::string> question = latestQuestion(conversation(place).utterances))
        startAutomaticAnswer(place, std::move(*question));
}

std::optional<std::string> AssistantCoordinator::latestQuestion(
    std::span<const AssistantUtterance> lines) {
    const auto candidate = [](const AssistantUtterance& line) {
        return line.speaker == Speaker::them && !line.isPicture() && !line.text.empty();
    };
    std::optional<std::string> newest;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!candidate(*line))
            continue;
        if (holdsQuestionMark(line->text))
            return line->text;
        if (!newest)
            newest = line->text;
    }
    return newest;
}

}  // namespace korvane
