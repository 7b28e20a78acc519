#include "app/previews/island/island_views.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <string>
#include <utility>
#include <vector>

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/search/assistant_search_query.h"
#include "assistant/sessions/search/assistant_search_snippet.h"
#include "assistant/views/island_copy_button_model.h"
#include "core/scheduling/executor.h"
#include "core/time/iso8601.h"
#include "core/logger.h"
#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/presentation/island_display.h"
#include "island/strip/island_peek_height.h"
#include "island/views/band/island_band_view_model.h"
#include "island/views/band/island_chrome_button_model.h"
#include "island/views/drag/island_drag_offer.h"
#include "island/views/drag/island_drag_pictures.h"
#include "island/views/floating/island_floating_layer_object.h"
#include "island/views/island_actions_object.h"
#include "island/views/meetings/assistant_search_snippet_view_model.h"
#include "island/views/notices/island_app_notification_measure.h"
#include "island/views/notices/island_inline_notice_view_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/island_stand_in_ridud_view_model.h"
#include "island/views/shell/island_view_model.h"
#include "meetings/countdown/desktop_meeting_countdown_controller.h"
#include "settings/storage/setting.h"
#include "dictation/indicator/dictation_indicator.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "settings/island/island_position.h"
#include "tools/battery/battery_service.h"

namespace korvane::app {
namespace {

QUrl islandView(const char* file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/") + QLatin1String(file));
}

void addIslandView(ViewRegistry& registry, ViewEntry entry) {
    if (auto added = registry.add(std::move(entry)); !added)
        Logger("app", "views").error("{}", added.error().message);
}

// Runs posted work at once: a picture is taken without turning the event loop, so the floating
// layer of a view shown alone publishes its cut-outs while the view is first laid out.
class ImmediateExecutor final : public Executor {
public:
    void post(std::function<void()> task) override { task(); }
};

std::unique_ptr<QObject> floatingLayerOfItsOwn(const platform::PlatformPorts&) {
    static ImmediateExecutor immediate;
    return IslandFloatingLayerObject::owning(immediate);
}

// A made-up screenshot: a window with a title bar and a few lines over a coloured desktop.
QImage screenshotPicture(QColor desktop, QColor window) {
    QImage image(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 320, 200);
    sky.setColorAt(0, desktop);
    sky.setColorAt(1, desktop.darker(160));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(window);
    painter.drawRoundedRect(QRectF(40, 30, 240, 140), 8, 8);
    painter.setBrush(window.darker(115));
    painter.drawRect(QRectF(40, 30, 240, 18));
    painter.setBrush(QColor(0, 0, 0, 60));
    for (int line = 0; line < 5; ++line)
        painter.drawRect(QRectF(56, 62 + line * 18, line % 2 ? 150 : 200, 8));
    return image;
}

// The pictures a drag shows: one screenshot, and three clips as a pile, with where the pointer
// holds each. They are written to a folder of the preview's own, whose files an Image loads at
// once (a picture is taken before anything loads in the background).
class DragPicturesPreview : public IslandDragPictures {
public:
    DragPicturesPreview() {
        const QImage shot = screenshotPicture(QColor(0x3d, 0x7e, 0xd8), QColor(0xf2, 0xf2, 0xf7));
        screenshot_ = saved(shot, "screenshot");
        const QPointF pointer(80, 60);
        const auto one = islandDragPicture(
            {IslandDragOffer::draggingItem({}, shot, shot, {160, 120}, pointer)}, pointer);
        single_ = saved(one.image, "single");
        singleHotSpot_ = one.hotSpot;
        QList<IslandDraggingItem> clips;
        for (QColor desktop :
             {QColor(0xd8, 0x5a, 0x3d), QColor(0x4c, 0xa8, 0x6b), QColor(0x8e, 0x5c, 0xd6)}) {
            const QImage clip = screenshotPicture(desktop, QColor(0xf2, 0xf2, 0xf7));
            clips.append(IslandDragOffer::draggingItem({}, clip, clip, {160, 120}, pointer));
        }
        const auto piled = islandDragPicture(clips, pointer);
        pile_ = saved(piled.image, "pile");
        pileHotSpot_ = piled.hotSpot;
    }

private:
    QUrl saved(const QImage& image, const char* name) {
        const QString path = folder_.filePath(QLatin1String(name) + QStringLiteral(".png"));
        image.save(path, "PNG");
        return QUrl::fromLocalFile(path);
    }

