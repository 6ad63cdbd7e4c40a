// A main window on the program's structure and library, with every dialog
// answered by the test and the core's messages in the same record.
#pragma once

#include <QColor>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "UiTestSupport.h"
#include "model/Kern.h"
#include "platform/QtMessages.h"
#include "support/TestSupport.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

// EA of the fixture's section: 10 cm2 x 21000 kN/cm2, in kN.
constexpr double FixtureEA = 210000;

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        SetMessages(&messages);
        window = std::make_unique<TFormKavelorn>();
        window->show();
        // The start's message about the missing default library is not the test's.
        dialogs.Calls.clear();
        UseLibrary();
    }
    void TearDown() override {
        window.reset();
        SetMessages(nullptr);
    }

    // One section "S" and one material "M".
    static void UseLibrary() {
        TLibrary& lib = Library();
        lib.Reset();
        TProfiel p;
        p.Name = "S";
        p.Shape = "I";
        p.Fabric = "R";
        p.Ax = 10;
        p.Ix = 1000;
        p.Iy = 500;
        p.It = 100;
        p.Wx = 100;
        p.Wy = 50;
        p.Sx = 110;
        p.M = 100;
        p.H = 200;
        p.B = 100;
        p.Tw = 6;
        p.Tf = 9;
        p.R = 10;
        p.CalcDerived();
        lib.Sections.Add(p);
        TMateriaal m;
        m.Name = "M";
        m.E = 21000;
        m.G = 8100;
        m.Re = 235;
        m.Alpha = 12;
        lib.Materials.Add(m);
        lib.Saved = true;
    }

    static int AddJoint(TStructuur& s, double x, double y) {
        const int n = s.Joints.Count() + 1;
        s.Joints.Add(TKnoop{n, 0, x, y, 0});
        return n;
    }
    static int AddMember(TStructuur& s, int a, int b, const char* section = "S") {
        TStaaf m;
        m.Number = s.Members.Count() + 1;
        m.Joint1 = a;
        m.Joint2 = b;
        m.SectionName = section;
        m.MaterialName = "M";
        m.Hinge = '0';
        m.CreateParts();
        s.Members.Add(m);
        return m.Number;
    }
    static void AddSupport(TStructuur& s, int joint, const char* codes) {
        TSteun st;
        st.Joint = joint;
        for (std::size_t k = 0; codes[k] != '\0' && k < 6; ++k)
            st.Codes[k] = codes[k];
        s.Supports.Add(st);
    }

    // Right triangle 4 x 3 m, plane truss: pin at joint 1, roller at joint 2,
    // (10, -20) kN at joint 3. Joint equilibrium by hand: N13 = +12.5 kN,
    // N23 = -27.5 kN, N12 = 0.
    static void Triangle(TStructuur& s, double dx = 0) {
        s.Clear();
        s.Is3D = false;
        s.IsFrame = false;
        const int j1 = AddJoint(s, dx + 0, 0);
        const int j2 = AddJoint(s, dx + 4, 0);
        const int j3 = AddJoint(s, dx + 4, 3);
        AddMember(s, j1, j2);
        AddMember(s, j2, j3);
        AddMember(s, j1, j3);
        AddSupport(s, j1, "RR");
        AddSupport(s, j2, " R");
        TKnoopBelast l;
        l.Joint = j3;
        l.LoadCase = 1;
        l.Fx = 10;
        l.Fy = -20;
        s.JointLoads.Add(l);
    }

    // Writes a structure file of the triangle without touching the program's structure.
    std::string WriteTriangle(const std::string& name, double dx = 0) {
        TStructuur s;
        Triangle(s, dx);
        TLibrary lib = Library();
        EXPECT_TRUE(s.SaveToFile(name, lib));
        return Absolute(name);
    }

    std::string Absolute(const std::string& name) const { return (folder.Path() / name).string(); }

    static std::string Bytes(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Opens a file through the Open command.
    void Open(const std::string& name) {
        dialogs.FileAnswers.push_back(name);
        ASSERT_TRUE(window->Run("OpenClick"));
    }

    std::string Caption() const { return window->windowTitle().toStdString(); }

    // Until the window is the application's active window and takes the keys
    // (isActiveWindow is also true for a window sharing another's activation).
    static bool WaitUntilActive(const QWidget& w) {
        return QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; });
    }
    // Shows a window by `show` from the active main window, as the user does:
    // the offscreen platform would not activate again a window that was
    // hidden while it was active.
    template <class F> bool ShowFromMain(const QWidget& w, F show) {
        window->activateWindow();
        if (!WaitUntilActive(*window))
            return false;
        show();
        return WaitUntilActive(w);
    }
    int Beeps() const {
        int n = 0;
        for (const auto& c : dialogs.Calls)
            n += c.Kind == "beep";
        return n;
    }
    // Pixels of the back buffer that are not the window colour.
    int DrawnPixels() const {
        const QImage& b = window->BackBuffer();
        const QColor ground(240, 251, 255);
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixelColor(x, y) != ground;
        return n;
    }

    TScratchFolder folder;
    TRecordingDialogs dialogs;
    TQtMessages messages;
    std::unique_ptr<TFormKavelorn> window;
};
