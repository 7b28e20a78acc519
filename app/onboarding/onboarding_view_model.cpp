#include "app/onboarding/onboarding_view_model.h"

#include <fmt/format.h>

#include <QGuiApplication>
#include <chrono>
#include <utility>

#include "app/onboarding/onboarding_key_sheet.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "dictation/polish_models/polish_model.h"
#include "dictation/speech_models/asr_model.h"
#include "platform/system/login_item.h"
#include "settings/app_settings.h"
#include "tools/system/login_item_switch.h"
#include "ui/text/qt_string.h"

namespace korvane::app {

namespace {

const Logger& onboardingLog() {
    static const Logger logger("app", "onboarding");
    return logger;
}

// How often the set-up step reads the statuses, and when a request reads them a second time.
constexpr auto kOnboardingSetupPoll = std::chrono::seconds(1);
constexpr auto kOnboardingSecondRead = std::chrono::milliseconds(600);

struct OnboardingPageTexts {
    const char* symbol;
    OnboardingTint tint;
    const char* title;
    const char* subtitle;
};

OnboardingPageTexts onboardingPageTexts(OnboardingStep step) {
    switch (step) {
        case OnboardingStep::welcome:
            return {"waveform", OnboardingColourRole::Blue,
                    localizable("Onboarding", "Welcome to Korvane"),
                    localizable("Onboarding",
                                "Keep everyday tools in your Island. Speak anywhere you can type. "
                                "Get help on any call.")};
        case OnboardingStep::voice:
            return {
                "mic.fill", OnboardingColourRole::Blue,
                localizable("Onboarding", "Speak anywhere you type"),
                localizable("Onboarding", "Your words appear wherever you're typing — in any app")};
        case OnboardingStep::selection:
            return {"text.cursor", OnboardingColourRole::Teal,
                    localizable("Onboarding", "Select text, press a key"),
                    localizable("Onboarding",
                                "Correct it, rewrite it by voice, or translate it — in any app")};
        case OnboardingStep::assistant:
            return {"bubble.left.and.text.bubble.right.fill", OnboardingColourRole::Cyan,
                    localizable("Onboarding", "Meet the AI Assistant"),
                    localizable("Onboarding", "An assistant for calls, meeting notes and chat")};
        case OnboardingStep::island:
            return {"capsule.fill", OnboardingColourRole::Indigo,
                    localizable("Onboarding", "Island"),
                    localizable("Onboarding", "Everyday desktop tools at the top of your screen")};
        case OnboardingStep::setup:
            return {"checkmark.shield.fill", OnboardingColourRole::Blue,
                    localizable("Onboarding", "Get ready to dictate"),
                    localizable("Onboarding",
                                "Korvane needs two permissions to hear you and type for you.")};
        case OnboardingStep::practice:
            return {"mic.fill", OnboardingColourRole::Indigo,
                    localizable("Onboarding", "Try it now"),
                    localizable("Onboarding", "It works the same in every app.")};
        case OnboardingStep::ready:
            return {
                "checkmark.circle.fill", OnboardingColourRole::Teal,
                localizable("Onboarding", "You're all set!"),
                localizable("Onboarding", "Korvane lives in your system tray and your Island.")};
    }
    return {"", OnboardingColourRole::Blue, "", ""};
}

int onboardingRowState(OnboardingSetupItem::State state) {
    switch (state) {
        case OnboardingSetupItem::State::working:
            return OnboardingViewModel::Working;
        case OnboardingSetupItem::State::needed:
            return OnboardingViewModel::Needed;
        case OnboardingSetupItem::State::done:
            return OnboardingViewModel::Done;
        case OnboardingSetupItem::State::attention:
            return OnboardingViewModel::Attention;
    }
    return OnboardingViewModel::Needed;
}

NotificationAccess::Standing onboardingStandingOf(const AppPermissions& permissions) {
    return permissions.notificationStanding();
}

}  // namespace

OnboardingSetupRowData onboardingSetupRowData(const OnboardingSetupItem& item) {
    OnboardingSetupRowData row;
    row.id = ui::qtString(item.id);
    row.symbol = ui::qtString(item.symbol);
    row.tint = static_cast<int>(item.tint);
    row.title = ui::qtString(item.title);
    row.detail = ui::qtString(item.detail);
    row.tag = item.tag ? ui::qtString(*item.tag) : QString();
    row.note = item.note ? ui::qtString(*item.note) : QString();
    row.failure = item.failure ? ui::qtString(*item.failure) : QString();
    row.state = onboardingRowState(item.state);
    row.determinate = item.fraction.has_value();
    row.fraction = item.fraction.value_or(0);
    if (item.action) {
        row.actionTitle = ui::qtString(item.action->title);
        row.actionProminent = item.action->prominent;
    }
    return row;
}

OnboardingViewModel::OnboardingViewModel(OnboardingEnvironment environment,
                                         std::function<void()> finish, QObject* parent)
    : QObject(parent),
      env_(std::move(environment)),
      finish_(std::move(finish)),
      navigation_(env_.mainQueue),
      statuses_(env_.permissions),
      self_(std::make_shared<OnboardingViewModel*>(this)) {
    practice_ = new OnboardingPracticeViewModel(
        OnboardingPracticeEnvironment{
            .settings = env_.settings,
            .phase = env_.dictationPhase,
            .level = env_.dictationLevel,
            .notifications = env_.notifications,
            .aiReady = [this] { return env_.aiReady && env_.aiReady(); },
            .aiItem = [this] { return aiModelItem(); },
            .performAI = [this] { perform(QStringLiteral("ai")); },
            .shortcutCapture = env_.shortcutCapture,
        },
        this);
    tour_ = new OnboardingTourViewModel(
        OnboardingTourEnvironment{
            .mainQueue = env_.mainQueue,
            .settings = env_.settings,
            .features =
                [this] {
                    return env_.islandFeatures
                               ? env_.islandFeatures()
                               : IslandFeatures{IslandFeatures::weatherEntitled(), false};
                },
            .islandPresentation = env_.islandPresentation,
            .accessibilityGranted =
                [this] {
                    const auto& statuses = statuses_.statuses();
                    const auto found = statuses.find(AppPermission::accessibility);
                    return found != statuses.end() && found->second == PermissionStatus::granted;
                },
            .reduceMotion = env_.reduceMotion,
        },
        this);
    connect(this, &OnboardingViewModel::changed, tour_, &OnboardingTourViewModel::statusesChanged);
    // The models' states change what the practice step offers too.
    connect(this, &OnboardingViewModel::changed, practice_, &OnboardingPracticeViewModel::refresh);
    watches_.push_back(navigation_.step.subscribe(
        [this](const OnboardingStep& arrived) { stepArrived(arrived); }));
    watches_.push_back(
        navigation_.forward.subscribe([this](const bool&) { emit forwardChanged(); }));
    // The ready page's switch is this setting; every change of it goes to the login item.
    watches_.push_back(env_.settings.launchAtLogin.subscribe(
        [this](const bool& on) { setLoginItemEnabled(env_.loginItem, on); }));
    watches_.push_back(env_.speechModelStates.subscribe([this](const auto&) { emit changed(); }));
    watches_.push_back(env_.polishModelStates.subscribe([this](const auto&) { emit changed(); }));
    dark_ = env_.dark;
    if (env_.followDark)
        watches_.push_back(env_.followDark([this](bool dark) {
            if (dark == dark_)
                return;
            dark_ = dark;
            onboardingLog().info("The first-run window draws {}", dark ? "dark" : "light");
            emit darkChanged();
        }));
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive) {
                        refreshStatuses();
                        readNotificationStanding();
                    }
                });
}

