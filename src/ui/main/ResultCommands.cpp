// The commands of the Results menu: each makes sure there are results, by
// calculating when there are none, and then shows its window.
#include "model/Kern.h"
#include "platform/Dialogs.h"
#include "ui/resultwindows/BucklingWindow.h"
#include "ui/resultwindows/EuroCode.h"
#include "ui/help/HelpContext.h"
#include "ui/resultwindows/MemberDesign.h"
#include "ui/resultwindows/MemberStress.h"
#include "ui/main/Menu.h"
#include "ui/resultwindows/NTMWindow.h"
#include "ui/main/Program.h"
#include "ui/resultwindows/ResultLists.h"

namespace {

// Writes the window's help number first, so that it stands even when the
// calculation fails; true when results exist afterwards.
bool ResultsReady(TFormKavelorn& form, int32_t helpContext) {
    HelpContextId = helpContext;
    if (!Structure().Calculated)
        form.CalculateClick();
    return Structure().Calculated;
}

// The two internal-force commands: frames only; the mode is set whatever the
// calculation's outcome.
void OpenNTM(TFormKavelorn& form, int32_t helpContext, bool stressMode) {
    if (!Structure().IsFrame) {
        HelpContextId = helpContext;
        MessageInformation("This option is not valid for Trusses but only for Frames.");
        return;
    }
    const bool ready = ResultsReady(form, helpContext);
    Structure().StressMode = stressMode;
    if (ready)
        ShowWindow(FormNTM());
}

} // namespace

void TFormKavelorn::NTMForcesClick() {
    OpenNTM(*this, HelpContext::NTMForces, false);
}

void TFormKavelorn::NTMStressesClick() {
    OpenNTM(*this, HelpContext::NTMStresses, true);
}

void TFormKavelorn::voldoet() {
    if (!ResultsReady(*this, HelpContext::MemberStresses))
        return;
    TFormMemberStress& w = FormMemberStress();
    if (w.Columns->Rows().Empty()) {
        w.Maaklijstenleeg();
        w.StaafSpanningnaarlist();
    }
    ShowWindow(w);
}

void TFormKavelorn::BucklingClick() {
    if (!ResultsReady(*this, HelpContext::Buckling))
        return;
    TFormBuckling& w = FormBuckling();
    if (w.Columns->Rows().Empty()) {
        w.Maaklijstenleeg();
        w.Kniknaarlist();
    }
    ShowWindow(w);
}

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

void TFormKavelorn::MemberDesignClick() {
    if (!ResultsReady(*this, HelpContext::MemberDesign))
        return;
    TFormMemberDesign& w = FormMemberDesign();
    w.Maaklijstenleeg();
    // A window already open is not shown anew: it refills at once.
    if (w.isVisible())
        w.FormShow();
    ShowWindow(w);
}