    QTemporaryDir folder_;
};

// A battery for the pictures of the views: a laptop's at 76 % on battery, or none.
class PreviewBattery final : public BatteryService {
public:
    explicit PreviewBattery(bool present) {
        if (present)
            computer.set(ComputerBattery{.percent = 76, .minutesRemaining = 214});
    }
    void refresh() override {}
    [[nodiscard]] Subscription poll(Duration) override { return {}; }
};

// What the band's pictures vary.
struct BandShown {
    const char* name;
    IslandTab page;
    // 0 keeps the display's own open width.
    double openWidth;
    IslandBandViewModel::Offer offer;
    bool battery;
    bool movable;
};

// The copy button's two states for the small controls' picture: idle, and just after a copy
// without a reset, so that it shows the check mark.
class CopyButtonsPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(korvane::IslandCopyButtonModel* idle READ idle CONSTANT)
    Q_PROPERTY(korvane::IslandCopyButtonModel* copied READ copied CONSTANT)

public:
    explicit CopyButtonsPicture(platform::Pasteboard& pasteboard)
        : idle_(&pasteboard, nullptr), copied_(&pasteboard, nullptr) {
        copied_.setHelp(QStringLiteral("Copy transcript"));
        copied_.copy(QStringLiteral("10:02 You: Let's ship on Friday."));
    }

    IslandCopyButtonModel* idle() { return &idle_; }
    IslandCopyButtonModel* copied() { return &copied_; }

private:
    IslandCopyButtonModel idle_;
    IslandCopyButtonModel copied_;
};

// The open island's band, tool rows and page slot on a 1512 x 982 display with a camera housing,
// over a model of its own and an empty actions record.
class BandPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* band READ band CONSTANT)
    Q_PROPERTY(QObject* content READ content CONSTANT)
    Q_PROPERTY(double openWidth READ openWidth CONSTANT)
    Q_PROPERTY(double pageHeight READ pageHeight CONSTANT)

public:
    BandPreview(const platform::PlatformPorts& ports, const BandShown& shown)
        : battery_(shown.battery),
          hidden_(ports.defaults.standard(), "hideFromScreenSharing", true) {
        IslandDisplay display;
        display.frame = {0, 0, 1512, 982};
        display.ridud = Rect{663.5, 950, 185, 32};
        display.menuBarHeight = 37;
        IslandMetrics metrics = IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
        if (shown.openWidth > 0)
            metrics.openWidth = shown.openWidth;
        metrics.movable = shown.movable;
        model_ = std::make_unique<IslandModel>(metrics, ports.mainQueue);
        model_->show(shown.page);
        band_ = std::make_unique<IslandBandViewModel>(*model_, battery_, actions_, shown.offer,
                                                      &hidden_);
        content_ = std::make_unique<IslandContentViewModel>(*model_, actions_);
    }

    QObject* band() const { return band_.get(); }
    QObject* content() const { return content_.get(); }
    double openWidth() const { return model_->metrics.get().openWidth; }
    double pageHeight() const { return model_->metrics.get().pageHeight(model_->tab.get()); }

private:
    PreviewBattery battery_;
    Setting<bool> hidden_;
    IslandActionsObject actions_;
    std::unique_ptr<IslandModel> model_;
    std::unique_ptr<IslandBandViewModel> band_;
    std::unique_ptr<IslandContentViewModel> content_;
};

// Where the island stands in the root view's pictures: at the drawn ridud at the top of a plain
// 1440 x 900 display, in the pill at its bottom edge, or in the pill at a free position.
enum class PicturePosition { top, bottom, free };

