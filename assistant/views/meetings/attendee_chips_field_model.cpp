#include "assistant/views/meetings/attendee_chips_field_model.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTimer>
#include <QVariantMap>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/text/outside_line.h"
#include "settings/meetings/attendee_chips_edits.h"
#include "settings/meetings/attendee_list.h"
#include "ui/text/text_bound.h"

namespace korvane {

AttendeeNames::AttendeeNames(Read read, Write write, QObject* parent)
    : QObject(parent), read_(std::move(read)), write_(std::move(write)) {}

QStringList AttendeeNames::names() const {
    QStringList names;
    for (const std::string& name : read_())
        names.append(QString::fromStdString(withDirectionsClosed(name)));
    return names;
}

AttendeeChipsFieldModel::AttendeeChipsFieldModel(QObject* parent) : QObject(parent) {}

void AttendeeChipsFieldModel::setNames(AttendeeNames* names) {
    if (names == names_)
        return;
    disconnect(watch_);
    names_ = names;
    if (names_)
        watch_ = connect(names_, &AttendeeNames::namesChanged, this, [this] {
            emit placeholderChanged();
            namesMoved();
        });
    emit namesChanged();
    emit placeholderChanged();
    namesMoved();
}

void AttendeeChipsFieldModel::namesMoved() {
    shown_ = names_ ? names_->names() : QStringList();
    widths_.clear();
    widths_.reserve(static_cast<std::size_t>(shown_.size()));
    const QFontMetricsF metrics(chipFont_);
    for (const QString& name : shown_)
        widths_.push_back(std::ceil(metrics.horizontalAdvance(name)) + chipExtraWidth_);
    placeWindow();
    // The chips show other names even where the window stands still.
    emit windowChanged();
}

void AttendeeChipsFieldModel::placeWindow() {
    const int count = static_cast<int>(widths_.size());
    AttendeeChipWindow window{.first = 0, .last = count, .tailFirst = count};
    // Laid out, the chips made are those around the view: a view's height of them above and
    // below it, so that a scroll by the wheel meets chips made already.
    if (rowWidth_ > 0 && viewHeight_ > 0) {
        const AttendeeChipRows rows{.width = rowWidth_,
                                    .spacing = rowSpacing_,
                                    .chipHeight = chipHeight_,
                                    .inputWidth = inputWidth_};
        window = attendeeChipWindow(widths_, rows, viewTop_, viewHeight_, viewHeight_);
    }
    if (window == window_)
        return;
    window_ = window;
    emit windowChanged();
}

QVariantList AttendeeChipsFieldModel::chips(int from, int to) const {
    QVariantList made;
    for (int index = from; index < to && index < shown_.size(); ++index)
        made.push_back(QVariantMap{{QStringLiteral("name"), shown_[index]},
                                   {QStringLiteral("index"), index}});
    return made;
}

QVariantList AttendeeChipsFieldModel::shownChips() const {
    return chips(window_.first, window_.last);
}

QVariantList AttendeeChipsFieldModel::tailChips() const {
    return chips(window_.tailFirst, static_cast<int>(shown_.size()));
}

void AttendeeChipsFieldModel::setLayoutValue(qreal& value, qreal to) {
    if (value == to)
        return;
    value = to;
    emit layoutChanged();
    placeWindow();
}

void AttendeeChipsFieldModel::setRowWidth(qreal width) {
    setLayoutValue(rowWidth_, width);
}

void AttendeeChipsFieldModel::setRowSpacing(qreal spacing) {
    setLayoutValue(rowSpacing_, spacing);
}

void AttendeeChipsFieldModel::setChipHeight(qreal height) {
    setLayoutValue(chipHeight_, height);
}

void AttendeeChipsFieldModel::setInputWidth(qreal width) {
    setLayoutValue(inputWidth_, width);
}

void AttendeeChipsFieldModel::setViewTop(qreal top) {
    setLayoutValue(viewTop_, top);
}

void AttendeeChipsFieldModel::setViewHeight(qreal height) {
    setLayoutValue(viewHeight_, height);
}

void AttendeeChipsFieldModel::setChipFont(const QFont& font) {
    if (font == chipFont_)
        return;
    chipFont_ = font;
    emit layoutChanged();
    namesMoved();
}

void AttendeeChipsFieldModel::setChipExtraWidth(qreal width) {
    if (width == chipExtraWidth_)
        return;
    chipExtraWidth_ = width;
    emit layoutChanged();
    namesMoved();
}

void AttendeeChipsFieldModel::setPrompt(const QString& prompt) {
    if (prompt == prompt_)
        return;
    prompt_ = prompt;
    emit placeholderChanged();
}

QString AttendeeChipsFieldModel::placeholder() const {
    return current().empty() ? prompt_ : inputLabel();
}

QString AttendeeChipsFieldModel::inputLabel() {
    return QCoreApplication::translate("AttendeeChipsFieldModel", "Add who's in the meeting");
}

int AttendeeChipsFieldModel::nameBound() {
    return static_cast<int>(kLongestAttendeeName);
}

QString AttendeeChipsFieldModel::removeLabel(const QString& name) {
    return QCoreApplication::translate("AttendeeChipsFieldModel", "Remove %1").arg(name);
}

QString AttendeeChipsFieldModel::editTip() {
    return QCoreApplication::translate("AttendeeChipsFieldModel", "Click to change this name");
}

std::vector<std::string> AttendeeChipsFieldModel::current() const {
    return names_ ? names_->list() : std::vector<std::string>{};
}

void AttendeeChipsFieldModel::setDraft(std::string draft) {
    if (draft == draft_)
        return;
    draft_ = std::move(draft);
    emit draftChanged();
}

void AttendeeChipsFieldModel::apply(AttendeeChipsEdit edit) {
    if (edit.names && names_)
        names_->write(std::move(*edit.names));
    setDraft(std::move(edit.draft));
    if (edit.focusInput)
        emit focusRequested();
}

void AttendeeChipsFieldModel::draftEdited(const QString& text) {
    apply(attendeeDraftChanged(current(), text.toStdString()));
}

void AttendeeChipsFieldModel::commitDraft() {
    apply(attendeeDraftCommitted(current(), draft_));
}

void AttendeeChipsFieldModel::editChip(int index) {
    if (index < 0)
        return;
    apply(attendeeChipEdited(current(), draft_, static_cast<std::size_t>(index)));
}

void AttendeeChipsFieldModel::removeChip(int index) {
    if (index < 0)
        return;
    apply(attendeeChipRemoved(current(), draft_, static_cast<std::size_t>(index)));
}

bool AttendeeChipsFieldModel::deleteBackward() {
    std::optional<AttendeeChipsEdit> edit = attendeeDeleteBackward(current(), draft_);
    if (!edit)
        return false;
    apply(std::move(*edit));
    return true;
}

QString AttendeeChipsFieldModel::takePaste(const QString& text, bool cut) {
    AttendeePaste paste = attendeesPasted(current(), draft_, text.toStdString(), cut);
    apply(std::move(paste.edit));
    std::string words;
    if (paste.nameCut)
        words = pluralText(localized("AttendeeChipsField",
                                     "A name holds at most {count, plural, one "
                                     "{# character} other {# characters}}."),
                           static_cast<std::int64_t>(kLongestAttendeeName), userFormatLocale());
    if (cut) {
        if (!words.empty())
            words += ' ';
        words += pluralText(localized("AttendeeChipsField",
                                      "The paste is too long: only the names in its first "
                                      "{count, plural, one {# character} other {# characters}} "
                                      "were added."),
                            TextBound::kLongestText, userFormatLocale());
    }
    return QString::fromStdString(words);
}

bool AttendeeChipsFieldModel::takesApart(const QString& text) const {
    return !splitAttendeeDraft(text.toStdString()).names.empty();
}

void AttendeeChipsFieldModel::commitOnDisappear() {
    std::vector<std::string> pending = attendeeNamesFromDraft(draft_);
    if (pending.empty() || !names_)
        return;
    // After the field has gone: merged into the list as it is then, and written even when that
    // changes nothing. The names' owner is the context, so nothing runs once it has gone too.
    QPointer<AttendeeNames> names = names_;
    QTimer::singleShot(0, names.data(), [names, pending = std::move(pending)] {
        if (names)
            names->write(mergeAttendeeNames(pending, names->list()));
    });
}

}  // namespace korvane

#include "moc_attendee_chips_field_model.cpp"
