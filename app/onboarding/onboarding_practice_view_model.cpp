#include "app/onboarding/onboarding_practice_view_model.h"

#include <algorithm>
#include <utility>

#include "app/onboarding/onboarding_shortcut_editor.h"
#include "core/notification_center.h"
#include "settings/app_settings.h"
#include "settings/dictation/translation_language.h"
#include "ui/gadget_map.h"
#include "ui/keyed_list_model.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

OnboardingPracticeViewModel::OnboardingPracticeViewModel(OnboardingPracticeEnvironment environment,
                                                         QObject* parent)
    : QObject(parent),
      env_(std::move(environment)),
      chipModel_(new KeyedListModel(QStringLiteral("id"), this)) {
    // The chips follow every change of the page.
    connect(this, &OnboardingPracticeViewModel::changed, this,
            [this] { chipModel_->setRows(ui::gadgetMaps(chips())); });
    lastAIReady_ = env_.aiReady && env_.aiReady();
    if (env_.level)
        recorder_ = std::make_unique<IslandVoiceLevel>(*env_.level);
    watches_.push_back(env_.phase.subscribe([this](const auto&) { emit changed(); }));
    if (env_.shortcutCapture)
        rows_.emplace(env_.settings, *env_.shortcutCapture);
    makeEditor();
    // A shortcut recorded in the editor (or anywhere) shows at once in the keys and the
    // instruction, and in the editor's caption.
    for (const auto owner :
         {ShortcutOwner::Kind::recording, ShortcutOwner::Kind::translate,
          ShortcutOwner::Kind::correctSelection, ShortcutOwner::Kind::editSelection})
        watches_.push_back(env_.settings.followShortcut(owner, [this](const auto&) {
            if (editor_)
                editor_->refresh();
            emit changed();
        }));
    if (env_.notifications) {
        const auto signal = [this](OnboardingExercise heard) {
            return [this, heard](const Notification&) {
                if (exercise_ != heard || signalled_)
                    return;
                const bool wasDone = done();
                signalled_ = true;
                noteDone(wasDone);
            };
        };
        watches_.push_back(env_.notifications->observe("korvane.didCorrectSelection",
                                                       signal(OnboardingExercise::correct)));
        watches_.push_back(env_.notifications->observe("korvane.didEditSelection",
                                                       signal(OnboardingExercise::edit)));
    }
    chipModel_->setRows(ui::gadgetMaps(chips()));
}

QList<OnboardingExerciseChipData> OnboardingPracticeViewModel::chips() const {
    QList<OnboardingExerciseChipData> chips;
    for (const OnboardingExercise exercise : onboardingExercises(env_.settings)) {
        const OnboardingExerciseLook look = onboardingExerciseLook(exercise);
        OnboardingExerciseChipData chip;
        chip.id = ui::qtString(std::string(onboardingExerciseName(exercise)));
        chip.symbol = ui::qtString(std::string(look.symbol));
        chip.tint = static_cast<int>(look.tint);
        chip.title = ui::qtString(look.title);
        chip.current = exercise == exercise_;
        chip.practiced = practiced_.contains(exercise);
        chips.append(chip);
    }
    return chips;
}

int OnboardingPracticeViewModel::tint() const {
    return static_cast<int>(onboardingExerciseLook(exercise_).tint);
}

QStringList OnboardingPracticeViewModel::keycaps() const {
    QStringList caps;
    for (const auto& cap : onboardingExerciseShortcut(env_.settings, exercise_).keycaps())
        caps.append(ui::qtString(cap));
    return caps;
}

QString OnboardingPracticeViewModel::keysText() const {
    return ui::qtString(onboardingExerciseShortcut(env_.settings, exercise_).text());
}

QString OnboardingPracticeViewModel::instruction() const {
    return ui::qtString(onboardingExerciseInstruction(
        exercise_, onboardingExerciseShortcut(env_.settings, exercise_).mode));
}

