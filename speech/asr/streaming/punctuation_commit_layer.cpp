#include "speech/asr/streaming/punctuation_commit_layer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/text/text_characters.h"
#include "core/text/unicode_text.h"

namespace korvane::speech {

namespace {

bool isBlankCharacter(std::string_view character) {
    return !character.empty() && isInClass(codePointAt(character, 0), CharacterClass::WhiteSpace);
}

}  // namespace

PunctuationCommitLayer::PunctuationCommitLayer(Scheduler& scheduler,
                                               std::chrono::duration<double> debounceTimeout,
                                               std::set<std::string> punctuationMarks,
                                               bool commitOnTimeout)
    : scheduler_(scheduler),
      debounceTimeout_(std::chrono::duration_cast<Duration>(
          std::max(debounceTimeout, std::chrono::duration<double>::zero()))),
      punctuationMarks_(std::move(punctuationMarks)),
      commitOnTimeout_(commitOnTimeout),
      lastUpdateTime_(scheduler.clock().now()) {}

void PunctuationCommitLayer::setUpdateCallback(UpdateCallback callback) {
    updateCallback_ = std::move(callback);
}

CommitLayerUpdate PunctuationCommitLayer::update(std::string_view hypothesis) {
    cancelDebounce();
    lastUpdateTime_ = scheduler_.clock().now();
    const std::vector<std::string> characters = graphemeClusters(hypothesis);
    std::size_t mark = characters.size();
    for (std::size_t i = characters.size(); i-- > 0;) {
        if (punctuationMarks_.contains(characters[i])) {
            mark = i;
            break;
        }
    }
    if (mark == characters.size()) {
        ghostText_ = std::string(hypothesis);
        scheduleDebounce();
        return report(std::nullopt);
    }
    std::size_t after = mark + 1;
    std::string separator;
    while (after < characters.size() && isBlankCharacter(characters[after]))
        separator += characters[after++];
    for (std::size_t i = 0; i <= mark; ++i)
        committedText_ += characters[i];
    committedText_ += separator.empty() ? std::string(" ") : separator;
    ghostText_.clear();
    for (std::size_t i = after; i < characters.size(); ++i)
        ghostText_ += characters[i];
    return report(CommitReason{CommitReason::Kind::punctuation, characters[mark]});
}

CommitLayerUpdate PunctuationCommitLayer::endUtterance() {
    return commitAll(CommitReason::Kind::endOfUtterance);
}

CommitLayerUpdate PunctuationCommitLayer::commitNow() {
    return commitAll(CommitReason::Kind::manualCommit);
}

void PunctuationCommitLayer::reset() {
    cancelDebounce();
    committedText_.clear();
    ghostText_.clear();
    lastUpdateTime_ = scheduler_.clock().now();
    report(std::nullopt);
}

void PunctuationCommitLayer::cancelDebounce() {
    debounceTask_ = Subscription();
    ++debounceGeneration_;
}

void PunctuationCommitLayer::scheduleDebounce() {
    cancelDebounce();
    if (!commitOnTimeout_)
        return;
    // The timer dies with the layer (the token is the layer's), so `this` outlives it.
    debounceTask_ = scheduler_.after(debounceTimeout_, [this, generation = debounceGeneration_] {
        if (generation == debounceGeneration_)
            commitGhostText(CommitReason{CommitReason::Kind::debounceTimeout, {}});
    });
}

void PunctuationCommitLayer::joinGhostText() {
    if (ghostText_.empty())
        return;
    const auto characters = graphemeClusters(committedText_);
    if (!characters.empty() && !isBlankCharacter(characters.back()))
        committedText_ += ' ';
    committedText_ += ghostText_;
    ghostText_.clear();
}

CommitLayerUpdate PunctuationCommitLayer::commitAll(CommitReason::Kind reason) {
    cancelDebounce();
    lastUpdateTime_ = scheduler_.clock().now();
    joinGhostText();
    return report(CommitReason{reason, {}});
}

void PunctuationCommitLayer::commitGhostText(CommitReason reason) {
    if (ghostText_.empty())
        return;
    joinGhostText();
    report(std::move(reason));
}

CommitLayerUpdate PunctuationCommitLayer::report(std::optional<CommitReason> reason) {
    CommitLayerUpdate update{committedText_, ghostText_, committedText_ + ghostText_,
                             std::move(reason), scheduler_.clock().now()};
    if (updateCallback_)
        updateCallback_(update);
    return update;
}

}  // namespace korvane::speech
