#include "island/views/calculator/island_calculator_page_model.h"

#include <fmt/core.h>

#include <QVariantMap>
#include <algorithm>

#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/views/calculator/calculator_keypad.h"
#include "tools/calculator/calculator_evaluator.h"
#include "tools/calculator/calculator_number_text.h"
#include "tools/calculator/capturing_calculator_service.h"
#include "ui/keyed_list_model.h"
#include "ui/text/qt_string.h"

namespace korvane {

namespace {

// The Clear History confirmation folds back by itself.
constexpr Duration kCalculatorClearFoldsAfter = std::chrono::seconds(4);
// The click that ends a long press on the delete key comes within this time.
constexpr Duration kDeleteHoldSwallowsClick = std::chrono::seconds(1);

bool isTrigonometric(CalculatorFunction function) {
    switch (function) {
        case CalculatorFunction::sin:
        case CalculatorFunction::cos:
        case CalculatorFunction::tan:
        case CalculatorFunction::asin:
        case CalculatorFunction::acos:
        case CalculatorFunction::atan:
            return true;
        default:
            return false;
    }
}

bool holdsTrigonometry(const CalculatorTokens& tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [](const CalculatorToken& token) {
        const auto* function = std::get_if<CalculatorFunction>(&token);
        return function && isTrigonometric(*function);
    });
}

const char* errorText(CalculatorError error) {
    switch (error) {
        case CalculatorError::divisionByZero:
            return localizable("IslandCalculatorPage", "Can't divide by zero");
        case CalculatorError::undefined:
            return localizable("IslandCalculatorPage", "Not a real number");
        case CalculatorError::overflow:
            return localizable("IslandCalculatorPage", "Too large to show");
        case CalculatorError::incomplete:
            return localizable("IslandCalculatorPage", "Incomplete calculation");
    }
    return "";
}

// The opaque orange of operator keys, the current angle unit and error texts.
const QColor kCalculatorAccent = QColor::fromRgbF(1.0F, 0.62F, 0.04F);

QColor white(float opacity) {
    return QColor::fromRgbF(1.0F, 1.0F, 1.0F, opacity);
}

QColor fillOf(CalculatorKeyStyle style) {
    switch (style) {
        case CalculatorKeyStyle::toggleOn:
            return white(0.85F);
        case CalculatorKeyStyle::toggleOff:
        case CalculatorKeyStyle::scientific:
            return white(0.08F);
        case CalculatorKeyStyle::digit:
            return white(0.16F);
        case CalculatorKeyStyle::operation:
            return kCalculatorAccent;
        case CalculatorKeyStyle::function:
            return white(0.3F);
    }
    return white(0.08F);
}

QColor inkOf(CalculatorKeyStyle style) {
    switch (style) {
        case CalculatorKeyStyle::toggleOn:
            return QColor::fromRgbF(0.0F, 0.0F, 0.0F);
        case CalculatorKeyStyle::scientific:
            return white(0.9F);
        default:
            return white(1.0F);
    }
}

QString faceKind(CalculatorKeyFace face) {
    switch (face) {
        case CalculatorKeyFace::text:
            return QStringLiteral("text");
        case CalculatorKeyFace::symbol:
            return QStringLiteral("symbol");
        case CalculatorKeyFace::units:
            return QStringLiteral("units");
    }
    return QStringLiteral("text");
}

}  // namespace

IslandCalculatorPageModel::IslandCalculatorPageModel(CapturingCalculatorService& calculator,
                                                     Scheduler& timers,
                                                     std::function<std::string()> locale,
                                                     QObject* parent)
    : QObject(parent),
      calculator_(calculator),
      timers_(timers),
      locale_(std::move(locale)),
      newestFirst_(new KeyedListModel(QStringLiteral("id"), this)) {
    refresh();
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(calculator_.entry.subscribe(follow));
    watches_.push_back(calculator_.history.subscribe(follow));
    watches_.push_back(calculator_.angleUnit.subscribe(follow));
    watches_.push_back(calculator_.showsSecondFunctions.subscribe(follow));
    watches_.push_back(calculator_.isTyping.subscribe(follow));
    watches_.push_back(calculator_.typingRefused.subscribe(follow));
    watches_.push_back(calculator_.typed.subscribe(follow));
    watches_.push_back(calculator_.frontApp.subscribe(follow));
}