OnboardingViewModel::~OnboardingViewModel() {
    self_.reset();
}

int OnboardingViewModel::page() const {
    switch (currentStep()) {
        case OnboardingStep::setup:
            return SetupPage;
        case OnboardingStep::practice:
            return PracticePage;
        case OnboardingStep::ready:
            return ReadyPage;
        case OnboardingStep::welcome:
            return WelcomePage;
        default:
            return isTourStep(currentStep()) ? TourPage : HeaderPage;
    }
}

bool OnboardingViewModel::launchAtLogin() const {
    return env_.settings.launchAtLogin.get();
}

void OnboardingViewModel::setLaunchAtLogin(bool on) {
    if (on == launchAtLogin())
        return;
    env_.settings.launchAtLogin.set(on);
    emit changed();
}

QList<OnboardingKeyRowData> OnboardingViewModel::keyRows() const {
    QList<OnboardingKeyRowData> rows;
    for (const auto& key : OnboardingKeySheet(onboardingKeySheetActions(env_.settings)).keys) {
        OnboardingKeyRowData row;
        row.key = ui::qtString(key.actions.front().shortcut.modifierKeycap());
        for (const auto& action : key.actions) {
            const auto caps = action.shortcut.keycaps();
            // A double tap's and a hold's caps are the key and then "×2" or "Hold".
            row.badges.append(caps.size() > 1 ? ui::qtString(caps.back()) : QString());
            row.titles.append(ui::qtString(action.title));
        }
        rows.append(row);
    }
    return rows;
}

