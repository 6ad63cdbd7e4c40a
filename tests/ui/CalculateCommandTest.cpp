// The Calculate command from the main window: its refusals, the one beep,
// the flags and the repaint that keeps the view.
#include "CommandFixture.h"
#include "drawing/grafisch.h"
#include "ui/main/CalculateProgress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using CalculateCommand = CommandTest;

// Holds the calculation on its thread until released, at most a few seconds.
class THold {
public:
    void Wait() {
        for (int i = 0; i < 500 && !released_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    void Release() { released_ = true; }

private:
    std::atomic<bool> released_{false};
};

TEST_F(CalculateCommand, OneJointIsRefusedWithoutBeep) {
    TStructuur& s = Structure();
    s.Clear();
    AddJoint(s, 0, 0);
    s.Displacements = {1, 2};
    s.Calculated = true;
    ASSERT_TRUE(window->Run("CalculateClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"info"});
    EXPECT_EQ(dialogs.Calls[0].Text, "First enter Joint and Member data.");
    EXPECT_FALSE(s.Calculated);
    EXPECT_TRUE(s.Displacements.empty());
}

TEST_F(CalculateCommand, MissingSectionIsNamedAndNothingIsSolved) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Members.Member(2).SectionName = "HEA 100";
    s.Saved = true;
    ASSERT_TRUE(window->Run("CalculateClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"info"});
    EXPECT_NE(dialogs.Calls[0].Text.find("HEA 100"), std::string::npos) << dialogs.Calls[0].Text;
    EXPECT_EQ(Beeps(), 0);
    EXPECT_FALSE(s.Calculated);
    EXPECT_TRUE(s.Saved);
    EXPECT_TRUE(s.Displacements.empty());
    for (const TStaaf& m : s.Members)
        EXPECT_EQ(m.EndForces[0], 0.0);
}

TEST_F(CalculateCommand, UnstableStructureIsToldWithOneBeepAndKeepsTheSavedFlag) {
    TStructuur& s = Structure();
    Triangle(s);
    // Without the pin the triangle can slide sideways.
    s.Supports.Delete(0);
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        dialogs.Calls.clear();
        s.Saved = saved;
        ASSERT_TRUE(window->Run("CalculateClick"));
        EXPECT_EQ(Beeps(), 1);
        ASSERT_GE(dialogs.Calls.size(), 2u);
        EXPECT_EQ(dialogs.Calls.back().Kind, "beep");
        EXPECT_FALSE(s.Calculated);
        EXPECT_EQ(s.Saved, saved);
    }
}

TEST_F(CalculateCommand, StableStructureGetsResultsOneBeepAndARepaintInTheSameView) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Saved = true;
    s.StressMode = true;
    s.View.ShowDisplacements = true;
    s.View.DisplacementFactor = 1e4;
    window->RedrawClick();
    // A view of the user's own, which the calculation must not reset.
    s.View.AngleH = 35;
    s.View.AngleV = 5;
    DrawState().ZoomFactor = 1.5;
    DrawState().Pan = {12, -7};
    SelectedJoint1 = 3;
    window->FormPaint();
    const QImage before = window->BackBuffer().copy();

    ASSERT_TRUE(window->Run("CalculateClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"beep"});
    EXPECT_TRUE(s.Calculated);
    EXPECT_FALSE(s.Saved);
    EXPECT_FALSE(s.StressMode);
    // Axial forces by joint equilibrium, and the elongation of bar 2-3, N L / EA.
    EXPECT_TRUE(Near(12.5, s.Members.Member(3).EndForces[6], 1e-9));
    EXPECT_TRUE(Near(-27.5, s.Members.Member(2).EndForces[6], 1e-9));
    EXPECT_TRUE(Near(0, s.Members.Member(1).EndForces[6], 0, 1e-9));
    const std::size_t y3 = static_cast<std::size_t>((s.Joints.SeqOf(3) - 1) * s.DofPerJoint + 1);
    EXPECT_TRUE(Near(-82.5 / FixtureEA, s.Displacements.at(y3), 1e-9));
    // The evaluation along the members ran before the check: the maxima are there.
    EXPECT_TRUE(Near(27.5, std::fabs(s.Members.Member(2).MaxRecord.N), 1e-9));
    // 100 kg/m on 4 + 3 + 5 m of members.
    EXPECT_TRUE(Near(1200, s.TotalWeight, 1e-9));

    EXPECT_EQ(s.View.AngleH, 35);
    EXPECT_EQ(s.View.AngleV, 5);
    EXPECT_EQ(DrawState().ZoomFactor, 1.5);
    EXPECT_EQ(DrawState().Pan.X, 12);
    EXPECT_EQ(DrawState().Pan.Y, -7);
    EXPECT_EQ(SelectedJoint1, 3);
    // The deformed shape is drawn at once.
    EXPECT_NE(window->BackBuffer(), before);
}

TEST_F(CalculateCommand, TheTwoSwitchesChooseTheSolver) {
    const struct {
        bool Is3D, IsFrame;
        int32_t Dof;
    } cases[] = {
        {false, false, 2},
        {false, true, 3},
        {true, false, 3},
        {true, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Is3D) + std::to_string(c.IsFrame));
        TStructuur& s = Structure();
        Triangle(s);
        s.Is3D = c.Is3D;
        s.IsFrame = c.IsFrame;
        // In space the triangle is held out of its plane as well, and a space
        // frame against turning about its own plane's axes.
        s.Supports[0].Codes = {'R', 'R', 'R', 'R', 'R', ' '};
        s.Supports[1].Codes = {' ', 'R', 'R', ' ', ' ', ' '};
        AddSupport(s, 3, "  R");
        dialogs.Calls.clear();
        ASSERT_TRUE(window->Run("CalculateClick"));
        EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"beep"});
        ASSERT_TRUE(s.Calculated);
        EXPECT_EQ(s.DofPerJoint, c.Dof);
        // Equilibrium with the load (10, -20) at joint 3.
        double rx = 0, ry = 0;
        for (const TSteun& st : s.Supports) {
            rx += st.Reactions[0];
            ry += st.Reactions[1];
        }
        EXPECT_TRUE(Near(-10, rx, 1e-9));
        EXPECT_TRUE(Near(20, ry, 1e-9));
    }
}

} // namespace

// A calculation past the delay shows its progress in a modal dialog and lets
// the event loop run meanwhile; a short one does neither.
TEST_F(CalculateCommand, LongCalculationShowsProgressAndKeepsTheWindowsPainting) {
    struct Case {
        int delay;
        bool shown;
    } cases[] = {{0, true}, {60000, false}};
    TStructuur& s = Structure();
    Triangle(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        SetCalculateProgressDelay(c.delay);
        THold hold;
        SetCalculationStartHook([&hold, &c] {
            if (c.shown)
                hold.Wait();
        });
        bool ran = false, modal = false, calculatedThen = true;
        QTimer::singleShot(0, [&] {
            hold.Release();
            ran = true;
            modal = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) != nullptr;
            calculatedThen = Structure().Calculated;
        });
        ASSERT_TRUE(window->Run("CalculateClick"));
        SetCalculationStartHook(nullptr);
        SetCalculateProgressDelay(500);
        EXPECT_EQ(ran, c.shown);
        EXPECT_EQ(modal, c.shown);
        if (c.shown) {
            EXPECT_FALSE(calculatedThen); // the timer ran in the middle of it
        }
        EXPECT_TRUE(s.Calculated);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        QCoreApplication::processEvents();
    }
}

