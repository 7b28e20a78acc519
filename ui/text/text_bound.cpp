#include "ui/text/text_bound.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>

#include "core/format/format_locale.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/text/outside_line.h"
#include "ui/text/paste_taker.h"

namespace korvane {
namespace {

int intOf(const QQuickItem& field, const char* property) {
    return field.property(property).toInt();
}

// Whether every character of a typed key's text is one a field shows (no line break, tab,
// backspace or control character, whose keys the field or its view may act on).
bool printable(const QString& text) {
    if (text.isEmpty())
        return false;
    const QList<uint> scalars = text.toUcs4();
    return std::all_of(scalars.begin(), scalars.end(), [](uint c) { return QChar::isPrint(c); });
}

// A paste or commit as a one-line field takes it (outsideLine): no control characters, no
// direction left open past it. Only the start that a field could hold is read.
QString asOneLine(const QString& text) {
    const QString start = text.left(2 * TextBound::kLongestText);
    return QString::fromStdString(outsideLine(start.toStdString()));
}

// Whether every code unit of `text` is one of the digits 0 to 9.
bool allDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

}  // namespace

TextBound::TextBound(QObject* attachee) : QObject(attachee), shown_(new QTimer(this)) {
    shown_->setSingleShot(true);
    shown_->setInterval(kRefusalShown);
    connect(shown_, &QTimer::timeout, this, [this] { setRefused(false); });
    field_ = qobject_cast<QQuickItem*>(attachee);
    editsText_ =
        field_ && (field_->inherits("QQuickTextInput") || field_->inherits("QQuickTextEdit"));
    oneLine_ = field_ && field_->inherits("QQuickTextInput");
    if (!editsText_) {
        qmlWarning(attachee) << "TextBound is attached to an item that holds no text";
        return;
    }
    field_->installEventFilter(this);
    connect(field_, SIGNAL(textChanged()), this, SLOT(textChanged()));
    connect(field_, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (!focused)
            setRefused(false);
    });
}

TextBound* TextBound::qmlAttachedProperties(QObject* object) {
    return new TextBound(object);
}

void TextBound::setLength(int length) {
    if (length > kLongestText) {
        qmlWarning(parent()) << "TextBound.length is at most TextBound.longest (" << kLongestText
                             << ")";
        length = kLongestText;
    }
    if (length_ == length)
        return;
    length_ = length;
    emit lengthChanged();
    emit refusalChanged();
}

void TextBound::setDigits(bool digits) {
    if (digits_ == digits)
        return;
    digits_ = digits;
    emit digitsChanged();
    emit refusalChanged();
}

void TextBound::setRule(const QString& rule) {
    if (rule_ == rule)
        return;
    rule_ = rule;
    emit refusalChanged();
}

void TextBound::setPasteTaker(QObject* taker) {
    if (pasteTaker_ == taker)
        return;
    if (taker && !qobject_cast<PasteTaker*>(taker))
        qmlWarning(parent()) << "TextBound.pasteTaker takes no pastes";
    pasteTaker_ = taker;
    emit pasteTakerChanged();
}

QString TextBound::refusal() const {
    if (refusal_ == Refusal::taken)
        return takenWords_;
    if (!rule_.isEmpty())
        return rule_;
    if (refusal_ == Refusal::character)
        return QString::fromStdString(localized("TextBound", "This field takes only digits."));
    if (length_ < 0)
        return {};
    return QString::fromStdString(
        pluralText(localized("TextBound",
                             "This field holds at most {count, plural, one {# character} other "
                             "{# characters}}."),
                   length_, userFormatLocale()));
}

QString TextBound::fittingStart(const QString& text, int room) {
    if (room <= 0)
        return {};
    if (text.size() <= room)
        return text;
    // Whether a character ends at `room` depends on what stands before it and on the code point
    // after it (a combining accent, a skin tone, the second half of a surrogate pair).
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.left(room + 2));
    characters.setPosition(room);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(0, characters.position()));
}