// What one picture of the root view shows besides its presentation.
struct RootShown {
    const char* name;
    IslandPresentation presentation;
    IslandTab page;
    // A running stopwatch, or a dictation whose label asks for the wide strip.
    bool wideDictation;
    bool meetingPrompt;
    bool inlineNotice;
    bool toast;
    bool rowNotice;
};

// The settings the root view reads and the meeting countdown its prompt shows, living as long as
// the view model (its child).
class RootViewSettings : public QObject {
public:
    explicit RootViewSettings(const platform::PlatformPorts& ports)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          meetingCountdown(MeetingCountdownEnvironment{
              ports.mainQueue, ports.screens, ports.desktopAppearance, ports.systemEvents, {}}) {
        meetingCountdown.joinURL = "https://meet.example.com/weekly-design-review";
        meetingCountdown.state.set(
            MeetingCountdownView::State::counting("Weekly design review", 42, 60));
    }

    AppSettings settings;
    DesktopMeetingCountdownController meetingCountdown;
};

// The island's root view in one presentation at one position, over a model of its own.
std::unique_ptr<QObject> islandInPresentation(const platform::PlatformPorts& ports,
                                              PicturePosition position, const RootShown& shown,
                                              const IslandNotice::Content* dropped = nullptr) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.dockHeight = 60;
    IslandShapeStyle style = IslandShapeStyle::pill;
    IslandMetrics metrics;
    switch (position) {
        case PicturePosition::top:
            style = IslandShapeStyle::ridud;
            display.standInRidud = Rect{
                720 - kDefaultStandInRidudSize.width / 2, 900 - kDefaultStandInRidudSize.height,
                kDefaultStandInRidudSize.width, kDefaultStandInRidudSize.height};
            metrics = IslandMetrics::make(display, style, 0, 0, true);
            break;
        case PicturePosition::bottom:
            display.edge = IslandEdge::bottom;
            metrics = IslandMetrics::make(display, style, 0, 0, true);
            break;
        case PicturePosition::free:
            metrics = IslandMetrics::make(display, style, 720, 700, false);
            break;
    }
    auto surroundings = std::make_unique<RootViewSettings>(ports);
    AppSettings& settings = surroundings->settings;
    settings.islandPosition.set(position == PicturePosition::free     ? IslandPosition::free
                                : position == PicturePosition::bottom ? IslandPosition::bottom
                                                                      : IslandPosition::top);
    auto model = std::make_unique<IslandModel>(metrics, ports.mainQueue);
    model->show(shown.page);
    if (dropped) {
        IslandNotice::Content content = *dropped;
        // Measured as the mirror measures what it shows.
        if (auto* notification = std::get_if<IslandAppNotification>(&content))
            *notification = measuredAppNotification(*notification);
        model->notice.set(IslandNotice{Uuid::random(), content});
    } else if (shown.presentation == IslandPresentation::notice) {
        model->notice.set(
            shown.rowNotice
                ? IslandNotice{Uuid::random(), IslandNotice::CapsLock{true}}
                : IslandNotice{Uuid::random(),
                               VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones}});
    }
    model->meetingPromptActive.set(shown.meetingPrompt);
    if (shown.inlineNotice) {
        model->showInlineNotice(
            {Uuid::random(),
             IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.62, false}});
    }
    if (shown.toast)
        model->showToast("Timer started for 5 minutes");
    model->presentation.set(shown.presentation);
    static PreviewBattery battery(true);
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.battery = &battery,
                                .settings = &settings,
                                .meetingCountdown = &surroundings->meetingCountdown});
    IslandActivity activity;
    if (shown.wideDictation) {
        activity.dictationPhase = DictationIndicator::Phase::Kind::recording;
        activity.ridudCarries = true;
        activity.dictationNeedsRoom = true;
    } else {
        activity.stopwatchRunning = true;
    }
    viewModel->setActivity(activity);
    viewModel->keepModel(std::move(model));
    surroundings.release()->setParent(viewModel.get());
    return viewModel;
}

