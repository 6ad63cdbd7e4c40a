// The Calculate command: the calculation itself is the core's; the window
// beeps once the solver has spoken and repaints with the view as it is. A long
// calculation shows its progress meanwhile.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <memory>

#include "model/BandFactor.h"
#include "platform/Dialogs.h"
#include "results/Calculate.h"
#include "ui/main/CalculateProgress.h"
#include "ui/main/Menu.h"
#include "ui/resultwindows/NTMWindow.h"

namespace {

int progressDelay = 500;

// Listens to the factorisation, the long part of a large calculation, for as
// long as it lives. Past the delay it shows a modal dialog with the share done
// and lets the event loop run: the windows repaint from their buffers, and the
// dialog keeps every input away from the model until the calculation is over.
class TCalculateProgress {
public:
    explicit TCalculateProgress(QWidget* parent) : parent_(parent) {
        clock_.start();
        SetFactorProgress([this](double share) { Report(share); });
    }
    ~TCalculateProgress() { SetFactorProgress(nullptr); }
    TCalculateProgress(const TCalculateProgress&) = delete;
    TCalculateProgress& operator=(const TCalculateProgress&) = delete;

private:
    QWidget* parent_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;

    void Report(double share) {
        if (!dialog_) {
            if (clock_.elapsed() < progressDelay)
                return;
            dialog_ = std::make_unique<QProgressDialog>("Calculating...", QString(), 0, 100, parent_);
            dialog_->setWindowModality(Qt::ApplicationModal);
            dialog_->setMinimumDuration(0);
            dialog_->setAutoClose(false);
            dialog_->setAutoReset(false);
            dialog_->show();
        }
        dialog_->setValue(static_cast<int>(share * 100));
        QCoreApplication::processEvents();
    }
};

} // namespace

void SetCalculateProgressDelay(int milliseconds) {
    progressDelay = milliseconds;
}

void TFormKavelorn::CalculateClick() {
    bool done = false;
    {
        // While the model is calculated a paint leaves the window's buffer as
        // it is: the picture is made again once the results stand.
        const bool painting = painting_;
        painting_ = true;
        struct TRestore {
            bool& flag;
            bool value;
            ~TRestore() { flag = value; }
        } restore{painting_, painting};
        TCalculateProgress progress(this);
        // The internal-force window's divisions; its member list starts afresh.
        done = Calculate(
                   Structure(), Library(), [] { Beep(); }, nullptr, FormNTM().Divisions()) ==
               TCalculation::Done;
    }
    if (done && Structure().IsFrame)
        FormNTM().FillMemberList();
    FormPaint();
}