bool TextBound::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || !editsText_ || length_ < 0 || delivering_ ||
        field_->property("readOnly").toBool())
        return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            return keyTyped(event);
        case QEvent::MouseButtonRelease: {
            // X11's paste of the selection, as the field itself does it: a TextEdit at the click, a
            // TextInput at its cursor.
            auto* click = static_cast<QMouseEvent*>(event);
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (click->button() != Qt::MiddleButton || !clipboard->supportsSelection())
                return false;
            std::optional<int> at;
            if (field_->inherits("QQuickTextEdit")) {
                int position = 0;
                QMetaObject::invokeMethod(field_, "positionAt", Q_RETURN_ARG(int, position),
                                          Q_ARG(qreal, click->position().x()),
                                          Q_ARG(qreal, click->position().y()));
                at = position;
            } else {
                at = intOf(*field_, "cursorPosition");
            }
            if (!pasted(clipboard->mimeData(QClipboard::Selection), at))
                return false;
            click->accept();
            return true;
        }
        case QEvent::InputMethod:
            return composed(event);
        default:
            return false;
    }
}

int TextBound::room(bool replacesSelection) const {
    const int selected =
        replacesSelection ? intOf(*field_, "selectionEnd") - intOf(*field_, "selectionStart") : 0;
    return length_ - (intOf(*field_, "length") - selected);
}

bool TextBound::pasted(const QMimeData* mime, std::optional<int> position) {
    // Nothing to paste (nothing copied, a picture alone): Qt's paste would still take the
    // selection away.
    if (!mime || !mime->hasText())
        return true;
    const QString text = mime->text();
    // A clipboard whose owner offers text and then gives none (or went away meanwhile).
    if (text.isEmpty())
        return true;
    if (digits_ && !allDigits(text)) {
        refuse(Refusal::character);
        return true;
    }
    const int fits = room(!position.has_value());
    auto* taker = qobject_cast<PasteTaker*>(pasteTaker_.data());
    if (taker && (text.size() > fits || taker->takesApart(text))) {
        take(*taker, text);
        return true;
    }
    // A line break, tab or control character has no place in a line: the field takes the line
    // without them in place of Qt's paste.
    const QString taken = oneLine_ ? asOneLine(text) : text;
    if (taken.size() <= fits) {
        if (taken == text)
            return false;
        insert(taken, position);
        setRefused(false);
        return true;
    }
    insert(fittingStart(taken, fits), position);
    refuse(Refusal::length);
    return true;
}

void TextBound::take(PasteTaker& taker, const QString& text) {
    const QString read = fittingStart(text, kLongestText);
    // Taking the paste changes what the view shows, which may take the field away.
    const QPointer<TextBound> self(this);
    delivering_ = true;
    const QString words = taker.takePaste(read, read.size() < text.size());
    if (!self)
        return;
    delivering_ = false;
    if (words.isEmpty()) {
        setRefused(false);
        return;
    }
    takenWords_ = words;
    refuse(Refusal::taken);
}

bool TextBound::keyTyped(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        // Shift+Ctrl+Insert pastes the selection, as the fields themselves read it.
        QClipboard* clipboard = QGuiApplication::clipboard();
        const bool selection = clipboard->supportsSelection() && key->key() == Qt::Key_Insert &&
                               key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (!pasted(clipboard->mimeData(selection ? QClipboard::Selection : QClipboard::Clipboard),
                    std::nullopt))
            return false;
        key->accept();
        return true;
    }
    // A character typed as Qt's fields type it: with Ctrl or Super held, a key is a shortcut.
    if (printable(key->text()) && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const bool digitRefused = digits_ && !allDigits(key->text());
        if (!digitRefused && key->text().size() <= room(true))
            return false;
        key->accept();
        refuse(digitRefused ? Refusal::character : Refusal::length);
        return true;
    }
    // Return, Tab and the like: the field or its view decides what they do (a one-line field's
    // Return saves, a text area's breaks the line); a line break they typed past the bound is
    // taken back.
    const int before = intOf(*field_, "length");
    if (!deliver(event))
        return true;
    const int after = intOf(*field_, "length");
    if (after <= std::max(before, length_)) {
        if (changedWhileDelivering_)
            setRefused(false);
        return true;
    }
    const int cursor = intOf(*field_, "cursorPosition");
    const int added = after - before;
    if (cursor >= added) {
        delivering_ = true;
        QMetaObject::invokeMethod(field_, "remove", Q_ARG(int, cursor - added), Q_ARG(int, cursor));
        delivering_ = false;
    }
    refuse(Refusal::length);
    return true;
}

