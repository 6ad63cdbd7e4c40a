// The detailed design window: the justification of one member as the check
// writes it, a trial with another section, keeping it, and printing.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>

#include "CommandFixture.h"
#include "PrintTestSupport.h"
#include "model/NumberText.h"
#include "platform/Ansi.h"
#include "results/CheckFixture.h"
#include "results/MemberCheck.h"
#include "results/SectionClass.h"
#include "ui/resultwindows/EuroCode.h"

namespace {

TProfiel Ipe(const char* name, double ax, double it, double iz, double iy, double wy, double wz,
             double wply, double h, double b, double tw, double tf, double r, double mass) {
    TProfiel s;
    s.Name = name;
    s.Ax = ax;
    s.It = it;
    s.Iy = iz;
    s.Ix = iy;
    s.Ex = h / 2;
    s.Ey = b / 2;
    s.Et = tf;
    s.M = mass;
    s.Wx = wy;
    s.Wy = wz;
    // Sx is half the plastic modulus: 628 / 2 = 314 for IPE 300.
    s.Sx = wply / 2;
    s.H = h;
    s.B = b;
    s.Tw = tw;
    s.Tf = tf;
    s.R = r;
    s.Shape = "I";
    s.Fabric = "R";
    checktest::Derive(s);
    return s;
}

class EuroCodeTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        TLibrary& lib = Library();
        lib.Reset();
        lib.UnitSystem = 1;
        // Method 2 is Eurocode 3, the index it has in the list of the window.
        lib.DesignMethod = 2;
        // Table values of three IPE sections.
        lib.Sections.Add(
            Ipe("IPE 100", 10.3, 1.2, 15.9, 171, 34.2, 5.79, 39.4, 100, 55, 4.1, 5.7, 7, 8.1));
        lib.Sections.Add(
            Ipe("IPE 200", 28.5, 6.98, 142, 1943, 194, 28.5, 221, 200, 100, 5.6, 8.5, 12, 22.4));
        lib.Sections.Add(
            Ipe("IPE 300", 53.8, 20.1, 603.8, 8356, 557, 80.5, 628, 300, 150, 7.1, 10.7, 15, 42.2));
        lib.Materials.Add(checktest::Steel(235, "S235"));
        lib.Saved = true;
        Beam(Structure());
        // The window is only hidden between tests and keeps its fields, so the member number is
        // set back to 1 here.
        form().EditStaafnr->setText("1");
    }
    void TearDown() override {
        form().hide();
        CommandTest::TearDown();
    }

    static TFormEuroCode& form() { return FormEuroCode(); }

    // Plane frame beam of 6 m on a pin and a roller, two members of 3 m, 10 kN
    // down at mid-span: M = P L / 4 = 15 kNm at the middle, shear 5 kN, N = 0.
    static void Beam(TStructuur& s) {
        s.Clear();
        s.Is3D = false;
        s.IsFrame = true;
        s.FileName = "beam.kvl";
        const int j1 = AddJoint(s, 0, 0);
        const int j2 = AddJoint(s, 3, 0);
        const int j3 = AddJoint(s, 6, 0);
        AddMember(s, j1, j2, "IPE 300");
        AddMember(s, j2, j3, "IPE 300");
        for (TStaaf& m : s.Members)
            m.MaterialName = "S235";
        // The letters stand for the directions in order: RR holds x and y, while a blank before
        // the R leaves x free and holds y only. The pin must stay the first support added, since a
        // later test removes it by index 0.
        AddSupport(s, j1, "RR");
        AddSupport(s, j3, " R");
        TKnoopBelast l;
        l.Joint = j2;
        l.LoadCase = 1;
        l.Fy = -10;
        s.JointLoads.Add(l);
        // Load case 1 counts once, which gives the moment 10 x 6 / 4 = 15 kNm that the tests
        // expect.
        s.CaseFactors[1] = 1;
        s.Saved = true;
    }

    // The justification of member n with a library section, written by the
    // check itself on a copy of the member.
    static std::vector<std::string> Justification(int n, const char* sectionName, bool& ok) {
        // Classifying and checking work on this copy, so asking for the expected lines leaves the
        // model as it was. The section and the material must be in the library, because the
        // results of Find are used without a test.
        TStaaf m = Structure().Members.Member(n);
        const TProfiel& sec = *Library().Sections.Find(sectionName);
        const TMateriaal& mat = *Library().Materials.Find("S235");
        // The classification comes first, on the same copy that the check then takes.
        ClassifySection(m, sec, mat, Library());
        TReportLines lines;
        ok = CheckMember(m, sec, mat, Structure(), Library().UnitSystem, &lines);
        return lines;
    }

    // Opens the window through the menu command, as a user does, which also calculates the
    // structure. Units and other settings that a test needs at opening must be set before this
    // call.
    void Open() {
        ASSERT_TRUE(window->Run("Eurocode3Click"));
        ASSERT_TRUE(form().isVisible());
    }

    static std::string Text(const QLineEdit* e) { return ToAnsi(e->text()); }
    static std::string Text(const QLabel* l) { return ToAnsi(l->text()); }
    static void Choose(QComboBox* combo, const char* item) {
        // findText gives -1 for an item that is not in the list. Choosing an item does not check
        // the member yet: that takes the Calculate button or leaving the box.
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << item;
        combo->setCurrentIndex(i);
    }
};