// The drawn ridud of a plain 1440 x 900 display: at the top with the ridud shape (around the
// drawn housing), or in the pill shape at the top or bottom edge.
std::unique_ptr<QObject> standInRidud(IslandShapeStyle shape, IslandEdge edge,
                                      const IslandActivity& activity) {
    IslandDisplay display;
    display.frame = {0, 0, 1440, 900};
    display.menuBarHeight = 24;
    display.edge = edge;
    if (shape == IslandShapeStyle::ridud && edge == IslandEdge::top) {
        display.standInRidud =
            Rect{720 - kDefaultStandInRidudSize.width / 2, 900 - kDefaultStandInRidudSize.height,
                 kDefaultStandInRidudSize.width, kDefaultStandInRidudSize.height};
    }
    return std::make_unique<IslandStandInRidudViewModel>(
        IslandMetrics::make(display, shape, 0, 0, true),
        IslandStandInRidudViewModel::Activity{[activity] { return activity; }, {}});
}

// The display the pictures of the island's small views are made for: 1512 x 982 with a camera
// housing.
IslandMetrics pictureMetrics() {
    IslandDisplay display;
    display.frame = {0, 0, 1512, 982};
    display.ridud = Rect{663.5, 950, 185, 32};
    display.menuBarHeight = 37;
    return IslandMetrics::make(display, IslandShapeStyle::ridud, 0, 0, true);
}

// One peek kind for the peek stack's picture: the strip of the island's peek width and compact
// height, with the kind's card below it.
class PeekPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol_ CONSTANT)
    Q_PROPERTY(QString cardCaption MEMBER cardCaption_ CONSTANT)
    Q_PROPERTY(double stripWidth MEMBER stripWidth_ CONSTANT)
    Q_PROPERTY(double stripHeight MEMBER stripHeight_ CONSTANT)
    Q_PROPERTY(double cardWidth MEMBER cardWidth_ CONSTANT)
    Q_PROPERTY(double cardHeight MEMBER cardHeight_ CONSTANT)
    Q_PROPERTY(double gap MEMBER gap_ CONSTANT)

public:
    PeekPreview(IslandPeek peek, const char* title, const char* symbol) {
        const IslandMetrics metrics = pictureMetrics();
        title_ = QString::fromUtf8(title);
        symbol_ = QString::fromUtf8(symbol);
        stripWidth_ = metrics.peekSize.width;
        stripHeight_ = metrics.compactSize.height;
        cardWidth_ = stripWidth_ - 24;
        cardHeight_ = islandPeekCardHeight(peek);
        cardCaption_ = QStringLiteral("%1 pt").arg(cardHeight_);
    }

private:
    QString title_;
    QString symbol_;
    QString cardCaption_;
    double stripWidth_ = 0;
    double stripHeight_ = 0;
    double cardWidth_ = 0;
    double cardHeight_ = 0;
    double gap_ = 8;
};

// The band's chrome buttons in each state, over a model and settings of their own.
class ChromeButtonsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> buttons READ buttons CONSTANT)
    Q_PROPERTY(QStringList captions MEMBER captions_ CONSTANT)

public:
    explicit ChromeButtonsPreview(const platform::PlatformPorts& ports)
        : selectedModel_(pictureMetrics(), ports.mainQueue),
          pinnedModel_(pictureMetrics(), ports.mainQueue),
          hidden_(ports.defaults.standard(), "hideFromScreenSharing", true),
          visible_(ports.defaults.standard(), "hideFromScreenSharing", false) {
        selectedModel_.show(IslandTab::music);
        pinnedModel_.isPinned.set(true);
        const double reach = pictureMetrics().edgeInset - pictureMetrics().bandInset;
        addIslandView("Tab, selected",
                      IslandChromeButtonModel::bandTab(selectedModel_, IslandTab::music));
        addIslandView("Tab", IslandChromeButtonModel::bandTab(selectedModel_, IslandTab::timer));
        addIslandView("Pinned", IslandChromeButtonModel::pin(pinnedModel_, {}));
        addIslandView("Pin", IslandChromeButtonModel::pin(selectedModel_, {}));
        addIslandView("Hidden", IslandChromeButtonModel::screenSharing(hidden_, reach));
        addIslandView("Shared", IslandChromeButtonModel::screenSharing(visible_, reach));
        addIslandView("Settings", IslandChromeButtonModel::settings(
                                      IslandSettingsLink::forPage(IslandTab::music), reach, {}));
    }

    QList<QObject*> buttons() const {
        QList<QObject*> list;
        for (const auto& button : buttons_)
            list.append(button.get());
        return list;
    }