IslandCalculatorPageModel::~IslandCalculatorPageModel() = default;

void IslandCalculatorPageModel::refresh() {
    const QVariantList rows = tape();
    QVariantList newest;
    for (qsizetype index = rows.size() - 1; index >= 0; --index) {
        QVariantMap row = rows[index].toMap();
        row.insert(QStringLiteral("recordIndex"), static_cast<int>(index));
        newest.push_back(row);
    }
    newestFirst_->setRows(newest);
    Q_EMIT changed();
}

std::string IslandCalculatorPageModel::locale() const {
    return locale_ ? locale_() : std::string("en_US_POSIX");
}

bool IslandCalculatorPageModel::typing() const {
    return calculator_.isTyping.get();
}

QString IslandCalculatorPageModel::chipSymbol() const {
    return !typing() && calculator_.typingRefused.get()
               ? QStringLiteral("exclamationmark.triangle.fill")
               : QStringLiteral("keyboard");
}

QString IslandCalculatorPageModel::chipTitle() const {
    if (typing())
        return ui::qtString(localized("IslandCalculatorPage", "Typing"));
    if (calculator_.typingRefused.get())
        return ui::qtString(localized("IslandCalculatorPage", "Allow Typing"));
    return ui::qtString(localized("IslandCalculatorPage", "Click to Type"));
}

QString IslandCalculatorPageModel::chipTooltip() const {
    if (typing())
        return ui::qtString(
            localized("IslandCalculatorPage",
                      "The keys you type go to the calculator. Esc on an empty display, or "
                      "a click anywhere else, gives them back."));
    // On X11 the keyboard is refused when another program holds it grabbed.
    if (calculator_.typingRefused.get())
        return ui::qtString(
            localized("IslandCalculatorPage",
                      "Another program holds the keyboard, so Korvane can't take what you "
                      "type. Click to try again."));
    return ui::qtString(
        localized("IslandCalculatorPage",
                  "Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last "
                  "calculation"));
}

bool IslandCalculatorPageModel::insertEnabled() const {
    return calculator_.frontApp.get().has_value();
}

QString IslandCalculatorPageModel::insertTooltip() const {
    const auto& front = calculator_.frontApp.get();
    if (!front || front->name.empty())
        return ui::qtString(localized(
            "IslandCalculatorPage", "Type the result into the app you're working in (Ctrl+Enter)"));
    return ui::qtString(fmt::format(
        fmt::runtime(localized("IslandCalculatorPage", "Type the result into {} (Ctrl+Enter)")),
        front->name));
}

bool IslandCalculatorPageModel::clearEnabled() const {
    return !calculator_.history.get().empty();
}

QVariantList IslandCalculatorPageModel::tape() const {
    const std::string where = locale();
    QVariantList rows;
    for (const CalculatorRecord& record : calculator_.history.get()) {
        const std::string expression = calculatorExpressionText(record.expression, where);
        const std::string value = calculatorDisplayText(record.value, where);
        rows.append(QVariantMap{
            {"id", ui::qtString(record.id.toString())},
            {"expression", ui::qtString(expression)},
            {"value", ui::qtString("= " + value)},
            {"tooltip",
             ui::qtString(fmt::format(
                 fmt::runtime(localized("IslandCalculatorPage", "Click to use {}")), value))},
            {"accessibleName", ui::qtString(expression + " = " + value)},
        });
    }
    return rows;
}

QString IslandCalculatorPageModel::entryText() const {
    const CalculatorEntry& entry = calculator_.entry.get();
    if (entry.answer)
        return ui::qtString(calculatorDisplayText(*entry.answer, locale()));
    if (entry.tokens.empty())
        return ui::qtString(calculatorDisplayText(0, locale()));
    return ui::qtString(calculatorExpressionText(entry.tokens, locale()));
}