TEST_F(EuroCodeTest, OpensAfterCalculatingAndShowsTheJustificationOfTheFirstMember) {
    // Any value other than 509 will do, so that the change made by opening can be seen.
    HelpContextId = 10;
    Open();
    EXPECT_TRUE(Structure().Calculated);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(HelpContextId, 509);
    EXPECT_EQ(form().windowTitle().toStdString(), "Detailed Design");

    // Starts as the opposite of the expected result, so the check itself must have set it.
    bool ok = false;
    const std::vector<std::string> lines = Justification(1, "IPE 300", ok);
    ASSERT_TRUE(ok);
    // The first line is the window's own. The lines of the check follow it unchanged.
    std::vector<std::string> expected = {
        "Member: 1  Cross-section: IPE 300   Eurocode 3 : Section Class 1"};
    expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(form().MemoLines(), expected);

    EXPECT_EQ(Text(form().EditStaafnr), "1");
    EXPECT_EQ(Text(form().EditJ1), "1");
    EXPECT_EQ(Text(form().EditJ2), "2");
    EXPECT_EQ(Text(form().EditMateriaal), "S235");
    EXPECT_EQ(Text(form().EditScharnier), "0");
    EXPECT_EQ(Text(form().EditHoek), "0");
    // Numbers stand right-aligned in ten characters, so the leading blanks are part of the
    // expected text.
    EXPECT_EQ(Text(form().EditLengte), "      3.00");
    EXPECT_EQ(form().ComboProfiel->count(), 3);
    EXPECT_EQ(form().ComboProfiel->currentText().toStdString(), "IPE 300");
    EXPECT_EQ(form().ComboDesignMethod->currentText().toStdString(), "Eurocode 3");

    // Resistances by hand: N = 0 takes the compression step, 53.8 cm2 x 235 N/mm2
    // = 1264.3 kN with no buckling; the allowed deflection L/200 = 15 mm.
    EXPECT_EQ(Text(form().EditEuro[0]), "  1264.300");
    EXPECT_EQ(Text(form().EditEuro[6]), "    15.000");
    EXPECT_EQ(Text(form().EditEuro[7]), "    15.000");
    // The largest moment of member 1 is P L / 4 = 15 kNm, its shear P / 2 = 5 kN.
    EXPECT_NEAR(std::fabs(StrToRealOr0(Text(form().EditMax[5]))), 15.0, 1e-3);
    EXPECT_NEAR(std::fabs(StrToRealOr0(Text(form().EditMax[1]))), 5.0, 1e-3);
    EXPECT_EQ(Text(form().EditMax[0]).size(), 10u);
    // A passing member: the proposal stands only in its field. IPE 100 cannot
    // carry 15 kNm (2 x 19.7 cm3 x 235 = 9.3 kNm); IPE 200 can.
    EXPECT_EQ(Text(form().EditprofielTB), "IPE 200");
    // rfind with position 0 only matches at the start of the line, so the text after this
    // beginning is free. The other tests compare beginnings in the same way.
    EXPECT_EQ(form().MemoLines().back().rfind("Global result: IPE 300 is acceptable", 0), 0u);

    const char* captions[] = {"[kN]", "[kNm]", "[mm]", "[m]"};
    const QLabel* labels[] = {form().LabelUnitsKracht, form().LabelUnitsMoment,
                              form().LabelUnitsVerpl, form().LabelUnitslengte};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Text(labels[i]), captions[i]);

    dialogs.Calls.clear();
    form().ButtonHelpClick();
    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"help"});
    EXPECT_EQ(dialogs.Calls[0].Context, 509);
}

