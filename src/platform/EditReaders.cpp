#include "platform/EditReaders.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>

#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"

void ShowRefusal(const std::string& reason) {
    static bool showing = false;
    if (showing || reason.empty())
        return;
    showing = true;
    struct TReset {
        ~TReset() { showing = false; }
    } reset;
    MessageInformation(reason);
}

bool EditToInt(const QLineEdit* edit, int32_t& value) {
    return TryReadInt(ToAnsi(edit->text()), value);
}

bool EditToPositiveInt(const QLineEdit* edit, int32_t& value) {
    return EditToInt(edit, value) && value >= 1;
}

bool EditToReal(QLineEdit* edit, double& value) {
    if (TryReadReal(ToAnsi(edit->text()), value))
        return true;
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool EditToPositiveReal(QLineEdit* edit, double& value) {
    return EditToReal(edit, value) && value > 0;
}

namespace {
std::string RowText(const QListView* list, int row) {
    const QAbstractItemModel* model = list->model();
    if (!model || row < 0 || row >= model->rowCount())
        return {};
    return ToAnsi(model->index(row, list->modelColumn()).data().toString());
}
} // namespace

int32_t ListBoxToInt(const QListView* list, int row) { return StrToIntOr0(RowText(list, row)); }

double ListBoxToReal(const QListView* list, int row) { return StrToRealOr0(RowText(list, row)); }
