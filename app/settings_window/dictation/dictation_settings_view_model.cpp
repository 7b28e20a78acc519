#include "app/settings_window/dictation/dictation_settings_view_model.h"

#include <algorithm>

#include "app/settings_window/dictation/dictation_page_values.h"
#include "app/settings_window/shortcuts/shortcut_row_maker.h"
#include "core/localized.h"
#include "dictation/capture/audio_recorder.h"
#include "dictation/history/history_store.h"
#include "dictation/polish/polish_engine_factory.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/speech_models/asr_model.h"
#include "dictation/speech_models/model_manager.h"
#include "dictation/vocabulary/vocabulary_store.h"
#include "settings/app_settings.h"
#include "settings/dictation/translation_language.h"
#include "settings/settings_router.h"
#include "settings/statistics/stats_store.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

constexpr std::size_t kFirstGroup = 5;

}  // namespace

DictationSettingsViewModel::DictationSettingsViewModel(DictationPaneEnvironment environment,
                                                       QObject* parent)
    : QObject(parent),
      environment_(environment),
      levelTest_(environment.settings, environment.recorder) {
    ShortcutRowMaker make(environment_.settings, environment_.capture);
    startRecording_ = makeStartRecordingRow(make, environment_.settings);

    // The inputs as they are now: the list is read each time the pane is made.
    std::vector<AudioInputDevice> inputs = AudioRecorder::listInputDevices(environment_.devices);
    environment_.recorder.inputDevices.set(inputs);
    for (const AudioInputDevice& input : inputs)
        inputs_.emplace_back(input.uid, input.name);

    AppSettings& settings = environment_.settings;
    const auto tell = [this](const auto&) { emit changed(); };
    follows_.push_back(settings.inputDeviceUID.subscribe(tell));
    follows_.push_back(settings.dictationLanguage.subscribe(tell));
    follows_.push_back(settings.selectedModelID.subscribe(tell));
    follows_.push_back(settings.cleanupEnabled.subscribe(tell));
    follows_.push_back(settings.cleanupEngineID.subscribe(tell));
    follows_.push_back(settings.translationEngineID.subscribe(tell));
    follows_.push_back(settings.translationTargetLanguage.subscribe(tell));
    follows_.push_back(settings.historyEnabled.subscribe(tell));
    follows_.push_back(settings.remoteModels.subscribe(tell));
    follows_.push_back(settings.polishModelID.subscribe(tell));
    follows_.push_back(settings.translateShortcut.subscribe(tell));
    follows_.push_back(environment_.models.states.subscribe(tell));
    follows_.push_back(environment_.polishModels.states.subscribe(tell));
    follows_.push_back(environment_.vocabulary.rules.subscribe(tell));
    follows_.push_back(environment_.history.records.subscribe(tell));
    follows_.push_back(environment_.stats.days.subscribe(tell));
}

DictationSettingsViewModel::~DictationSettingsViewModel() = default;

ShortcutRowModel* DictationSettingsViewModel::startRecordingRow() const {
    return startRecording_.get();
}

QStringList DictationSettingsViewModel::microphones() const {
    QStringList names{ui::qtString(localized("DictationSettingsView", "System Default"))};
    for (const auto& [uid, name] : inputs_)
        names.push_back(ui::qtString(name));
    return names;
}