TEST_F(EuroCodeTest, AnotherSectionIsCheckedWithoutChangingTheModelUntilItIsKept) {
    Open();
    // Set after opening, so that the flag looked at further down tells only what the trial did.
    Structure().Saved = true;
    Choose(form().ComboProfiel, "IPE 100");
    form().ButtonCalculateClick();

    bool ok = true;
    const std::vector<std::string> lines = Justification(1, "IPE 100", ok);
    ASSERT_FALSE(ok);
    std::vector<std::string> expected = {
        "Member: 1  Cross-section: IPE 100   Eurocode 3 : Section Class 1"};
    expected.insert(expected.end(), lines.begin(), lines.end());
    // For a member that fails, the proposal is also added as the last line of the memo. A passing
    // member has it only in its field.
    expected.push_back("Smallest acceptable cross-section: IPE 200");
    EXPECT_EQ(form().MemoLines(), expected);
    EXPECT_EQ(Text(form().EditprofielTB), "IPE 200");
    // 10.3 cm2 x 235 N/mm2 = 242.05 kN.
    EXPECT_EQ(Text(form().EditEuro[0]), "   242.050");
    // The trial has changed the window alone: the member still has its own section and the results
    // stay valid.
    EXPECT_EQ(Structure().Members.Member(1).SectionName.str(), "IPE 300");
    EXPECT_TRUE(Structure().Calculated);
    EXPECT_TRUE(Structure().Saved);

    // Keeping writes the section to the member shown and to no other. The results no longer belong
    // to the structure then, so it counts as neither calculated nor saved, while the memo stays as
    // it was.
    form().ButtonKeepSectionClick();
    EXPECT_EQ(Structure().Members.Member(1).SectionName.str(), "IPE 100");
    EXPECT_EQ(Structure().Members.Member(2).SectionName.str(), "IPE 300");
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_FALSE(Structure().Saved);
    EXPECT_EQ(form().MemoLines(), expected);
}

TEST_F(EuroCodeTest, DesignMethodNamesEndTheFirstLine) {
    Open();
    struct TCase {
        const char* Method;
        int Index;
        const char* First;
    } cases[] = {
        {"Plastic Design", 0, "Member: 2  Cross-section: IPE 300   Plastic Design"},
        {"Elastic Design", 1, "Member: 2  Cross-section: IPE 300   Elastic Design"},
        {"Eurocode 3", 2, "Member: 2  Cross-section: IPE 300   Eurocode 3 : Section Class 1"},
    };
    // Only the text is set, without leaving the field: the Calculate button reads the number
    // itself.
    form().EditStaafnr->setText("2");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Method);
        Choose(form().ComboDesignMethod, c.Method);
        form().ButtonCalculateClick();
        // Calculating also stores the chosen method in the library, as its index in the list. Only
        // Eurocode 3 adds a section class to the first line.
        EXPECT_EQ(Library().DesignMethod, c.Index);
        ASSERT_FALSE(form().MemoLines().empty());
        EXPECT_EQ(form().MemoLines().front(), c.First);
    }
}