QString IslandCalculatorPageModel::entryClosers() const {
    const CalculatorEntry& entry = calculator_.entry.get();
    if (entry.answer || entry.tokens.empty())
        return {};
    return QString(CalculatorEvaluator::openBracketCount(entry.tokens), QChar(u')'));
}

QString IslandCalculatorPageModel::entryStyled() const {
    const QString closers = entryClosers();
    QString styled = entryText().toHtmlEscaped();
    if (!closers.isEmpty())
        styled +=
            QStringLiteral("<font color=\"#4dffffff\">") + closers + QStringLiteral("</font>");
    return styled;
}

bool IslandCalculatorPageModel::entryDim() const {
    const CalculatorEntry& entry = calculator_.entry.get();
    return !entry.answer && entry.tokens.empty();
}

QString IslandCalculatorPageModel::entryValue() const {
    return entryText();
}

QString IslandCalculatorPageModel::badge() const {
    if (!holdsTrigonometry(calculator_.entry.get().tokens))
        return {};
    return calculator_.angleUnit.get() == CalculatorAngleUnit::degrees
               ? ui::qtString(localized("IslandCalculatorPage", "Deg")).toUpper()
               : ui::qtString(localized("IslandCalculatorPage", "Rad")).toUpper();
}

QString IslandCalculatorPageModel::badgeTooltip() const {
    return calculator_.angleUnit.get() == CalculatorAngleUnit::degrees
               ? ui::qtString(localized("IslandCalculatorPage", "Degrees"))
               : ui::qtString(localized("IslandCalculatorPage", "Radians"));
}

QString IslandCalculatorPageModel::previewText() const {
    const CalculatorEntry& entry = calculator_.entry.get();
    if (entry.error)
        return ui::qtString(localized("IslandCalculatorPage", errorText(*entry.error)));
    if (entry.answer || !CalculatorEvaluator::isExpression(entry.tokens))
        return {};
    const auto value = CalculatorEvaluator::evaluate(entry.tokens, calculator_.angleUnit.get());
    return value ? ui::qtString("= " + calculatorDisplayText(*value, locale())) : QString();
}

bool IslandCalculatorPageModel::previewIsError() const {
    return calculator_.entry.get().error.has_value();
}

QVariantMap IslandCalculatorPageModel::keyOf(const CalculatorKeypadKey& key) const {
    const auto& typed = calculator_.typed.get();
    const bool flashes = typed && calculatorKeyFlashes(key, typed->key);
    return QVariantMap{
        {"id", ui::qtString(key.id)},
        {"face", faceKind(key.face)},
        {"text", ui::qtString(key.faceText)},
        {"textSize", key.faceSize},
        {"width", key.width},
        {"height", kCalculatorKeyHeight},
        {"fill", fillOf(key.style)},
        {"ink", inkOf(key.style)},
        {"accent", kCalculatorAccent},
        {"name", ui::qtString(key.name)},
        {"tooltip", ui::qtString(key.tooltip)},
        {"selected", key.style == CalculatorKeyStyle::toggleOn},
        {"degrees", calculator_.angleUnit.get() == CalculatorAngleUnit::degrees},
        // -1: not the last typed key.
        {"typed", flashes ? typed->count : -1},
    };
}

QVariantList IslandCalculatorPageModel::rowsOf(const CalculatorKeypadRows& rows) const {
    QVariantList out;
    for (const auto& row : rows) {
        QVariantList keys;
        for (const CalculatorKeypadKey& key : row)
            keys.append(keyOf(key));
        out.append(QVariant(keys));
    }
    return out;
}

QVariantList IslandCalculatorPageModel::scientificRows() const {
    return rowsOf(calculatorScientificRows(calculator_.showsSecondFunctions.get(),
                                           calculator_.angleUnit.get()));
}

