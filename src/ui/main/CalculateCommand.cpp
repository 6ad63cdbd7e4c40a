// The Calculate command: the calculation itself is the core's and runs on a
// worker thread, so that the windows still repaint; the window thread shows
// the core's messages and the beep meanwhile, and past a delay a modal progress
// dialog that neither Escape nor the window manager closes. No input reaches
// the model until the calculation has ended. Afterwards the window repaints
// with the view as it is.
#include <QCloseEvent>
#include <QEventLoop>
#include <QObject>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "model/BandFactor.h"
#include "model/Messages.h"
#include "platform/Dialogs.h"
#include "results/Calculate.h"
#include "ui/main/CalculateProgress.h"
#include "ui/main/Menu.h"
#include "ui/resultwindows/NTMWindow.h"

namespace {

int progressDelay = 500;
std::function<void()> startHook;

// Shows the share done; it goes only when the calculation is over.
class TCalculationDialog final : public QProgressDialog {
public:
    explicit TCalculationDialog(QWidget* parent)
        : QProgressDialog(QStringLiteral("Calculating..."), QString(), 0, 100, parent,
                          Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName("CalculationProgress");
        setWindowTitle(QStringLiteral("Kavelorn"));
        setWindowModality(Qt::ApplicationModal);
        setCancelButton(nullptr);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumDuration(0);
    }
    // Escape rejects a dialog: here it does nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// One calculation off the window thread. The worker hands what must happen on
// the window thread (a message box, the beep) to it and waits; the window
// thread first just waits for the worker, past the delay it shows the dialog
// and runs the event loop until the worker is done.
class TCalculationRun final : public QObject {
public:
    explicit TCalculationRun(QWidget* parent) : parent_(parent) {}

    // On the window thread, and back when it has run there.
    void OnWindowThread(const std::function<void()>& call) {
        if (QThread::currentThread() == thread()) {
            call();
            return;
        }
        std::promise<void> ran;
        std::future<void> result = ran.get_future();
        Post([&] {
            try {
                call();
                ran.set_value();
            } catch (...) {
                ran.set_exception(std::current_exception());
            }
        });
        result.get();
    }

    // Runs `work` on the worker thread and returns when it has ended; an
    // exception of `work` is thrown again here.
    void Run(const std::function<void()>& work) {
        std::atomic<int> percent{0};
        SetFactorProgress([&percent](double share) { percent = static_cast<int>(share * 100); });
        std::exception_ptr failure;
        std::thread worker([&] {
            try {
                if (startHook)
                    startHook();
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            Post({});
        });
        // However the window thread leaves, it first takes what the worker
        // still hands over, so that the worker can end.
        struct TJoin {
            TCalculationRun& run;
            std::thread& worker;
            ~TJoin() {
                run.WaitUntilDone();
                worker.join();
                SetFactorProgress(nullptr);
            }
        } join{*this, worker};

        if (!WaitUntilDone(std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(progressDelay))) {
            TCalculationDialog dialog(parent_);
            QTimer tick;
            connect(&tick, &QTimer::timeout, &dialog, [&] { dialog.setValue(percent); });
            tick.start(50);
            dialog.show();
            QEventLoop loop;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                loop_ = &loop;
            }
            // What the worker handed over before the loop ran is taken first.
            QMetaObject::invokeMethod(
                this, [this] { Drain(); }, Qt::QueuedConnection);
            loop.exec();
            std::lock_guard<std::mutex> lock(mutex_);
            loop_ = nullptr;
        }
        // An event loop left early (the application quitting) leaves the
        // worker running: wait for it as before the dialog.
        WaitUntilDone();
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    // A call for the window thread; an empty one says the worker is done.
    void Post(std::function<void()> call) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (call)
                calls_.push_back(std::move(call));
            else
                done_ = true;
            if (loop_ != nullptr)
                QMetaObject::invokeMethod(
                    this, [this] { Drain(); }, Qt::QueuedConnection);
        }
        wake_.notify_all();
    }

    // Runs the calls waiting; true when the worker is done.
    bool Drain() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!calls_.empty()) {
            std::function<void()> call = std::move(calls_.front());
            calls_.pop_front();
            lock.unlock();
            call();
            lock.lock();
        }
        if (done_ && loop_ != nullptr)
            loop_->quit();
        return done_;
    }

    // Waits without the event loop, running the worker's calls; true when the
    // worker was done before the deadline.
    bool WaitUntilDone(std::chrono::steady_clock::time_point deadline) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                if (!wake_.wait_until(lock, deadline, [this] { return done_ || !calls_.empty(); }))
                    return false;
            }
            if (Drain())
                return true;
        }
    }

    void WaitUntilDone() {
        while (!WaitUntilDone(std::chrono::steady_clock::now() + std::chrono::hours(1))) {
        }
    }

    QWidget* parent_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> calls_;
    bool done_ = false;
    QEventLoop* loop_ = nullptr;
};

// The core's messages from the worker, shown by the window thread's messages.
class TMessagesOnWindowThread final : public TMessages {
public:
    TMessagesOnWindowThread(TMessages& shown, TCalculationRun& run) : shown_(shown), run_(run) {}
    void Info(const std::string& text) override {
        run_.OnWindowThread([&] { shown_.Info(text); });
    }
    bool YesNo(const std::string& text) override {
        bool yes = false;
        run_.OnWindowThread([&] { yes = shown_.YesNo(text); });
        return yes;
    }
    void Error(const std::string& text) override {
        run_.OnWindowThread([&] { shown_.Error(text); });
    }

private:
    TMessages& shown_;
    TCalculationRun& run_;
};

} // namespace

void SetCalculateProgressDelay(int milliseconds) {
    progressDelay = milliseconds;
}

void SetCalculationStartHook(std::function<void()> hook) {
    startHook = std::move(hook);
}

void TFormKavelorn::CalculateClick() {
    bool done = false;
    {
        // While the model is calculated a paint leaves the window's buffer as
        // it is: the picture is made again once the results stand.
        const bool painting = painting_;
        painting_ = true;
        TMessages& shown = Messages();
        TCalculationRun run(this);
        TMessagesOnWindowThread messages(shown, run);
        SetMessages(&messages);
        struct TRestore {
            bool& flag;
            bool value;
            TMessages& shown;
            ~TRestore() {
                flag = value;
                SetMessages(&shown);
            }
        } restore{painting_, painting, shown};
        // The internal-force window's divisions; its member list starts afresh.
        const int divisions = FormNTM().Divisions();
        run.Run([&] {
            done = Calculate(
                       Structure(), Library(), [&run] { run.OnWindowThread([] { Beep(); }); },
                       nullptr, divisions) == TCalculation::Done;
        });
    }
    if (done && Structure().IsFrame)
        FormNTM().FillMemberList();
    FormPaint();
}