QList<OnboardingComboData> OnboardingViewModel::combos() const {
    QList<OnboardingComboData> combos;
    for (const auto& action : OnboardingKeySheet(onboardingKeySheetActions(env_.settings)).combos) {
        OnboardingComboData combo;
        for (const auto& cap : action.shortcut.keycaps())
            combo.keycaps.append(ui::qtString(cap));
        combo.text = ui::qtString(action.shortcut.text());
        combo.title = ui::qtString(action.title);
        combos.append(combo);
    }
    return combos;
}

QString OnboardingViewModel::pageSymbol() const {
    return ui::qtString(std::string(onboardingPageTexts(currentStep()).symbol));
}

int OnboardingViewModel::pageTint() const {
    return static_cast<int>(onboardingPageTexts(currentStep()).tint);
}

QString OnboardingViewModel::pageTitle() const {
    return ui::qtString(localized("Onboarding", onboardingPageTexts(currentStep()).title));
}

QString OnboardingViewModel::pageSubtitle() const {
    // The set-up counts the permissions it lists: where it asks for the microphone alone, it says
    // so rather than naming two.
    if (currentStep() == OnboardingStep::setup && !listsPermission(AppPermission::accessibility))
        return ui::qtString(localized("Onboarding", "Korvane needs your microphone to hear you."));
    return ui::qtString(localized("Onboarding", onboardingPageTexts(currentStep()).subtitle));
}

bool OnboardingViewModel::backShown() const {
    return currentStep() != OnboardingStep::welcome;
}

bool OnboardingViewModel::skipShown() const {
    return isTourStep(currentStep());
}

QString OnboardingViewModel::continueTitle() const {
    switch (currentStep()) {
        case OnboardingStep::welcome:
            return ui::qtString(localized("Onboarding", "Get Started"));
        case OnboardingStep::ready:
            return ui::qtString(localized("Onboarding", "Start Dictating"));
        default:
            return ui::qtString(localized("Onboarding", "Continue"));
    }
}

bool OnboardingViewModel::canContinue() const {
    if (currentStep() != OnboardingStep::setup)
        return true;
    return setupAllowsContinuing(statuses_.statuses(), speechModelState());
}

bool OnboardingViewModel::returnContinues() const {
    return currentStep() != OnboardingStep::practice && canContinue();
}

QList<int> OnboardingViewModel::capsules() const {
    QList<int> looks;
    for (int index = 0; index < kOnboardingStepCount; ++index) {
        looks.append(index == step()  ? CurrentCapsule
                     : index < step() ? PassedCapsule
                                      : AheadCapsule);
    }
    return looks;
}