private:
    void addIslandView(const char* caption, std::unique_ptr<IslandChromeButtonModel> button) {
        captions_.append(QString::fromUtf8(caption));
        buttons_.push_back(std::move(button));
    }

    IslandModel selectedModel_;
    IslandModel pinnedModel_;
    Setting<bool> hidden_;
    Setting<bool> visible_;
    QStringList captions_;
    std::vector<std::unique_ptr<IslandChromeButtonModel>> buttons_;
};

// The dropped notices the pictures show, one of each form and the banners' states.
std::vector<std::pair<std::string, IslandNotice::Content>> droppedNoticePictures() {
    IslandAppNotification mail{"m1",
                               "Mail",
                               "Lunch on Friday?",
                               "Ana Lima",
                               "Shall we try the new place by the river? I can book for noon.",
                               std::nullopt,
                               2};

    IslandAppNotification hebrew{"m2",
                                 "Chat",
                                 "\u05E9\u05DC\u05D5\u05DD \u05DC\u05DB\u05D5\u05DC\u05DD",
                                 "",
                                 "See you tomorrow",
                                 std::nullopt,
                                 1};

    return {
        {"level", IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.53, false}},
        {"level-muted",
         IslandLevel{IslandLevel::Kind::volume(IslandOutput::headphones), 0.6, true}},
        {"capsLock", IslandNotice::CapsLock{true}},
        {"microphone", IslandNotice::Microphone{true}},
        {"power-charging", IslandPowerEvent{IslandPowerEvent::PluggedIn{62, true, 90}}},
        {"power-low", IslandPowerEvent{IslandPowerEvent::Low{9, 25}}},
        {"accessory", VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones}},
        {"drive", IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", 500'000'000'000,
                                   IslandDriveAlert::State::mounted}},
        {"drive-ejectFailed",
         IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::ejectFailed}},
        {"download", IslandDownloadAlert{"/home/ana/Downloads/quarterly-report-final-version.pdf"}},
        // A question past its deadline that the service has not cleared yet: the countdown at 0.
        {"display", IslandDisplayAlert{2, "DELL U2720Q", DisplayKind::external, WallTime{}}},
        {"message", IslandNotice::Message{"Couldn't reach the server", IslandNoticeTint::failure}},
        {"meeting",
         IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes}, "Design review", {}}},
        {"translation", IslandTranslation{"Guten Morgen, wie geht es dir?",
                                          "Good morning, how are you?",
                                          {"en"},
                                          20,
                                          14,
                                          false}},
        {"appNotification", mail},
        {"appNotification-rtl", hebrew},
    };
}

// The moment, locale and time zone of the inline notices' pictures, so that dates stay put.
IslandNoticeTextContext pictureTextContext() {
    return {parseIso8601("2026-06-10T08:00:00Z").value_or(WallTime{}), "en_US", "UTC"};
}

IslandReminderReceipt pictureReceipt() {
    ReminderItem item{.id = "r1", .title = "Call Ana about the offsite"};
    if (const auto due = parseIso8601("2026-06-11T09:30:00Z"))
        item.due = ReminderDue{*due, true};
    return {IslandReminderReceipt::Kind::added, std::move(item)};
}

// Saved sessions found by the search "budget", each with the snippet its row shows: a transcript
// line deep in a meeting (markup in it shown as written), an answer's question and a template.
class SearchSnippetsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows MEMBER rows_ CONSTANT)

