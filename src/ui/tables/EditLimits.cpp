#include "ui/tables/EditLimits.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "model/NumberText.h"

namespace {

class TTypingLimit final : public QObject {
public:
    TTypingLimit(QLineEdit* edit, int maxChars, bool upperCase)
        : QObject(edit), edit_(edit), max_(maxChars), upper_(upperCase) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const qsizetype after = edit_->text().size() - edit_->selectedText().size() + typed.size();
        if (after > max_)
            return true;
        if (upper_ && typed != typed.toUpper()) {
            edit_->insert(typed.toUpper());
            return true;
        }
        return false;
    }

private:
    QLineEdit* edit_;
    int max_;
    bool upper_;
};

} // namespace

void LimitTyping(QLineEdit* edit, int maxChars, bool upperCase) {
    new TTypingLimit(edit, maxChars, upperCase);
}

std::string UpDownStep(const std::string& buddyText, int step, int low, int high) {
    int32_t n = 0;
    if (!TryReadInt(buddyText, n))
        n = 0;
    const long long next = std::clamp(static_cast<long long>(n) + step, static_cast<long long>(low),
                                      static_cast<long long>(high));
    return std::to_string(next);
}
