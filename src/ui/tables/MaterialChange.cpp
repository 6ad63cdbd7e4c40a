/*
 * Supplies the shared rename dialog with the captions, the member table's material column and the
 * list of material names.
 */
#include "ui/tables/MaterialChange.h"

#include "model/Kern.h"
#include "ui/tables/MemberTable.h"

TFormMaterialChange::TFormMaterialChange(QWidget* parent)
    : TFormNameChange({"FormMaterialChange", "Change Material", "ComboMateriaalOld",
                       "ComboMateriaalNew", "Old Material", "New Material",
                       "Replace each occurence of old material with new material",
                       TMemberTable::Material, false},
                      parent) {}

// Reads the library at each call, so materials added or renamed since the last call are included,
// in library order.
std::vector<std::string> TFormMaterialChange::Names() const {
    std::vector<std::string> names;
    for (const TMateriaal& m : Library().Materials)
        names.push_back(m.Name.str());
    return names;
}

TFormMaterialChange& FormMaterialChange() {
    static TFormMaterialChange* form = new TFormMaterialChange();
    return *form;
}
