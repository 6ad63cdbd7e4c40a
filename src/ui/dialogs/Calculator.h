// The pocket calculator of the tool bar: a modal dialog that works on its own
// display and calculates nothing in the model.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

// The keys of a simple pocket calculator; operations chain from left to right
// as on the desk ("2 + 3 * 4 =" gives 20).
class TCalculatorEngine {
public:
    void Digit(char digit);
    void Point();
    // '+', '-', '*' or '/'.
    void Operator(char op);
    void Equals();
    void ChangeSign();
    void Backspace();
    void Clear();
    // "Error" after a division by zero or an overflow, until the next key.
    const std::string& Display() const { return display_; }

private:
    double Value() const;
    void Show(double value);
    bool Apply(double operand);

    std::string display_ = "0";
    double accumulator_ = 0;
    char pending_ = 0;
    bool newEntry_ = true;
    bool error_ = false;
};

class TCalculatorDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TCalculatorDialog(QWidget* parent = nullptr);
    // Presses the key with this caption ("7", "+", "=", "C", ...).
    void Press(const QString& key);
    QLineEdit* DisplayEdit() const { return display_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TCalculatorEngine engine_;
    QLineEdit* display_;
};
