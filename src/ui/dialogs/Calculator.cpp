/*
 * Runs a pocket calculator as a small state machine and puts a keypad dialog around it. Buttons
 * and keyboard both end in Press, which passes one key to the engine and then copies the engine's
 * display text to the line edit. That text is itself the number being typed: Value parses it when
 * an operator or equals needs an operand. accumulator_ holds the running result, pending_ the
 * operator still waiting for its right operand (0 for none), and newEntry_ tells that the next
 * digit starts a fresh number.
 */
#include "ui/dialogs/Calculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <charconv>
#include <cmath>

#include "model/NumberText.h"
#include "ui/main/Menu.h"

namespace {
// Digits the display holds, as on a desk calculator.
constexpr std::size_t MaxDigits = 15;

// Digits of an exponent count too, but sign, point and 'e' do not, so the limit is on digits and
// not on the length of the text.
std::size_t DigitCount(const std::string& text) {
    std::size_t n = 0;
    for (char c : text)
        n += c >= '0' && c <= '9';
    return n;
}
} // namespace

// ---- engine

double TCalculatorEngine::Value() const {
    double value = 0;
    TryReadReal(display_, value);
    return value;
}

void TCalculatorEngine::Show(double value) {
    if (value == 0)
        value = 0; // no "-0"
    char buffer[32];
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3. Such a text needs
    // fewer than 32 characters, so to_chars has room enough.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12).ptr;
    display_.assign(buffer, end);
}

// Combines accumulator_ with the operand by pending_; with no operator pending the operand becomes
// the accumulator. False means that the error state was entered, and the callers must then leave
// the display alone.
bool TCalculatorEngine::Apply(double operand) {
    double result = accumulator_;
    switch (pending_) {
    case '+':
        result += operand;
        break;
    case '-':
        result -= operand;
        break;
    case '*':
        result *= operand;
        break;
    case '/':
        if (operand == 0) {
            // NAN sends a division by zero through the same isfinite check as an overflow.
            result = NAN;
            break;
        }
        result /= operand;
        break;
    default:
        result = operand;
        break;
    }
    if (!std::isfinite(result)) {
        // Clear comes first, because it would wipe the error text and flag set next.
        Clear();
        display_ = "Error";
        error_ = true;
        return false;
    }
    accumulator_ = result;
    return true;
}

void TCalculatorEngine::Digit(char digit) {
    if (error_)
        Clear();
    if (newEntry_) {
        display_ = std::string(1, digit);
        newEntry_ = false;
        return;
    }
    if (DigitCount(display_) >= MaxDigits)
        return;
    // Replaces a lone zero, so 0 followed by 7 reads 7 and not 07.
    if (display_ == "0")
        display_ = std::string(1, digit);
    else if (display_ == "-0")
        display_ = std::string("-") + digit;
    else
        display_ += digit;
}

void TCalculatorEngine::Point() {
    if (error_)
        Clear();
    if (newEntry_) {
        display_ = "0.";
        newEntry_ = false;
        return;
    }
    if (display_.find('.') == std::string::npos && display_.find('e') == std::string::npos)
        display_ += '.';
}

void TCalculatorEngine::Operator(char op) {
    if (error_)
        return;
    // A second operator in a row only replaces the first.
    if (!newEntry_ || pending_ == 0) {
        // For 2 + 3 * 4 the + stores 2, the * applies 2 + 3 and shows 5, and = then makes 20.
        if (!Apply(Value()))
            return;
        Show(accumulator_);
    }
    pending_ = op;
    newEntry_ = true;
}

void TCalculatorEngine::Equals() {
    if (error_)
        return;
    // The number shown stands; the next digit starts a new one.
    if (pending_ == 0) {
        newEntry_ = true;
        return;
    }
    // After 5 + = the display still holds 5, which serves as the right operand and gives 10.
    if (!Apply(Value()))
        return;
    Show(accumulator_);
    pending_ = 0;
    newEntry_ = true;
}

void TCalculatorEngine::ChangeSign() {
    if (error_ || display_ == "0")
        return;
    if (display_[0] == '-')
        display_.erase(0, 1);
    else
        display_.insert(0, 1, '-');
}

void TCalculatorEngine::Backspace() {
    if (error_) {
        Clear();
        return;
    }
    // A result, or an operand already taken, is not shortened; only a number being typed is.
    if (newEntry_)
        return;
    display_.pop_back();
    if (display_.empty() || display_ == "-")
        display_ = "0";
}

void TCalculatorEngine::Clear() {
    display_ = "0";
    accumulator_ = 0;
    pending_ = 0;
    newEntry_ = true;
    error_ = false;
}

// ---- dialog

TCalculatorDialog::TCalculatorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Calculator");
    setWindowTitle("Calculator");
    setModal(true);
    display_ = new QLineEdit(QString::fromStdString(engine_.Display()), this);
    display_->setObjectName("Display");
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    display_->setFocusPolicy(Qt::NoFocus);
    QFont big = display_->font();
    big.setPointSize(big.pointSize() + 4);
    display_->setFont(big);

    static const char* const keys[5][4] = {
        {"C", "<-", "+/-", "/"}, {"7", "8", "9", "*"},     {"4", "5", "6", "-"},
        {"1", "2", "3", "+"},    {"0", ".", "=", nullptr},
    };
    auto* grid = new QGridLayout(this);
    grid->addWidget(display_, 0, 0, 1, 4);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            if (keys[r][c] == nullptr)
                continue;
            const QString key = QString::fromLatin1(keys[r][c]);
            auto* button = new QPushButton(key, this);
            button->setObjectName("Key" + key);
            button->setAutoDefault(false);
            // With no focus on buttons or display, key presses reach the dialog's keyPressEvent;
            // autoDefault is off so that Return does not click a button.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
            grid->addWidget(button, r + 1, c);
        }
}

void TCalculatorDialog::Press(const QString& key) {
    const std::string k = key.toStdString();
    if (k.size() == 1 && k[0] >= '0' && k[0] <= '9')
        engine_.Digit(k[0]);
    else if (k == ".")
        engine_.Point();
    else if (k == "+" || k == "-" || k == "*" || k == "/")
        engine_.Operator(k[0]);
    else if (k == "=")
        engine_.Equals();
    else if (k == "+/-")
        engine_.ChangeSign();
    else if (k == "<-")
        engine_.Backspace();
    else if (k == "C")
        engine_.Clear();
    display_->setText(QString::fromStdString(engine_.Display()));
}

void TCalculatorDialog::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Press("=");
        return;
    case Qt::Key_Backspace:
        Press("<-");
        return;
    case Qt::Key_Delete:
        Press("C");
        return;
    default:
        break;
    }
    if (text.size() == 1 && QString("0123456789.+-*/=").contains(text)) {
        Press(text);
        return;
    }
    if (text == ",") {
        Press(".");
        return;
    }
    QDialog::keyPressEvent(event); // Escape closes
}

void TFormKavelorn::ToolButtonCalcolatorClick() {
    TCalculatorDialog dialog(this);
    dialog.exec();
}
