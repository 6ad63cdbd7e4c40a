// The commands of the Results menu: each makes sure there are results, by
// calculating when there are none, and then shows its window.
#include "model/Kern.h"
#include "ui/EuroCode.h"
#include "ui/HelpContext.h"
#include "ui/Menu.h"
#include "ui/Program.h"
#include "ui/ResultLists.h"

namespace {

// Writes the window's help number first, so that it stands even when the
// calculation fails; true when results exist afterwards.
bool ResultsReady(TFormKavelorn& form, int32_t helpContext) {
    HelpContextId = helpContext;
    if (!Structure().Calculated)
        form.CalculateClick();
    return Structure().Calculated;
}

} // namespace

void TFormKavelorn::Eurocode3Click() {
    if (ResultsReady(*this, HelpContext::DetailedDesign))
        ShowWindow(FormEuroCode());
}

void TFormKavelorn::JointDisplacementsClick() {
    if (ResultsReady(*this, HelpContext::JointDisplacements))
        ShowWindow(FormKnoopVerpl());
}

void TFormKavelorn::MemberForcesClick() {
    if (ResultsReady(*this, HelpContext::MemberForces))
        ShowWindow(FormStaafKracht());
}

void TFormKavelorn::ReactionsClick() {
    if (ResultsReady(*this, HelpContext::Reactions))
        ShowWindow(FormReacties());
}