TEST_F(EuroCodeTest, MemberNumbersOutsideTheStructure) {
    Open();
    dialogs.Calls.clear();
    form().EditStaafnr->setText("12");
    form().EditStaafnrExit();
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"This structure has only 2 members."});
    // After the message the last member takes the place of the number that is too high.
    EXPECT_EQ(Text(form().EditStaafnr), "2");

    dialogs.Calls.clear();
    form().EditStaafnr->setText("12");
    // Keeping tests the number as well, with the same message, before any section could change.
    form().ButtonKeepSectionClick();
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"This structure has only 2 members."});
    EXPECT_EQ(Structure().Members.Member(2).SectionName.str(), "IPE 300");

    // Not a number: the check takes member 1.
    dialogs.Calls.clear();
    form().EditStaafnr->setText("x");
    // Called directly, without the handler for leaving the field. Text that is no number is
    // replaced by 1 without a message, unlike a number that is too high.
    form().Calculate();
    EXPECT_TRUE(dialogs.Calls.empty());
    EXPECT_EQ(Text(form().EditStaafnr), "1");
    EXPECT_EQ(form().MemoLines().front().rfind("Member: 1  ", 0), 0u);

    // Member 0 does not exist either: the first one stands for it.
    form().EditStaafnr->setText("0");
    form().EditStaafnrExit();
    EXPECT_EQ(Text(form().EditStaafnr), "1");
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(EuroCodeTest, UpDownStepsThroughTheMembersAndStopsAtTheEnds) {
    Open();
    form().UpDown1Click(true);
    EXPECT_EQ(Text(form().EditStaafnr), "2");
    EXPECT_EQ(Text(form().EditJ1), "2");
    EXPECT_EQ(form().MemoLines().front().rfind("Member: 2  ", 0), 0u);
    // Member 2 is the last, so this step changes nothing. Of the two steps down that follow, the
    // first reaches member 1 and the second stays there.
    form().UpDown1Click(true);
    EXPECT_EQ(Text(form().EditStaafnr), "2");
    form().UpDown1Click(false);
    form().UpDown1Click(false);
    EXPECT_EQ(Text(form().EditStaafnr), "1");
    EXPECT_EQ(Text(form().EditJ1), "1");
}

TEST_F(EuroCodeTest, PrintWritesBannerFileNameAndTheMemoEveryTime) {
    // The test counts on the print dialog asking for a file, which it expects only where no
    // printer is installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    Open();
    const std::vector<std::string> memo = form().MemoLines();
    ASSERT_GT(memo.size(), 5u);
    for (const char* name : {"design1.pdf", "design2.pdf"}) {
        SCOPED_TRACE(name);
        dialogs.Calls.clear();
        // The answer must be waiting before the button is clicked, because the dialog takes it
        // during the click.
        dialogs.PrintFiles.push_back(Absolute(name));
        form().ButtonPrintClick();
        // No printer is chosen: the dialog asks where to, also the second time.
        EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"print"});
        EXPECT_GE(PdfPages(Absolute(name)), 1);
        std::optional<std::string> text;
        ReadPdfText(Absolute(name), text);
        // When no text could be read from the file, the number of pages is all that is checked.
        if (!text)
            continue;
        EXPECT_EQ(text->rfind("Kavelorn for Windows v2.04", 0), 0u);
        EXPECT_NE(text->find("beam.kvl"), std::string::npos);
        EXPECT_NE(Squeezed(*text).find(Squeezed(memo.front())), std::string::npos);
    }
    // The calls are cleared in each round, so this is the second dialog: it came up with the file
    // name given to the first one.
    EXPECT_EQ(dialogs.Calls[0].Text, Absolute("design1.pdf"));
}

