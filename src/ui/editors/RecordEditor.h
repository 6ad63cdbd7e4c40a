// What the joint and member record editors share: a number field, a row of
// speed buttons that never take the focus, a page control of fields, and the
// form's own idea of the focused control. Leaving a control (by Tab, Enter, a
// click or the program's own focus move) runs its exit check before the
// control entered gets its enter handler; a refused exit puts the focus back
// with the text selected.
#pragma once

#include <QValidator>
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;
class QToolButton;

// Limits what the user types (not what the program writes) to a length, and
// optionally turns it into upper case.
class TTypingValidator final : public QValidator {
public:
    TTypingValidator(int maxLength, bool upperCase, QObject* parent)
        : QValidator(parent), maxLength_(maxLength), upperCase_(upperCase) {}
    State validate(QString& input, int& pos) const override;

private:
    int maxLength_;
    bool upperCase_;
};

class TRecordEditor : public QWidget {
    Q_OBJECT
public:
    TRecordEditor(const char* objectName, const char* caption, const char* numberCaption,
                  const char* numberName, QWidget* parent);

    QLineEdit* NumberField = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QToolButton* ButtonFirst = nullptr;
    QToolButton* ButtonPrevious = nullptr;
    QToolButton* ButtonNext = nullptr;
    QToolButton* ButtonLast = nullptr;
    QToolButton* ButtonInsert = nullptr;
    QToolButton* ButtonDelete = nullptr;
    QToolButton* ButtonOK = nullptr;
    QToolButton* ButtonCancel = nullptr;
    QToolButton* SpeedButtonHelp = nullptr;

    // What the speed buttons do.
    virtual void ButtonFirstClick() = 0;
    virtual void ButtonPreviousClick() = 0;
    virtual void ButtonNextClick() = 0;
    virtual void ButtonLastClick() = 0;
    virtual void ButtonInsertClick() = 0;
    virtual void ButtonDeleteClick() = 0;
    virtual void ButtonOKClick() = 0;
    virtual void ButtonCancelClick();
    virtual void SpeedButtonHelpClick();

    // The tab-stop switch: Tab and Enter pass over an inactive field, which can
    // still be clicked and typed in.
    void SetActive(QWidget* field, bool active);
    bool IsActive(const QWidget* field) const;

    // Moves the form's focus as the program does: exits and enters run.
    // The text of an edit is selected.
    void FocusControl(QWidget* control);
    // The control the form regards as focused; null before the first.
    QWidget* FocusedControl() const { return focused_; }
    // Enter in a field: the next active field in tab order.
    void SelectNext(QWidget* from);
    // The speed buttons take no focus, so the field being typed in was never
    // left: before they store, its check runs; a refusal keeps the focus there
    // and the button does nothing.
    bool PendingFieldAccepted();

    // Texts of the program's own (Windows-1252).
    static std::string Text(const QLineEdit* edit);
    static void SetText(QLineEdit* edit, const std::string& text);
    static std::string Text(const QComboBox* combo);
    static void SetText(QComboBox* combo, const std::string& text);
    // The store reads quietly: an empty or unreadable text gives 0.
    static double RealOr0(const QLineEdit* edit);
    static int32_t IntOr0(const QLineEdit* edit);
    static bool IsReal(const QLineEdit* edit);
    // One up-down step within low..high; a value typed outside the range
    // without leaving the field comes back into it.
    static int32_t StepWithin(int32_t value, bool up, int32_t low, int32_t high);
    // A real right-aligned in 10 with 3 decimals, trimmed.
    static std::string RealText(double x);
    // The page the widget lies on; null outside the page control.
    QWidget* PageOf(const QWidget* widget) const;

protected:
    // The control `left` loses the focus to `entered`; false refuses.
    virtual bool ControlExit(QWidget* left, QWidget* entered) = 0;
    virtual void ControlEnter(QWidget* entered) = 0;
    // The check of a field without showing anything new; false refuses.
    virtual bool FieldValid(QWidget* field) = 0;
    // A refusal that says why: the reason is shown once the focus goes back.
    bool Refuse(std::string reason);
    static constexpr char LoadCaseRange[] = "Loadcase must be between 1 and 9.";
    static constexpr char LoadTypeRange[] = "Load Type must be between 1 and 5.";
    virtual void FormShow() = 0;
    virtual void FormHide() = 0;

    QLineEdit* AddEdit(QWidget* parent, const char* name, int maxLength, bool upperCase = false);
    QComboBox* AddCombo(QWidget* parent, const char* name);
    void ConnectSpeedButton(QToolButton* button, std::function<void()> click);
    // Every speed button to its click handler above.
    void ConnectSpeedButtons();
    // Every change of the model resets the view and repaints.
    static void RedrawStructure();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* AddSpeedButton(QWidget* bar, const char* name, const char* caption,
                                const char* hint);
    bool Move(QWidget* to);
    void QtFocusChanged(QWidget* old, QWidget* now);
    void ApplyFocus(QWidget* control, bool deferred);
    bool Mine(const QWidget* widget) const;

    QWidget* focused_ = nullptr;
    QWidget* redirect_ = nullptr;
    std::string refusal_;
    bool moving_ = false;
    bool applying_ = false;
    bool pending_ = false;
};

// An up-down button pair beside a field; `click` gets true for up.
QWidget* MakeUpDown(QWidget* parent, const char* name, std::function<void(bool)> click);