public:
    SearchSnippetsPreview() {
        const AssistantSearchQuery query("budget");
        AssistantSessionRecord meeting;
        meeting.title = "Marketing sync";
        meeting.lines = {
            {AssistantSessionLine::Kind::them,
             "Before we move on, I want to flag that the events line is already over by twelve "
             "thousand, because the <launch> & dinner budget was never approved, so we need to "
             "decide today whether to cut the trade show or push the review to next week.",
             {},
             {}}};
        AssistantSessionRecord chat;
        chat.title = "Planning the offsite";
        chat.mode = AssistantMode::chat;
        chat.answers = {{.text = "Three options, from cheapest to most flexible.",
                         .question = "What can we do with a budget of 4,000 for 20 people?"}};
        AssistantSessionRecord call;
        call.title = "Call with Acme";
        call.templateName = "Budget approval call";
        addIslandView(meeting, query, 2);
        addIslandView(chat, query, 2);
        addIslandView(call, query, 1);
    }

private:
    void addIslandView(const AssistantSessionRecord& record, const AssistantSearchQuery& query,
                       int lineLimit) {
        auto snippet = AssistantSearchSnippet::find(record, query.term);
        if (!snippet)
            return;
        auto* model =
            new AssistantSearchSnippetViewModel(std::move(*snippet), query, lineLimit, this);
        rows_.append(QVariantMap{{"title", QString::fromStdString(record.displayTitle().first)},
                                 {"snippet", QVariant::fromValue<QObject*>(model)}});
    }

    QVariantList rows_;
};

}  // namespace