// While the model is calculated the progress dialog stays: Escape and a close
// leave it open, and a key meant for the main window reaches no command.
TEST_F(CalculateCommand, DuringACalculationNothingClosesTheProgressAndNoInputReachesTheModel) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Members.UpdateGeometry(s.Joints, s.Is3D, Library().Sections);
    window->resize(800, 600);
    window->RedrawClick();
    ASSERT_EQ(SelectedJoint1, 0);
    SetCalculateProgressDelay(0);
    THold hold;
    SetCalculationStartHook([&hold] { hold.Wait(); });
    bool shown = false, afterEscape = false, afterClose = false, calculatedThen = true;
    int32_t selectedThen = -1;
    QTimer::singleShot(0, [&] {
        QWidget* progress = QApplication::activeModalWidget();
        shown = qobject_cast<QProgressDialog*>(progress) != nullptr;
        if (shown) {
            QTest::keyClick(progress->windowHandle(), Qt::Key_Escape);
            afterEscape = progress->isVisible();
            progress->close();
            afterClose = progress->isVisible();
        }
        // A click on joint 1's label would select it.
        const TFigurePoint joint = DrawState().Figure.Point(1);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          window->Surface()->mapTo(window.get(), QPoint(joint.X + 5, joint.Y - 5)));
        selectedThen = SelectedJoint1;
        // F3 would open a file over the structure being calculated.
        QTest::keyClick(window->windowHandle(), Qt::Key_F3);
        calculatedThen = Structure().Calculated;
        hold.Release();
    });
    ASSERT_TRUE(window->Run("CalculateClick"));
    SetCalculationStartHook(nullptr);
    SetCalculateProgressDelay(500);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(afterEscape);
    EXPECT_TRUE(afterClose);
    EXPECT_FALSE(calculatedThen);
    EXPECT_EQ(selectedThen, 0);
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_TRUE(dialogs.Texts("open").empty());
    EXPECT_TRUE(s.Calculated);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A message of the solver is shown on the window thread, and a failure raised
// in the calculation is told there and leaves the structure uncalculated.
TEST_F(CalculateCommand, MessagesAndFailuresOfTheCalculationReachTheWindowThread) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Supports.Clear(); // a mechanism: the solver says so
    SetCalculateProgressDelay(0);
    ASSERT_TRUE(window->Run("CalculateClick"));
    EXPECT_EQ(dialogs.Texts("info").size(), 1u);
    EXPECT_FALSE(s.Calculated);

    Triangle(s);
    dialogs.Calls.clear();
    SetCalculationStartHook([] { throw std::runtime_error("Range check error"); });
    ASSERT_TRUE(window->Run("CalculateClick"));
    SetCalculationStartHook(nullptr);
    SetCalculateProgressDelay(500);
    EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{"Range check error"});
    EXPECT_FALSE(s.Calculated);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
