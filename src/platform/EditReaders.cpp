/*
 * Parses numbers from edit boxes and list rows, checks typed records against the unit conversion,
 * and reports refused input. Edit text goes through ToAnsi to the number parsers, and the positive
 * variants add a range test to the result. List rows end in 0 where edits report failure. The
 * refusal functions build on one another: name the field, show the message, return the focus.
 */
#include "platform/EditReaders.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>

#include "model/Kern.h"
#include "model/NumberText.h"
#include "model/TextFile.h"
#include "model/Units.h"
#include "platform/Ansi.h"
#include "platform/Dialogs.h"

std::string NamedRefusal(const std::string& field, const std::string& reason) {
    const std::string name(TrimText(field));
    return name.empty() || reason.empty() ? reason : name + ": " + reason;
}

void ShowRefusal(const std::string& reason) {
    static bool showing = false;
    if (showing || reason.empty())
        return;
    showing = true;
    // Clears the flag on every way out, also when the message box throws; otherwise no later
    // refusal would be shown.
    struct TReset {
        ~TReset() { showing = false; }
    } reset;
    MessageInformation(reason);
}

void RefuseEdit(QLineEdit* edit, const std::string& field, const std::string& reason) {
    ShowRefusal(NamedRefusal(field, reason));
    // Only after the modal box has closed, since the box takes the focus itself.
    edit->setFocus();
    edit->selectAll();
}

namespace {
// Takes the record by value, so the conversion leaves the caller's typed numbers alone.
template <class R> bool FitsFromDisplay(R record, int unitSystem) {
    record.FromDisplayUnits(unitSystem);
    return FitsInUnits(record, unitSystem);
}
} // namespace

bool TypedFitsInUnits(const TKnoop& typed, int unitSystem) {
    return FitsFromDisplay(typed, unitSystem);
}
bool TypedFitsInUnits(const TSteun& typed, int unitSystem) {
    TSteun support = typed;
    support.ValuesFromDisplayUnits(unitSystem);
    return FitsInUnits(support, unitSystem);
}
bool TypedFitsInUnits(const TKnoopBelast& typed, int unitSystem) {
    return FitsFromDisplay(typed, unitSystem);
}
bool TypedFitsInUnits(const TStaafbelast& typed, int unitSystem) {
    return FitsFromDisplay(typed, unitSystem);
}
bool TypedFitsInUnits(const TProfiel& typed, int unitSystem) {
    TProfiel section = typed;
    section.FromDisplayUnits(unitSystem);
    // The reader derives them too and checks them with the rest.
    section.CalcDerived();
    return FitsInUnits(section, unitSystem);
}
bool TypedFitsInUnits(const TMateriaal& typed, int unitSystem) {
    return FitsFromDisplay(typed, unitSystem);
}

bool EditToInt(const QLineEdit* edit, int32_t& value) {
    return TryReadInt(ToAnsi(edit->text()), value);
}

bool EditToPositiveInt(const QLineEdit* edit, int32_t& value) {
    // On false, value may still have been overwritten: "0" parses, stores 0 and is then refused.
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
    // A row of -1 or past the end gives empty text, which the callers turn into 0.
    if (!model || row < 0 || row >= model->rowCount())
        return {};
    return ToAnsi(model->index(row, list->modelColumn()).data().toString());
}
} // namespace

int32_t ListBoxToInt(const QListView* list, int row) {
    return StrToIntOr0(RowText(list, row));
}

double ListBoxToReal(const QListView* list, int row) {
    return StrToRealOr0(RowText(list, row));
}
