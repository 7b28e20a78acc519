#include "island/views/system_tools/island_focus_view_model.h"

#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/views/island_actions_object.h"
#include "tools/focus_service.h"

namespace korvane {
namespace {

QColor focusColor(const platform::RgbColor& color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue));
}

QVariantList focusFillColors(const IslandFill& fill) {
    QVariantList colors;
    for (const platform::RgbColor& color : fill.colors)
        colors.append(focusColor(color));
    return colors;
}

QString focusText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

IslandFocusViewModel::IslandFocusViewModel(IslandModel& model, FocusService& focus,
                                           IslandActionsObject& actions, QObject* parent)
    : IslandMenuToolModel(model, model.isFocusMenuOpen, IslandTool::focus, actions, parent),
      focus_(focus) {
    keep(focus_.state.subscribe([this](const FocusStatus&) { redraw(); }));
    keep(focus_.directory.subscribe([this](const FocusDirectory&) {
        emit lookChanged();
        emit menuChanged();
    }));
    keep(focus_.waitingActions.subscribe([this](int) { emit lookChanged(); }));
    // Each showing of the menu brings its marks and names up to date.
    keep(model.isFocusMenuOpen.subscribe([this](bool open) {
        if (open)
            focus_.refresh();
    }));
    redraw();
}

IslandFocusViewModel::~IslandFocusViewModel() = default;

void IslandFocusViewModel::redraw() {
    look_ = islandFocusButtonLook(focus_.state.get());
    emit lookChanged();
}

bool IslandFocusViewModel::working() const {
    return focus_.isWorking();
}

QString IslandFocusViewModel::symbol() const {
    return focusText(look_.symbol);
}

IslandFocusViewModel::Fill IslandFocusViewModel::fill() const {
    switch (look_.fill) {
        case IslandFocusButtonFill::clear:
            return ClearFill;
        case IslandFocusButtonFill::mode:
            return ModeFill;
        case IslandFocusButtonFill::white:
            return WhiteFill;
    }
    return ClearFill;
}

QVariantList IslandFocusViewModel::fillColors() const {
    return focusFillColors(look_.modeFill);
}

QList<IslandFocusEntryRow> IslandFocusViewModel::entries() const {
    QList<IslandFocusEntryRow> rows;
    for (const IslandFocusEntry& entry :
         islandFocusEntries(focus_.state.get(), focus_.directory.get()))
        rows.append(IslandFocusEntryRow{.title = QString::fromStdString(entry.title),
                                        .symbol = focusText(entry.symbol),
                                        .tint = focusColor(entry.tint),
                                        .fill = focusFillColors(entry.fill),
                                        .current = entry.current,
                                        .notSetUp = entry.notSetUp,
                                        .help = QString::fromStdString(entry.help),
                                        .value = QString::fromStdString(entry.accessibilityValue)});
    return rows;
}

int IslandFocusViewModel::modeCount() const {
    return static_cast<int>(focus_.directory.get().availableModes().size());
}

int IslandFocusViewModel::entriesPerRow() const {
    return islandFocusEntriesPerRow(modeCount());
}

double IslandFocusViewModel::entryWidth() const {
    return islandFocusEntryWidth(modeCount());
}

Size IslandFocusViewModel::menuSize() const {
    return islandFocusMenuSize(modeCount());
}

QString IslandFocusViewModel::headerName() const {
    const auto name = islandFocusHeaderName(focus_.state.get());
    return name ? QString::fromStdString(name->name) : QString();
}

QColor IslandFocusViewModel::headerTint() const {
    const auto name = islandFocusHeaderName(focus_.state.get());
    return focusColor(name ? name->tint : platform::RgbColor{1, 1, 1});
}

void IslandFocusViewModel::choose(int index) {
    const std::vector<FocusMode> modes = focus_.directory.get().availableModes();
    if (index < 0 || index >= static_cast<int>(modes.size()))
        return;
    closeMenus();
    if (IslandToolRequests* tools = actions().record().tools())
        tools->focus(modes[static_cast<std::size_t>(index)]);
}

}  // namespace korvane

#include "moc_island_focus_view_model.cpp"