QVariantList IslandCalculatorPageModel::basicRows() const {
    const CalculatorEntry& entry = calculator_.entry.get();
    return rowsOf(calculatorBasicRows(entry.tokens.empty() || entry.answer.has_value(),
                                      calculatorDecimalSeparator(locale())));
}

std::optional<CalculatorKeypadKey> IslandCalculatorPageModel::keyNamed(const QString& id) const {
    const std::string wanted = id.toStdString();
    const CalculatorEntry& entry = calculator_.entry.get();
    for (const auto& rows :
         {calculatorScientificRows(calculator_.showsSecondFunctions.get(),
                                   calculator_.angleUnit.get()),
          calculatorBasicRows(entry.tokens.empty() || entry.answer.has_value(), ".")}) {
        for (const auto& row : rows)
            for (const CalculatorKeypadKey& key : row)
                if (key.id == wanted)
                    return key;
    }
    return std::nullopt;
}

void IslandCalculatorPageModel::appeared() {
    calculator_.refreshFrontApp();
}

void IslandCalculatorPageModel::startTyping() {
    calculator_.startTyping();
}

void IslandCalculatorPageModel::toggleTyping() {
    if (calculator_.isTyping.get())
        calculator_.stopTyping();
    else
        calculator_.startTyping();
}

void IslandCalculatorPageModel::paste() {
    calculator_.startTyping();
    calculator_.paste();
}

void IslandCalculatorPageModel::copy() {
    calculator_.copy();
}

void IslandCalculatorPageModel::insert() {
    calculator_.insertValue();
}

void IslandCalculatorPageModel::askClear() {
    if (!clearEnabled())
        return;
    confirmingClear_ = true;
    clearFold_ = timers_.after(kCalculatorClearFoldsAfter, [this] {
        confirmingClear_ = false;
        clearFold_ = {};
        refresh();
    });
    refresh();
}

void IslandCalculatorPageModel::confirmClear() {
    confirmingClear_ = false;
    clearFold_ = {};
    calculator_.clearHistory();
    refresh();
}

void IslandCalculatorPageModel::useRecord(int index) {
    const auto& records = calculator_.history.get();
    if (index < 0 || index >= static_cast<int>(records.size()))
        return;
    const CalculatorRecord record = records[static_cast<std::size_t>(index)];
    calculator_.startTyping();
    calculator_.use(record);
}

void IslandCalculatorPageModel::copyRecord(int index) {
    const auto& records = calculator_.history.get();
    if (index < 0 || index >= static_cast<int>(records.size()))
        return;
    calculator_.copy(records[static_cast<std::size_t>(index)]);
}

void IslandCalculatorPageModel::pressKey(const QString& id) {
    const auto key = keyNamed(id);
    if (!key)
        return;
    if (key->role == CalculatorKeyRole::deleteKey) {
        const auto heldAt = deleteHeldAt_;
        deleteHeldAt_.reset();
        if (heldAt && timers_.clock().monotonicNow() - *heldAt < kDeleteHoldSwallowsClick)
            return;
    }
    // The key acts whether or not the keyboard could be taken.
    calculator_.startTyping();
    switch (key->role) {
        case CalculatorKeyRole::secondFunctions:
            calculator_.showsSecondFunctions.set(!calculator_.showsSecondFunctions.get());
            break;
        case CalculatorKeyRole::units:
            calculator_.setAngleUnit(calculator_.angleUnit.get() == CalculatorAngleUnit::degrees
                                         ? CalculatorAngleUnit::radians
                                         : CalculatorAngleUnit::degrees);
            break;
        case CalculatorKeyRole::press:
        case CalculatorKeyRole::deleteKey:
            if (key->sends)
                calculator_.press(*key->sends);
            break;
    }
}

void IslandCalculatorPageModel::holdDelete() {
    deleteHeldAt_ = timers_.clock().monotonicNow();
    calculator_.startTyping();
    calculator_.press(CalculatorCommandKey::clear);
}

}  // namespace korvane

#include "moc_island_calculator_page_model.cpp"