QString OnboardingViewModel::progressLabel() const {
    return ui::qtString(fmt::format(fmt::runtime(localized("Onboarding", "Step {} of {}")),
                                    step() + 1, kOnboardingStepCount));
}

bool OnboardingViewModel::listsPermission(AppPermission permission) const {
    // What this desktop never asks the user for shows only while it fails (the shortcuts where the
    // X server lacks XTest): a granted one would be a step with nothing to do.
    if (appPermissionRefusableHere(permission))
        return true;
    const auto status = statuses_.statuses().find(permission);
    return status == statuses_.statuses().end() || status->second != PermissionStatus::granted;
}

std::vector<OnboardingSetupItem> OnboardingViewModel::setupItems(PermissionNeed need) const {
    std::vector<OnboardingSetupItem> items;
    for (const AppPermission permission : listedAppPermissions()) {
        if (permissionNeed(permission) != need || !listsPermission(permission))
            continue;
        const bool hasPage = env_.hasSettingsPage && env_.hasSettingsPage(permission);
        items.push_back(permissionSetupItem(permission, statuses_.statuses(), asked_, hasPage));
    }
    return items;
}

ModelDownloadState OnboardingViewModel::speechModelState() const {
    const ASRModel model = ASRModel::model(env_.settings.selectedModelID.get());
    const auto& states = env_.speechModelStates.get();
    const auto found = states.find(model.id);
    return found == states.end() ? ModelDownloadState::notDownloaded() : found->second;
}

OnboardingSetupItem OnboardingViewModel::speechModelItem() const {
    return speechModelSetupItem(ASRModel::model(env_.settings.selectedModelID.get()),
                                speechModelState());
}

OnboardingSetupItem OnboardingViewModel::aiModelItem() const {
    const PolishModel model = env_.selectedPolishModel();
    const auto& states = env_.polishModelStates.get();
    const auto found = states.find(model.id);
    const ModelDownloadState state =
        found == states.end() ? ModelDownloadState::notDownloaded() : found->second;
    return aiModelSetupItem(model, state, env_.aiReady && env_.aiReady());
}

QList<OnboardingSetupRowData> OnboardingViewModel::rows(
    const std::vector<OnboardingSetupItem>& items) const {
    QList<OnboardingSetupRowData> rows;
    for (const OnboardingSetupItem& item : items)
        rows.append(onboardingSetupRowData(item));
    return rows;
}

QList<OnboardingSetupRowData> OnboardingViewModel::requiredRows() const {
    auto items = setupItems(PermissionNeed::required);
    for (auto& item : setupItems(PermissionNeed::recommended))
        items.push_back(std::move(item));
    return rows(items);
}

QList<OnboardingSetupRowData> OnboardingViewModel::modelRows() const {
    return rows({speechModelItem(), aiModelItem()});
}

QList<OnboardingSetupRowData> OnboardingViewModel::optionalRows() const {
    return rows(setupItems(PermissionNeed::optional));
}

QString OnboardingViewModel::blockedNote() const {
    if (currentStep() != OnboardingStep::setup || canContinue())
        return {};
    return ui::qtString(localized("Onboarding", "Finish the steps above to continue."));
}

void OnboardingViewModel::appeared() {
    if (!env_.settings.onboardingCompleted.get()) {
        if (const auto stored = onboardingStepFromRawValue(env_.settings.onboardingStep.get()))
            navigation_.restore(*stored);
    }
    // The restore writes back the step shown (also when it stayed `welcome`).
    env_.settings.onboardingStep.set(step());
    refreshStatuses();
    readNotificationStanding();
}

void OnboardingViewModel::back() {
    navigation_.goBack();
}

void OnboardingViewModel::skip() {
    navigation_.go(OnboardingStep::setup);
}

void OnboardingViewModel::next() {
    if (navigation_.destination() == OnboardingStep::ready) {
        finish();
        return;
    }
    navigation_.goOn();
}