bool TextBound::composed(QEvent* event) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    const QString commit = input->commitString();
    if (digits_ && !(allDigits(commit) && allDigits(input->preeditString()))) {
        // Nothing of it goes in, and nothing of it shows as being composed.
        QInputMethodEvent nothing;
        input->accept();
        if (deliver(&nothing))
            refuse(Refusal::character);
        return true;
    }
    const int fits = room(true) + input->replacementLength();
    const bool preeditFits = input->preeditString().size() <= std::max(fits, 0);
    // A one-line field takes its commits as its pastes, without control characters.
    const QString line = oneLine_ ? asOneLine(commit) : commit;
    if (line == commit && commit.size() <= fits && preeditFits)
        return false;
    if (line.size() <= fits && preeditFits) {
        QInputMethodEvent cleaned(input->preeditString(), input->attributes());
        cleaned.setCommitString(line, input->replacementStart(), input->replacementLength());
        input->accept();
        deliver(&cleaned);
        return true;
    }
    // What is being composed shows in the field too: one that would not fit is left out.
    QInputMethodEvent within(
        preeditFits ? input->preeditString() : QString(),
        preeditFits ? input->attributes() : QList<QInputMethodEvent::Attribute>());
    within.setCommitString(fittingStart(line, fits), input->replacementStart(),
                           input->replacementLength());
    input->accept();
    if (deliver(&within))
        refuse(Refusal::length);
    return true;
}

void TextBound::insert(const QString& text, std::optional<int> position) {
    delivering_ = true;
    int at = position.value_or(intOf(*field_, "selectionStart"));
    if (position) {
        QMetaObject::invokeMethod(field_, "deselect");
    } else {
        QMetaObject::invokeMethod(field_, "remove", Q_ARG(int, at),
                                  Q_ARG(int, intOf(*field_, "selectionEnd")));
    }
    at = std::clamp(at, 0, intOf(*field_, "length"));
    if (!text.isEmpty())
        QMetaObject::invokeMethod(field_, "insert", Q_ARG(int, at), Q_ARG(QString, text));
    field_->setProperty("cursorPosition", at + static_cast<int>(text.size()));
    delivering_ = false;
}

bool TextBound::deliver(QEvent* event) {
    // The field's view may close as the field handles the event (a sheet's Return saves it),
    // taking the field and this bound with it.
    const QPointer<TextBound> self(this);
    delivering_ = true;
    changedWhileDelivering_ = false;
    QCoreApplication::sendEvent(field_, event);
    if (!self)
        return false;
    delivering_ = false;
    return field_ != nullptr;
}

void TextBound::textChanged() {
    if (delivering_) {
        changedWhileDelivering_ = true;
        return;
    }
    setRefused(false);
}

void TextBound::refuse(Refusal refusal) {
    if (refusal != Refusal::taken)
        takenWords_.clear();
    const bool newWords = refusal != refusal_ || refusal == Refusal::taken;
    refusal_ = refusal;
    if (newWords)
        emit refusalChanged();
    setRefused(true);
    // Each refusal is said for as long as a reader needs, from its own moment.
    shown_->start();
}

void TextBound::setRefused(bool refused) {
    if (refused_ == refused)
        return;
    refused_ = refused;
    if (refused)
        showTip();
    else
        shown_->stop();
    emit refusedChanged();
}

void TextBound::showTip() {
    if (tip_ || !field_)
        return;
    QQmlEngine* engine = qmlEngine(field_);
    if (!engine)
        return;
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Ui/TextBoundTip.qml")));
    QObject* tip = component.createWithInitialProperties(
        {{QStringLiteral("field"), QVariant::fromValue(field_.data())},
         {QStringLiteral("bound"), QVariant::fromValue(this)}},
        qmlContext(field_));
    if (!tip) {
        qmlWarning(field_) << component.errorString();
        return;
    }
    tip->setParent(this);
    tip_ = tip;
}

}  // namespace korvane