int OnboardingPracticeViewModel::status() const {
    switch (env_.phase.get().kind) {
        case DictationIndicator::Phase::Kind::recording:
            return Listening;
        case DictationIndicator::Phase::Kind::processing:
            return Working;
        case DictationIndicator::Phase::Kind::idle:
        case DictationIndicator::Phase::Kind::succeeded:
            return Quiet;
    }
    return Quiet;
}

bool OnboardingPracticeViewModel::available() const {
    return !onboardingExerciseNeedsAI(exercise_) || (env_.aiReady && env_.aiReady());
}

bool OnboardingPracticeViewModel::done() const {
    return signalled_ || onboardingExerciseDone(exercise_, text_.toStdString());
}

QString OnboardingPracticeViewModel::doneMessage() const {
    return ui::qtString(onboardingExerciseDoneMessage(exercise_));
}

bool OnboardingPracticeViewModel::tryAgainShown() const {
    return done() && !onboardingExerciseSample(exercise_).empty();
}

void OnboardingPracticeViewModel::setText(const QString& text) {
    if (text == text_)
        return;
    const bool wasDone = done();
    text_ = text;
    emit textChanged();
    noteDone(wasDone);
}

QStringList OnboardingPracticeViewModel::languages() const {
    QStringList names;
    for (const auto& language : TranslationLanguage::all())
        names.append(ui::qtString(language.displayName()));
    return names;
}

int OnboardingPracticeViewModel::languageIndex() const {
    const auto& all = TranslationLanguage::all();
    const std::string& code = env_.settings.translationTargetLanguage.get();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const TranslationLanguage& l) { return l.code == code; });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void OnboardingPracticeViewModel::setLanguageIndex(int index) {
    const auto& all = TranslationLanguage::all();
    if (index < 0 || index >= static_cast<int>(all.size()) || index == languageIndex())
        return;
    env_.settings.translationTargetLanguage.set(all[static_cast<std::size_t>(index)].code);
    emit changed();
}

QString OnboardingPracticeViewModel::aiNote() const {
    const auto note = env_.aiItem().note;
    return note ? ui::qtString(*note) : QString();
}

QString OnboardingPracticeViewModel::aiActionTitle() const {
    const auto item = env_.aiItem();
    return item.action ? ui::qtString(item.action->title) : QString();
}

bool OnboardingPracticeViewModel::aiWorking() const {
    return env_.aiItem().state == OnboardingSetupItem::State::working;
}

double OnboardingPracticeViewModel::aiFraction() const {
    return env_.aiItem().fraction.value_or(0);
}

void OnboardingPracticeViewModel::shown() {
    reset();
}

void OnboardingPracticeViewModel::choose(const QString& id) {
    const auto chosen = onboardingExerciseNamed(id.toStdString());
    if (!chosen || *chosen == exercise_)
        return;
    exercise_ = *chosen;
    makeEditor();
    reset();
}

void OnboardingPracticeViewModel::makeEditor() {
    if (!rows_)
        return;
    // The view may still be bound to the row it replaces: that one goes once the view let go.
    if (editor_)
        editor_.release()->deleteLater();
    editor_ = makeOnboardingShortcutEditor(*rows_, env_.settings, exercise_);
    emit editorChanged();
}

void OnboardingPracticeViewModel::tryAgain() {
    reset();
}

void OnboardingPracticeViewModel::performAI() {
    if (env_.performAI)
        env_.performAI();
}

void OnboardingPracticeViewModel::refresh() {
    // A language model that became usable puts a fresh editor in the block's place.
    const bool ready = env_.aiReady && env_.aiReady();
    if (ready != lastAIReady_) {
        lastAIReady_ = ready;
        reset();
        return;
    }
    emit changed();
}

void OnboardingPracticeViewModel::reset() {
    signalled_ = false;
    const std::string sample = onboardingExerciseSample(exercise_);
    text_ = ui::qtString(sample);
    emit textChanged();
    // The editor takes the keyboard before the chips show the new choice.
    emit resetRequested(!sample.empty());
    emit changed();
}

void OnboardingPracticeViewModel::noteDone(bool wasDone) {
    if (!wasDone && done())
        practiced_.insert(exercise_);
    emit changed();
}

}  // namespace korvane::app
