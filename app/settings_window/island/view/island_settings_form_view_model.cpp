#include "app/settings_window/island/view/island_settings_form_view_model.h"

#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

#include "app/settings_window/island/form/settings_form_page.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"

namespace korvane {
namespace {

QString formText(const std::string& text) {
    return QString::fromStdString(text);
}

QString kindName(SettingsFormRowKind kind) {
    switch (kind) {
        case SettingsFormRowKind::toggle:
            return QStringLiteral("toggle");
        case SettingsFormRowKind::picker:
            return QStringLiteral("picker");
        case SettingsFormRowKind::segmented:
            return QStringLiteral("segmented");
        case SettingsFormRowKind::value:
            return QStringLiteral("value");
        case SettingsFormRowKind::button:
            return QStringLiteral("button");
        case SettingsFormRowKind::entry:
            return QStringLiteral("entry");
        case SettingsFormRowKind::field:
            return QStringLiteral("field");
        case SettingsFormRowKind::note:
            return QStringLiteral("note");
        case SettingsFormRowKind::pageLink:
            return QStringLiteral("pageLink");
        case SettingsFormRowKind::hero:
            return QStringLiteral("hero");
        case SettingsFormRowKind::widget:
            return QStringLiteral("widget");
        case SettingsFormRowKind::shortcut:
            return QStringLiteral("shortcut");
        case SettingsFormRowKind::folder:
            return QStringLiteral("folder");
    }
    return QStringLiteral("note");
}

QVariantMap rowMap(const SettingsFormRow& row, ShortcutRowModel* shortcutRow) {
    QStringList choices;
    for (const std::string& choice : row.choices)
        choices.append(formText(choice));
    return {
        {QStringLiteral("kind"), kindName(row.kind)},
        {QStringLiteral("id"), formText(row.id)},
        {QStringLiteral("title"), formText(row.title)},
        {QStringLiteral("caption"), formText(row.caption)},
        {QStringLiteral("enabled"), row.enabled},
        {QStringLiteral("on"), row.on},
        {QStringLiteral("choices"), choices},
        {QStringLiteral("current"), row.current},
        {QStringLiteral("text"), formText(row.text)},
        {QStringLiteral("attention"), row.attention},
        {QStringLiteral("button"), formText(row.button)},
        {QStringLiteral("buttonEnabled"), row.buttonEnabled},
        {QStringLiteral("placeholder"), formText(row.placeholder)},
        {QStringLiteral("symbol"), formText(row.symbol)},
        {QStringLiteral("iconFile"), formText(row.iconFile)},
        {QStringLiteral("tint"), formText(row.tint)},
        {QStringLiteral("detail"), formText(row.detail)},
        {QStringLiteral("confirmTitle"), formText(row.confirmTitle)},
        {QStringLiteral("confirmMessage"), formText(row.confirmMessage)},
        {QStringLiteral("confirmAction"), formText(row.confirmAction)},
        {QStringLiteral("shortcutRow"), QVariant::fromValue<QObject*>(shortcutRow)},
        {QStringLiteral("movesUp"), row.movesUp},
        {QStringLiteral("movesDown"), row.movesDown},
    };
}

}  // namespace

IslandSettingsFormViewModel::IslandSettingsFormViewModel(std::unique_ptr<SettingsFormPage> page,
                                                         ShortcutRowMakerFunction shortcutRows,
                                                         QObject* parent)
    : QObject(parent),
      makeShortcutRow_(std::move(shortcutRows)),
      host_(std::make_unique<SettingsFormHost>(std::move(page), [this] { redraw(); })) {
    redraw();
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        host_->becameActive();
                });
}

IslandSettingsFormViewModel::~IslandSettingsFormViewModel() = default;

void IslandSettingsFormViewModel::redraw() {
    QVariantList sections;
    for (const SettingsFormSection& section : host_->sections()) {
        QVariantList rows;
        for (const SettingsFormRow& row : section.rows)
            rows.append(rowMap(row, row.shortcut ? shortcutRow(row.id, *row.shortcut) : nullptr));
        sections.append(QVariantMap{{QStringLiteral("header"), formText(section.header)},
                                    {QStringLiteral("footer"), formText(section.footer)},
                                    {QStringLiteral("alert"), formText(section.alert)},
                                    {QStringLiteral("rows"), rows}});
    }
    sections_ = sections;
    Q_EMIT sectionsChanged();
}

ShortcutRowModel* IslandSettingsFormViewModel::shortcutRow(const std::string& id,
                                                           ShortcutOwner::Kind owner) {
    auto kept = shortcutRows_.find(id);
    if (kept == shortcutRows_.end()) {
        if (!makeShortcutRow_)
            return nullptr;
        kept = shortcutRows_.emplace(id, makeShortcutRow_(owner)).first;
    } else if (kept->second) {
        // The form is rebuilt when a setting it follows changed, the shortcut among them.
        kept->second->refresh();
    }
    return kept->second.get();
}

void IslandSettingsFormViewModel::toggle(const QString& id, bool on) {
    host_->toggle(id.toStdString(), on);
}

void IslandSettingsFormViewModel::choose(const QString& id, int index) {
    host_->choose(id.toStdString(), index);
}

void IslandSettingsFormViewModel::press(const QString& id) {
    host_->press(id.toStdString());
}

void IslandSettingsFormViewModel::commit(const QString& id, const QString& text) {
    host_->commit(id.toStdString(), text.toStdString());
}

bool IslandSettingsFormViewModel::dropLandsAfter(const QString& id, const QString& dropped) const {
    const std::string target = id.toStdString();
    const std::string moved = dropped.toStdString();
    bool movedSeen = false;
    for (const SettingsFormSection& section : host_->sections())
        for (const SettingsFormRow& row : section.rows) {
            if (row.id == target)
                return movedSeen;
            movedSeen = movedSeen || row.id == moved;
        }
    return false;
}

void IslandSettingsFormViewModel::remove(const QString& id) {
    host_->remove(id.toStdString());
}

void IslandSettingsFormViewModel::appeared() {
    host_->appeared();
}

void IslandSettingsFormViewModel::ask(const QString& id) {
    const SettingsFormRow* row = host_->form().row(id.toStdString());
    if (row == nullptr || !row->enabled)
        return;
    if (row->confirmTitle.empty()) {
        host_->press(row->id);
        return;
    }
    confirming_ = id;
    Q_EMIT confirmingChanged();
}

void IslandSettingsFormViewModel::answer(bool act) {
    const std::string id = confirming_.toStdString();
    if (id.empty())
        return;
    confirming_.clear();
    Q_EMIT confirmingChanged();
    if (act)
        host_->press(id);
}

}  // namespace korvane

#include "moc_island_settings_form_view_model.cpp"