void OnboardingViewModel::pressReturn() {
    if (returnContinues())
        next();
}

void OnboardingViewModel::perform(const QString& id) {
    std::optional<OnboardingSetupItem> item;
    if (id == QStringLiteral("speech")) {
        item = speechModelItem();
    } else if (id == QStringLiteral("ai")) {
        item = aiModelItem();
    } else if (const auto permission = appPermissionNamed(id.toStdString())) {
        const bool hasPage = env_.hasSettingsPage && env_.hasSettingsPage(*permission);
        item = permissionSetupItem(*permission, statuses_.statuses(), asked_, hasPage);
    }
    if (!item || !item->action)
        return;
    switch (item->action->effect) {
        case OnboardingSetupItem::Effect::request:
            request(*appPermissionNamed(item->id));
            break;
        case OnboardingSetupItem::Effect::openSettings:
            if (env_.openSettings)
                env_.openSettings(*appPermissionNamed(item->id));
            break;
        case OnboardingSetupItem::Effect::downloadSpeechModel:
            env_.downloadSpeechModel(ASRModel::model(env_.settings.selectedModelID.get()));
            break;
        case OnboardingSetupItem::Effect::downloadAIModel:
            env_.downloadAIModel();
            break;
    }
}

void OnboardingViewModel::toggleOptional() {
    showsOptional_ = !showsOptional_;
    emit changed();
}

void OnboardingViewModel::refreshStatuses() {
    if (statuses_.refresh())
        emit changed();
}

void OnboardingViewModel::finish() {
    if (env_.settings.selectedModelID.get().empty()) {
        const auto system = ASRModel::find(kSystemSpeechModelID);
        const ASRModel candidate = system ? *system : ASRModel::all().front();
        const auto& states = env_.speechModelStates.get();
        const auto found = states.find(candidate.id);
        if (found != states.end() && found->second.kind == ModelDownloadState::Kind::downloaded)
            env_.settings.selectedModelID.set(candidate.id);
    }
    env_.settings.onboardingCompleted.set(true);
    env_.settings.onboardingStep.set(0);
    env_.settings.showOnboardingAtStartup.set(false);
    if (finish_)
        finish_();
}

void OnboardingViewModel::stepArrived(OnboardingStep arrived) {
    env_.settings.onboardingStep.set(rawValue(arrived));
    // The optional section starts closed each time the set-up step is come back to.
    if (arrived != OnboardingStep::setup)
        showsOptional_ = false;
    setupPoll_.reset();
    setupReads_.reset();
    if (arrived == OnboardingStep::setup) {
        setupReads_ = env_.permissions.session();
        if (env_.refreshSpeechModels)
            env_.refreshSpeechModels();
        readNotificationStanding();
        refreshStatuses();
        setupPoll_ = env_.mainQueue.every(kOnboardingSetupPoll, [this] { refreshStatuses(); });
    }
    tour_->showStep(arrived);
    emit stepChanged();
    emit changed();
}

void OnboardingViewModel::readNotificationStanding() {
    // The desktop answers at once here; the standing is kept for every other reader.
    NotificationAccess::setCurrent(onboardingStandingOf(env_.permissions));
    refreshStatuses();
}

void OnboardingViewModel::request(AppPermission permission) {
    asked_.insert(permission);
    env_.permissions.request(permission, [weak = std::weak_ptr(self_)] {
        if (auto self = weak.lock())
            (*self)->refreshStatuses();
    });
    if (permission == AppPermission::accessibility && env_.requestShortcutAccess)
        env_.requestShortcutAccess();
    refreshStatuses();
    secondReads_.push_back(
        env_.mainQueue.after(kOnboardingSecondRead, [weak = std::weak_ptr(self_)] {
            if (auto self = weak.lock())
                (*self)->refreshStatuses();
        }));
    // `asked` changed the row's button.
    emit changed();
}

}  // namespace korvane::app

#include "moc_onboarding_view_model.cpp"