void registerIslandViews(ViewRegistry& registry) {
    const RootShown roots[] = {
        {"hidden", IslandPresentation::hidden, IslandTab::home, false, false, false, false, false},
        {"compact", IslandPresentation::compact, IslandTab::home, false, false, false, false,
         false},
        {"compact-wide", IslandPresentation::compact, IslandTab::home, true, false, false, false,
         false},
        {"peek", IslandPresentation::peek, IslandTab::home, false, false, true, false, false},
        {"peek-meeting", IslandPresentation::peek, IslandTab::home, false, true, false, false,
         false},
        {"expanded", IslandPresentation::expanded, IslandTab::timer, false, false, false, true,
         false},
        {"expanded-meeting", IslandPresentation::expanded, IslandTab::reminders, false, true, true,
         false, false},
        {"notice", IslandPresentation::notice, IslandTab::home, false, false, false, false, false},
        {"notice-row", IslandPresentation::notice, IslandTab::home, false, false, false, false,
         true},
    };
    const std::pair<const char*, PicturePosition> positions[] = {
        {"top", PicturePosition::top},
        {"bottom", PicturePosition::bottom},
        {"free", PicturePosition::free},
    };
    for (const auto& [where, position] : positions) {
        for (const RootShown& item : roots) {
            addIslandView(registry,
                          {std::string("IslandView-") + where + "-" + item.name,
                           islandView("IslandView.qml"),
                           [item, position = position](
                               const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                               return islandInPresentation(ports, position, item);
                           },
                           {}});
        }
    }
    // Each kind of dropped notice in the root view, at the ridud and in the pill at the bottom.
    for (const auto& [name, content] : droppedNoticePictures()) {
        for (const auto& [where, position] : {std::pair{"top", PicturePosition::top},
                                              std::pair{"bottom", PicturePosition::bottom}}) {
            addIslandView(registry,
                          {std::string("IslandNoticeView-") + where + "-" + name,
                           islandView("IslandView.qml"),
                           [content = content, position = position](
                               const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                               const RootShown shown{"notice",        IslandPresentation::notice,
                                                     IslandTab::home, false,
                                                     false,           false,
                                                     false,           false};
                               return islandInPresentation(ports, position, shown, &content);
                           },
                           {}});
        }
    }
    struct StandIn {
        const char* name;
        IslandShapeStyle shape;
        IslandEdge edge;
        IslandActivity activity;
    };
    IslandActivity dictating;
    dictating.dictationPhase = DictationIndicator::Phase::Kind::recording;
    dictating.ridudCarries = true;
    IslandActivity dictatingWithBadge = dictating;
    dictatingWithBadge.dictationNeedsRoom = true;
    IslandActivity timer;
    timer.timer = TimerStanding::running;
    const StandIn standIns[] = {
        {"IslandStandInRidudView-ridud", IslandShapeStyle::ridud, IslandEdge::top, {}},
        {"IslandStandInRidudView-ridud-dictating", IslandShapeStyle::ridud, IslandEdge::top,
         dictating},
        {"IslandStandInRidudView-ridud-wide", IslandShapeStyle::ridud, IslandEdge::top,
         dictatingWithBadge},
        {"IslandStandInRidudView-pill", IslandShapeStyle::pill, IslandEdge::top, {}},
        {"IslandStandInRidudView-pill-bottom", IslandShapeStyle::pill, IslandEdge::bottom, {}},
        {"IslandStandInRidudView-pill-bottom-timer", IslandShapeStyle::pill, IslandEdge::bottom,
         timer},
    };
    for (const StandIn& item : standIns) {
        addIslandView(registry,
                      {item.name,
                       islandView("IslandStandInRidudView.qml"),
                       [item](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                           return standInRidud(item.shape, item.edge, item.activity);
                       },
                       {}});
    }
    // The sim's offer: the island can be kept out of screen sharing. X11's: it cannot.
    const IslandBandViewModel::Offer sim{true, true, true};
    const IslandBandViewModel::Offer x11{true, true, false};
    const IslandBandViewModel::Offer quiet{false, false, false};
    const BandShown bands[] = {
        {"IslandBand-regular", IslandTab::home, 0, sim, true, false},
        {"IslandBand-x11", IslandTab::downloads, 0, x11, true, true},
        {"IslandBand-compact", IslandTab::weather, 840, sim, true, false},
        {"IslandBand-tight", IslandTab::chat, 770, x11, true, false},
        {"IslandBand-quiet", IslandTab::battery, 0, quiet, false, false},
        {"IslandBand-battery", IslandTab::battery, 0, x11, true, false},
    };
    for (const BandShown& item : bands) {
        addIslandView(registry,
                      {item.name,
                       islandView("IslandContentPreview.qml"),
                       [item](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                           return std::make_unique<BandPreview>(ports, item);
                       },
                       {}});
    }
    addIslandView(registry, {.name = "IslandButtonStyle",
                             .source = islandView("IslandButtonStylePreview.qml"),
                             .looksOnly = true});
    addIslandView(
        registry,
        {.name = "IslandSmallControls",
         .source = islandView("IslandSmallControlsPreview.qml"),
         .makeViewModel = [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<CopyButtonsPicture>(ports.pasteboard);
         },
         .looksOnly = true});
    struct Peek {
        const char* name;
        IslandPeek peek;
        const char* title;
        const char* symbol;
    };
    const Peek peeks[] = {
        {"IslandPeekStack-meetingPrompt", IslandPeek::meetingPrompt, "Meeting", "waveform"},
        {"IslandPeekStack-timerAlert", IslandPeek::timerAlert, "Timer", "timer"},
        {"IslandPeekStack-dictation", IslandPeek::dictation, "Dictation", "mic.fill"},
        {"IslandPeekStack-recording", IslandPeek::recording, "Recording", "record.circle"},
        {"IslandPeekStack-screenshot", IslandPeek::screenshot, "Screenshot", "camera.viewfinder"},
        {"IslandPeekStack-color", IslandPeek::color, "Color", "eyedropper"},
        {"IslandPeekStack-assistant", IslandPeek::assistant, "Assistant", "sparkles"},
        {"IslandPeekStack-microphone", IslandPeek::microphone, "Microphone", "mic"},
        {"IslandPeekStack-meetingSoon", IslandPeek::meetingSoon, "Meeting soon", "bell.fill"},
        {"IslandPeekStack-song", IslandPeek::song, "Song", "music.note"},
    };
    for (const Peek& item : peeks) {
        addIslandView(registry,
                      {item.name,
                       islandView("IslandPeekStackPreview.qml"),
                       [item](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                           return std::make_unique<PeekPreview>(item.peek, item.title, item.symbol);
                       },
                       {}});
    }
    addIslandView(registry, {"IslandToast", islandView("IslandToastPreview.qml"), {}, {}});
    addIslandView(
        registry,
        {.name = "IslandMarks", .source = islandView("IslandMarksPreview.qml"), .looksOnly = true});
    struct Inline {
        const char* name;
        IslandNotice::Content content;
    };
    const Inline notices[] = {
        {"IslandInlineNotice-level",
         IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.53, false}},
        {"IslandInlineNotice-level-muted",
         IslandLevel{IslandLevel::Kind::volume(IslandOutput::speakers), 0.5, true}},
        {"IslandInlineNotice-level-brightness",
         IslandLevel{IslandLevel::Kind::brightness(), 0.97, false}},
        {"IslandInlineNotice-capsLock", IslandNotice::CapsLock{true}},
        {"IslandInlineNotice-microphone", IslandNotice::Microphone{true}},
        {"IslandInlineNotice-power", IslandPowerEvent{IslandPowerEvent::PluggedIn{62, true, 48}}},
        {"IslandInlineNotice-accessory",
         VadoveZuvezeoryAlert{"Ana's Headphones", IslandOutput::headphones}},
        {"IslandInlineNotice-drive",
         IslandDriveAlert{"BACKUP", "file:///media/BACKUP", {}, IslandDriveAlert::State::mounted}},
        {"IslandInlineNotice-drive-ejected",
         IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::ejected}},
        {"IslandInlineNotice-drive-ejectFailed",
         IslandDriveAlert{"BACKUP", "/media/ana/BACKUP", {}, IslandDriveAlert::State::ejectFailed}},
        {"IslandInlineNotice-download",
         IslandDownloadAlert{"file:///home/ana/Downloads/quarterly-report.pdf"}},
        {"IslandInlineNotice-message",
         IslandNotice::Message{"Couldn't reach the server", IslandNoticeTint::failure}},
        {"IslandInlineNotice-meeting",
         IslandMeetingAlert{
             IslandMeetingAlert::WrittenUp{AssistantMeetingOutput::notes}, "Design review", {}}},
        {"IslandInlineNotice-translation",
         IslandTranslation{"Guten Morgen", "Good morning", {"en"}, 0, 0, false}},
        {"IslandInlineNotice-appNotification",
         IslandAppNotification{"1", "Mail", "Lunch on Friday?", "", "", std::nullopt, 1}},
        {"IslandInlineNotice-display",
         IslandDisplayAlert{2, "Dell U2720Q", DisplayKind::external, {}}},
        {"IslandInlineNotice-reminders", IslandNotice::Reminders{3}},
        {"IslandInlineNotice-reminderReceipt", pictureReceipt()},
    };
    for (const Inline& item : notices) {
        addIslandView(
            registry,
            {item.name,
             islandView("IslandInlineNoticePreview.qml"),
             [content = item.content](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandInlineNoticeViewModel>(
                     IslandNotice{Uuid::random(), content}, pictureTextContext);
             },
             {}});
    }
    addIslandView(
        registry,
        {.name = "IslandChromeButtons",
         .source = islandView("IslandChromeButtonsPreview.qml"),
         .makeViewModel = [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<ChromeButtonsPreview>(ports);
         },
         .looksOnly = true});
    addIslandView(registry, {"IslandCard", islandView("IslandCardPreview.qml"), {}, {}});
    addIslandView(registry, {"IslandFloatingCutouts",
                             islandView("IslandFloatingCutoutsPreview.qml"),
                             floatingLayerOfItsOwn,
                             {}});
    addIslandView(registry, {"AssistantSearchSnippetView",
                             islandView("AssistantSearchSnippetViewPreview.qml"),
                             [](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                                 return std::make_unique<SearchSnippetsPreview>();
                             },
                             {}});
    addIslandView(registry, {"IslandDragSource",
                             islandView("IslandDragSourcePreview.qml"),
                             [](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                                 return std::make_unique<DragPicturesPreview>();
                             },
                             {}});
}

}  // namespace korvane::app

#include "island_views.moc"