int DictationSettingsViewModel::microphoneIndex() const {
    const std::string& chosen = environment_.settings.inputDeviceUID.get();
    if (chosen.empty())
        return 0;
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        if (inputs_[i].first == chosen)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

void DictationSettingsViewModel::setMicrophoneIndex(int index) {
    if (index < 0 || index > static_cast<int>(inputs_.size()))
        return;
    environment_.settings.inputDeviceUID.set(
        index == 0 ? std::string() : inputs_[static_cast<std::size_t>(index) - 1].first);
}

bool DictationSettingsViewModel::languagePickable() const {
    return ASRModel::model(environment_.settings.selectedModelID.get()).engine ==
           ModelEngine::parakeetUltra;
}

std::vector<std::string> DictationSettingsViewModel::languageCodes() const {
    std::vector<std::string> codes{"auto"};
    for (const TranslationLanguage& language :
         ASRModel::model(environment_.settings.selectedModelID.get()).languagesByName())
        codes.push_back(language.code);
    return codes;
}

QStringList DictationSettingsViewModel::languages() const {
    QStringList labels{ui::qtString(localized("DictationSettingsView", "Detect Automatically"))};
    if (!languagePickable())
        return labels;
    for (const TranslationLanguage& language :
         ASRModel::model(environment_.settings.selectedModelID.get()).languagesByName())
        labels.push_back(ui::qtString(language.label()));
    return labels;
}

int DictationSettingsViewModel::languageIndex() const {
    const std::vector<std::string> codes = languageCodes();
    const auto found =
        std::find(codes.begin(), codes.end(), environment_.settings.dictationLanguage.get());
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

void DictationSettingsViewModel::setLanguageIndex(int index) {
    const std::vector<std::string> codes = languageCodes();
    if (!languagePickable() || index < 0 || index >= static_cast<int>(codes.size()))
        return;
    environment_.settings.dictationLanguage.set(codes[static_cast<std::size_t>(index)]);
}

QString DictationSettingsViewModel::fixedLanguage() const {
    switch (ASRModel::model(environment_.settings.selectedModelID.get()).engine) {
        case ModelEngine::pocketSphinx:
            return ui::qtString(localized("DictationSettingsView", "System Language"));
        case ModelEngine::senseVoiceInt8:
        case ModelEngine::nemotronMultilingual:
            return ui::qtString(localized("DictationSettingsView", "Detect Automatically"));
        case ModelEngine::parakeetUltra:
            break;
    }
    return {};
}

QString DictationSettingsViewModel::languageFooter() const {
    switch (ASRModel::model(environment_.settings.selectedModelID.get()).engine) {
        case ModelEngine::parakeetUltra:
            return ui::qtString(localized(
                "DictationSettingsView",
                "Pin the language you speak so the model doesn't mistranscribe it as another (for "
                "example, English heard as Ukrainian). Choose Detect Automatically only if you "
                "switch languages between dictations."));
        case ModelEngine::pocketSphinx:
            // Its language models come and are updated with the system's packages; the desktop
            // has no speech recognizer of its own.
            return ui::qtString(localized(
                "DictationSettingsView",
                "Provided and updated by the system's packages. Korvane transcribes using your "
                "system language."));
        case ModelEngine::senseVoiceInt8:
        case ModelEngine::nemotronMultilingual:
            return ui::qtString(localized("DictationSettingsView",
                                          "The spoken language is detected automatically."));
    }
    return {};
}

DictationPageRow DictationSettingsViewModel::row(DictationSettingsPage page) const {
    const AppSettings& settings = environment_.settings;
    DictationPageValue value;
    switch (page) {
        case DictationSettingsPage::speechModel: {
            const ASRModel model = ASRModel::model(settings.selectedModelID.get());
            value = speechModelValue(model.name, environment_.models.state(model));
            break;
        }
        case DictationSettingsPage::recording:
            break;
        case DictationSettingsPage::vocabulary:
            value = vocabularyValue(environment_.vocabulary.rules.get());
            break;
        case DictationSettingsPage::cleanup:
            value = cleanupValue(settings.cleanupEnabled.get(),
                                 environment_.engines.isReady(settings.cleanupEngineID.get()));
            break;
        case DictationSettingsPage::translation:
            value =
                translationValue(settings.translateShortcut.get().has_value(),
                                 environment_.engines.isReady(settings.translationEngineID.get()),
                                 TranslationLanguage{settings.translationTarget()}.displayName());
            break;
        case DictationSettingsPage::history:
            value = historyValue(settings.historyEnabled.get(),
                                 environment_.history.records.get().size());
            break;
        case DictationSettingsPage::statistics:
            value =
                statisticsValue(environment_.stats.totalSessions(), environment_.stats.totalWords(),
                                environment_.stats.totalSeconds());
            break;
    }
    QString shown;
    switch (value.kind) {
        case DictationPageValue::Kind::none:
            break;
        case DictationPageValue::Kind::onOff:
            shown = ui::qtString(value.isOn ? localized("SettingsOnOff", "On")
                                            : localized("SettingsOnOff", "Off"));
            break;
        case DictationPageValue::Kind::text:
        case DictationPageValue::Kind::attention:
            shown = ui::qtString(value.text);
            break;
    }
    return {.title = ui::qtString(localized("SettingsWindow", dictationSettingsPageTitle(page))),
            .symbol = QString::fromLatin1(dictationSettingsPageSymbol(page)),
            .tint = ui::qtString(std::string(settingsTintHex(dictationSettingsPageTint(page)))),
            .value = shown,
            .attention = value.kind == DictationPageValue::Kind::attention};
}

QList<DictationPageRow> DictationSettingsViewModel::firstRows() const {
    QList<DictationPageRow> rows;
    for (std::size_t i = 0; i < kFirstGroup; ++i)
        rows.push_back(row(allDictationSettingsPages[i]));
    return rows;
}

QList<DictationPageRow> DictationSettingsViewModel::secondRows() const {
    QList<DictationPageRow> rows;
    for (std::size_t i = kFirstGroup; i < allDictationSettingsPages.size(); ++i)
        rows.push_back(row(allDictationSettingsPages[i]));
    return rows;
}

void DictationSettingsViewModel::openPage(int index) {
    if (index < 0 || index >= static_cast<int>(allDictationSettingsPages.size()))
        return;
    std::vector<SettingsPage> path = environment_.router.path.get();
    path.push_back(SettingsPage(allDictationSettingsPages[static_cast<std::size_t>(index)]));
    environment_.router.path.set(std::move(path));
}

}  // namespace korvane

#include "moc_dictation_settings_view_model.cpp"