TEST_F(EuroCodeTest, ImperialUnitsInCaptionsFieldsAndLines) {
    // Set before opening, because the captions and the fields are filled at that moment. SetUp
    // puts the metric units back for the next test.
    Library().UnitSystem = 3;
    Open();
    const char* captions[] = {"[Kip]", "[Kip-ft]", "[in]", "[ft]"};
    const QLabel* labels[] = {form().LabelUnitsKracht, form().LabelUnitsMoment,
                              form().LabelUnitsVerpl, form().LabelUnitslengte};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Text(labels[i]), captions[i]);
    // 3 m = 9.843 ft; L/200 = 15 mm = 0.591 in; 1264.3 kN = 284.226 kip;
    // 15 kNm = 15 / 4.44822 / 0.3048 = 11.063 kip-ft.
    EXPECT_EQ(Text(form().EditLengte), "      9.84");
    EXPECT_EQ(Text(form().EditEuro[6]), "     0.591");
    EXPECT_EQ(Text(form().EditEuro[0]), "   284.226");
    EXPECT_NEAR(std::fabs(StrToRealOr0(Text(form().EditMax[5]))), 11.063, 1e-3);
    bool ok = false;
    const std::vector<std::string> lines = Justification(1, "IPE 300", ok);
    const std::vector<std::string> memo = form().MemoLines();
    // The memo has one line more than the check, its own first line, so the comparison starts at
    // the second. The expected lines are written in the same units, since the helper passes on the
    // unit system of the library.
    ASSERT_EQ(memo.size(), lines.size() + 1);
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), memo.begin() + 1));
}

TEST_F(EuroCodeTest, OkKeepsTheMethodRedrawsAndHides) {
    Open();
    Structure().Saved = true;
    Choose(form().ComboDesignMethod, "Elastic Design");
    // No calculation is asked for between the choice and OK, so OK itself stores the method. It is
    // kept in the library, yet the structure counts as changed too.
    form().ButtonOKClick();
    EXPECT_EQ(Library().DesignMethod, 1);
    EXPECT_FALSE(Structure().Saved);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(EuroCodeTest, NothingOpensWhenTheCalculationFails) {
    // Without the pin the beam slides away.
    Structure().Supports.Delete(0);
    // The command itself still reports that it ran. The helper Open cannot be used here, because
    // it demands a visible window.
    ASSERT_TRUE(window->Run("Eurocode3Click"));
    EXPECT_EQ(HelpContextId, 509);
    EXPECT_FALSE(Structure().Calculated);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(EuroCodeTest, MissingMaterialIsNamedInsteadOfChecked) {
    Open();
    // Removed only after opening, since the calculation and the first check had to succeed with
    // it.
    Library().Materials.Clear();
    dialogs.Calls.clear();
    form().ButtonCalculateClick();
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"Material not found: S235"});
    // The justification shown before is cleared, so no old result stands beside the message.
    EXPECT_TRUE(form().MemoLines().empty());
}

TEST_F(EuroCodeTest, MissingSectionOfTheMemberIsNamed) {
    Open();
    // The name is changed in the model, behind the window's back, to a section the library does
    // not have. Showing the member looks up its own section and not the one chosen in the box.
    Structure().Members.Member(2).SectionName = "HEB 300";
    dialogs.Calls.clear();
    form().showstaaf(2);
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"Section not found: HEB 300"});
    EXPECT_TRUE(form().MemoLines().empty());
}

TEST_F(EuroCodeTest, LeavingTheFieldsChecksAgain) {
    Open();
    // A field gets the focus only in the active window, and events must be processed for the
    // change to arrive. Where a platform gives no focus, the test is skipped, because leaving a
    // field could not be noticed.
    form().activateWindow();
    QApplication::processEvents();
    form().EditStaafnr->setFocus();
    QApplication::processEvents();
    if (!form().EditStaafnr->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    // Leaving the number field shows the member typed in it.
    form().EditStaafnr->setText("2");
    form().ComboProfiel->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Text(form().EditJ1), "2");
    EXPECT_EQ(form().MemoLines().front().rfind("Member: 2  Cross-section: IPE 300", 0), 0u);
    // Leaving the section box checks with the section chosen in it.
    Choose(form().ComboProfiel, "IPE 200");
    form().ComboDesignMethod->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form().MemoLines().front().rfind("Member: 2  Cross-section: IPE 200", 0), 0u);
    // Leaving the box is a trial like the Calculate button: the member keeps its section.
    EXPECT_EQ(Structure().Members.Member(2).SectionName.str(), "IPE 300");
}

} // namespace
