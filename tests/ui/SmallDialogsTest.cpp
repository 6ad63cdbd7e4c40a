// The load cases, units, temperature and header dialogs: filled from the model
// when shown, written back on OK, nothing changed on Cancel.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "DialogFixture.h"
#include "ui/tables/Knoopgeg.h"

namespace {

using LoadCasesDialog = DialogTest;
using UnitsDialog = DialogTest;
using TemperatureDialog = DialogTest;
using HeaderDialog = DialogTest;

// toStdString gives UTF-8, so the expected literals compare byte for byte with what the field
// shows, leading blanks included.
std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The widget that Tab moves the focus to.
QWidget* NextTabStop(QWidget* w) {
    // The focus chain is a ring through widgets of any focus policy, so the loop steps at least
    // once and skips those that Tab does not stop at. The masked value is compared with the flag
    // because a policy such as StrongFocus holds other bits as well. The window needs at least one
    // tab stop, or the loop would not end.
    do
        w = w->nextInFocusChain();
    while ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus);
    return w;
}

// Cases count from 1 in the model and from 0 in the field arrays: CaseNames[2] is shown in
// Loadname[1], CaseFactors[9] in Loadfactor[8].
TEST_F(LoadCasesDialog, ShowFillsNamesAndFactorsInTenColumns) {
    TStructuur& s = Structure();
    s.CaseNames[2] = "Wind";
    s.CaseFactors[2] = 1.35;
    s.CaseFactors[9] = -12.5;
    window->Run("LoadCombinationsClick");
    TFormLoadCases& f = FormLoadCases();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Load Case Combinations");
    EXPECT_EQ(HelpContextId, 2095);
    EXPECT_EQ(Text(f.Loadname[0]), "LoadCase 1");
    EXPECT_EQ(Text(f.Loadname[1]), "Wind");
    // The default factor 1 is 1.000 after five blanks.
    EXPECT_EQ(Text(f.Loadfactor[0]), "     1.000");
    EXPECT_EQ(Text(f.Loadfactor[1]), "     1.350");
    // Three decimals, padded on the left to ten characters: -12.500 takes seven and gets three
    // blanks, 1.350 takes five and gets five.
    EXPECT_EQ(Text(f.Loadfactor[8]), "   -12.500");
    EXPECT_EQ(f.focusWidget(), f.Loadname[0]);
    // Name 1, factor 1, name 2, factor 2, ...
    QWidget* w = f.Loadname[0];
    for (std::size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(w, f.Loadname[k]);
        w = NextTabStop(w);
        EXPECT_EQ(w, f.Loadfactor[k]);
        w = NextTabStop(w);
    }
    // The buttons are no tab stops: after factor 9 comes name 1 again.
    EXPECT_EQ(w, f.Loadname[0]);
    // Just the Tab bit is ruled out; the buttons may still take the focus by a click.
    for (const char* name : {"ButtonOK", "ButtonCancel", "ButtonHelp"})
        EXPECT_NE(f.findChild<QPushButton*>(name)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST_F(LoadCasesDialog, OkStoresNamesCutTo20AndFactorsAndRedraws) {
    TStructuur& s = Structure();
    Triangle(s);
    // Both flags start true, so that the checks below see OK drop them.
    s.Calculated = true;
    s.Saved = true;
    // Set before the dialog is shown, so this name goes into Loadname[1] and back through OK
    // without being typed.
    s.CaseNames[2] = "Snow";
    TFormLoadCases& f = FormLoadCases();
    ShowWindow(f);
    f.Loadname[0]->setText("Permanent load of roof"); // 22 characters
    // 25 letters, of which the first 20, up to "t", are kept.
    f.Loadname[3]->setText("abcdefghijklmnopqrstuvwxy");
    f.Loadfactor[0]->setText("1.35");
    f.Loadfactor[1]->setText("");    // cleared: the case takes no part
    f.Loadfactor[2]->setText("   "); // blanks only: the same
    // The exponent form counts as a number too and gives 0.1 for case 5.
    f.Loadfactor[4]->setText("1e-1");
    // Called right before the press, so that ViewWasReset judges what OK did to the view.
    UserView();
    Press(f, "ButtonOK");

    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.CaseNames[1].str(), "Permanent load of ro");
    EXPECT_EQ(s.CaseNames[4].str(), "abcdefghijklmnopqrst");
    EXPECT_EQ(s.CaseNames[2].str(), "Snow");
    EXPECT_EQ(s.CaseFactors[1], 1.35);
    EXPECT_EQ(s.CaseFactors[2], 0.0);
    EXPECT_EQ(s.CaseFactors[3], 0.0);
    // The field of case 4 was not touched: its default 1 survives the way through the text "1.000"
    // and back.
    EXPECT_EQ(s.CaseFactors[4], 1.0);
    EXPECT_EQ(s.CaseFactors[5], 0.1);
    EXPECT_FALSE(s.Calculated);
    EXPECT_FALSE(s.Saved);
    EXPECT_TRUE(ViewWasReset());
    // Empty factors and names that are cut short are taken without a message.
    EXPECT_TRUE(dialogs.Calls.empty());

    // Shown again, the dialog shows what was stored.
    ShowWindow(f);
    EXPECT_EQ(Text(f.Loadname[3]), "abcdefghijklmnopqrst");
    // A cleared factor is stored as 0, so it comes back as a written zero and not as an empty
    // field.
    EXPECT_EQ(Text(f.Loadfactor[1]), "     0.000");
}

// Typed and confirmed as the user does: a factor that is no number (a decimal
// comma too) is refused with the case it belongs to, the dialog stays open
// with the focus on it, and no case changes, names included.
TEST_F(LoadCasesDialog, AFactorThatIsNoNumberIsRefusedAndKeepsTheDialogOpen) {
    TStructuur& s = Structure();
    // Case 6 belongs to Loadfactor[5]. The 0.9 differs from the default 1 and from the 1.6 typed
    // later, so a reset and a store can both be told from an unchanged factor.
    s.CaseFactors[6] = 0.9;
    s.Saved = true;
    TFormLoadCases& f = FormLoadCases();
    for (const char* typed : {"1,6", "abc"}) {
        SCOPED_TRACE(typed);
        // The recorded calls pile up over the rounds; cleared here, the list holds just the
        // message of this text.
        dialogs.Calls.clear();
        // The test types with real key events and asks QApplication for the focus widget, which
        // needs an active window.
        ShowActive(f);
        f.Loadname[0]->setFocus();
        // keyClicks inserts at the cursor; with the old text selected, the typed text replaces it.
        f.Loadname[0]->selectAll();
        QTest::keyClicks(f.Loadname[0], "Wind");
        f.Loadfactor[5]->setFocus();
        f.Loadfactor[5]->selectAll();
        QTest::keyClicks(f.Loadfactor[5], typed);
        QTest::mouseClick(f.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialogs.Texts("info"),
                  std::vector<std::string>{"Factor of load case 6: A number is expected."});
        EXPECT_EQ(QApplication::focusWidget(), f.Loadfactor[5]);
        EXPECT_EQ(s.CaseFactors[6], 0.9);
        EXPECT_NE(s.CaseNames[1].str(), "Wind");
        EXPECT_TRUE(s.Saved);

        // Mended, OK takes everything.
        f.Loadfactor[5]->setText("1.6");
        QTest::mouseClick(f.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(s.CaseFactors[6], 1.6);
        // The name typed before the refusal still stands in its field, so this OK stores it
        // together with the mended factor.
        EXPECT_EQ(s.CaseNames[1].str().substr(0, 4), "Wind");
        // The next text needs the same start. The name has to be something other than "Wind", or
        // the check that a refused OK stores no name would fail in the second round.
        s.CaseFactors[6] = 0.9;
        s.CaseNames[1] = std::string("Dead");
        s.Saved = true;
    }
}

TEST_F(LoadCasesDialog, CancelChangesNothing) {
    TStructuur& s = Structure();
    // With both flags true beforehand, a store by Cancel would show in them.
    s.Calculated = true;
    s.Saved = true;
    TFormLoadCases& f = FormLoadCases();
    ShowWindow(f);
    f.Loadname[0]->setText("Other");
    f.Loadfactor[0]->setText("7");
    UserView();
    Press(f, "ButtonCancel");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.CaseNames[1].str(), "LoadCase 1");
    EXPECT_EQ(s.CaseFactors[1], 1.0);
    EXPECT_TRUE(s.Calculated);
    EXPECT_TRUE(s.Saved);
    EXPECT_TRUE(ViewWasKept());
    // Shown again, the fields come from the model, not from what was typed.
    ShowWindow(f);
    EXPECT_EQ(Text(f.Loadname[0]), "LoadCase 1");
}

TEST_F(LoadCasesDialog, FieldsAreNotRefilledWhileTheDialogStaysOpen) {
    TFormLoadCases& f = FormLoadCases();
    ShowWindow(f);
    f.Loadname[0]->setText("Typed");
    // The model changes behind the open dialog. If the command filled the fields again, the typed
    // text would give way to this name.
    Structure().CaseNames[1] = "Elsewhere";
    window->Run("LoadCombinationsClick");
    EXPECT_EQ(Text(f.Loadname[0]), "Typed");
}

TEST_F(LoadCasesDialog, AFactorOfZeroLeavesTheCaseOutOfTheNextCalculation) {
    TStructuur& s = Structure();
    Triangle(s);
    // The load is moved to case 3, whose factor stands in Loadfactor[2], so clearing that one
    // field must take it out of the result.
    s.JointLoads[0].LoadCase = 3;
    ASSERT_TRUE(window->Run("CalculateClick"));
    // Joint equilibrium: bar 1-3 carries 12.5 kN tension.
    ASSERT_TRUE(Near(12.5, s.Members.Member(3).EndForces[6], 1e-9));

    TFormLoadCases& f = FormLoadCases();
    ShowWindow(f);
    f.Loadfactor[2]->clear();
    Press(f, "ButtonOK");
    // OK marks the results as out of date and does not calculate by itself, hence the second run.
    ASSERT_FALSE(s.Calculated);
    ASSERT_TRUE(window->Run("CalculateClick"));
    // With case 3 left out nothing loads the truss, so the bar forces and the reactions vanish.
    for (const TStaaf& m : s.Members)
        EXPECT_TRUE(Near(0, m.EndForces[6], 0, 1e-12));
    for (const TSteun& st : s.Supports)
        EXPECT_TRUE(Near(0, st.Reactions[1], 0, 1e-12));
}

TEST_F(UnitsDialog, ShowSelectsTheLibrarysSystemAmongTheSixEntries) {
    // Unit systems count from 1 and the entries of the list from 0: system 3 is entry 2, the feet.
    Library().UnitSystem = 3;
    window->Run("UnitsClick");
    TFormUnits& f = FormUnits();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Units");
    EXPECT_EQ(HelpContextId, 214);
    // The entries are compared literally, the runs of blanks included.
    const char* const entries[] = {
        "meter [m]          -  kNewton [kN]  -  kNewtonmeter [kNm]",
        "millimeter [mm]  -  kNewton [kN]  -  kNewtonmeter [kNm]",
        "foot [ft]             -  Kpound [Kip]    -  Kpoundfoot [Kipft]",
        "inch [in]            -  Kpound [Kip]    -  Kpoundfoot [Kipft]",
        "meter [m]          -  kilogram [kg]    -  kilogrammeter [kgm]",
        "millimeter [m]     -  kilogram [kg]    -  kilogrammeter [kgm]",
    };
    ASSERT_EQ(f.ComboUnits->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.ComboUnits->itemText(i).toStdString(), entries[i]) << i;
    EXPECT_EQ(f.ComboUnits->currentIndex(), 2);
    EXPECT_EQ(f.focusWidget(), f.ComboUnits);
}

TEST_F(UnitsDialog, OkSetsTheSystemAndKeepsTheResults) {
    TStructuur& s = Structure();
    s.Calculated = true;
    s.Saved = true;
    // The library has a saved flag of its own. Although the unit system is kept in the library,
    // choosing another one marks the structure as unsaved and not the library.
    Library().Saved = true;
    TFormUnits& f = FormUnits();
    ShowWindow(f);
    UserView();
    f.ComboUnits->setCurrentIndex(3);
    Press(f, "ButtonOK");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Library().UnitSystem, 4);
    EXPECT_FALSE(s.Saved);
    // Other units change how values are shown and not the values themselves, so the results still
    // hold.
    EXPECT_TRUE(s.Calculated);
    EXPECT_TRUE(Library().Saved);
    // Nothing is redrawn.
    EXPECT_TRUE(ViewWasKept());
    EXPECT_EQ(SelectedJoint1, 2);
}

TEST_F(UnitsDialog, TheNextWindowOpenedShowsTheNewUnits) {
    TFormUnits& f = FormUnits();
    ShowWindow(f);
    f.ComboUnits->setCurrentIndex(3);
    Press(f, "ButtonOK");
    // The joints window is opened after the change and takes the units then: entry 3 is system 4,
    // whose length unit is the inch.
    ASSERT_TRUE(window->Run("JointsClick"));
    TFormKnoopgeg& joints = FormKnoopgeg();
    EXPECT_EQ(joints.LabelUnits->text().toStdString(), "[in]");
    joints.hide();
}

TEST_F(UnitsDialog, CancelKeepsTheSystem) {
    Library().UnitSystem = 2;
    Structure().Saved = true;
    TFormUnits& f = FormUnits();
    ShowWindow(f);
    // Entry 5 would become system 6 if Cancel stored it.
    f.ComboUnits->setCurrentIndex(5);
    Press(f, "ButtonCancel");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Library().UnitSystem, 2);
    EXPECT_TRUE(Structure().Saved);
}

TEST_F(TemperatureDialog, ShowWritesTheChangeWithTwoDecimalsWithoutBlanks) {
    const struct {
        // No padding here, unlike the load factors; the value is rounded to two decimals, so
        // -3.456 is shown as -3.46.
        double DeltaT;
        const char* Text;
    } cases[] = {{0, "0.00"}, {25, "25.00"}, {-3.456, "-3.46"}, {1234567.5, "1234567.50"}};
    TFormTemperatuur& f = FormTemperatuur();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Structure().DeltaT = c.DeltaT;
        window->Run("TemperatureClick");
        ASSERT_TRUE(f.isVisible());
        EXPECT_EQ(Text(f.EditTemperatuur), c.Text);
        EXPECT_EQ(f.focusWidget(), f.EditTemperatuur);
        // Hidden so that the next command shows the dialog anew and fills the field from the next
        // value.
        f.hide();
    }
    EXPECT_EQ(f.windowTitle().toStdString(), "Temperature");
    EXPECT_EQ(HelpContextId, 213);
}

TEST_F(TemperatureDialog, OkStoresTheChangeSetsTheMarkAndRedraws) {
    const struct {
        const char* Typed;
        double DeltaT;
        // The mark is on for a change other than zero, a negative one included. An empty field
        // counts as 0 and takes the mark off.
        bool Mark;
    } cases[] = {{"25", 25, true}, {"0", 0, false}, {"-12.5", -12.5, true}, {"", 0, false}};
    TStructuur& s = Structure();
    TFormTemperatuur& f = FormTemperatuur();
    // The mark is the check state of the menu item that opens the dialog.
    QAction* item = window->MenuItem("TemperatureClick");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // The 7 is none of the expected values, and the mark and both flags start opposite to what
        // OK must leave, so an OK that did nothing would fail each of these checks.
        s.DeltaT = 7;
        item->setChecked(!c.Mark);
        s.Calculated = true;
        s.Saved = true;
        ShowWindow(f);
        f.EditTemperatuur->setText(c.Typed);
        UserView();
        Press(f, "ButtonOK");
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(s.DeltaT, c.DeltaT);
        EXPECT_EQ(item->isChecked(), c.Mark);
        EXPECT_FALSE(s.Calculated);
        EXPECT_FALSE(s.Saved);
        EXPECT_TRUE(ViewWasReset());
    }
}

// A text that is no number is refused with its reason; the dialog stays open
// with the text selected, and the structure is as it was.
TEST_F(TemperatureDialog, TextThatIsNoNumberIsRefused) {
    TStructuur& s = Structure();
    // "1,5" and "12 K" begin with a number: the whole text has to be one, a valid start is not
    // enough.
    for (const char* typed : {"abc", "warm", "1,5", "12 K"}) {
        SCOPED_TRACE(typed);
        s.DeltaT = 15;
        s.Saved = true;
        s.Calculated = true;
        // Brings the menu mark in line with the 15 just set, so that the last check of the round
        // can see a refused OK leave it on.
        window->SetTemperatureMark();
        dialogs.Calls.clear();
        TFormTemperatuur& f = FormTemperatuur();
        ShowWindow(f);
        f.EditTemperatuur->setText(typed);
        Press(f, "ButtonOK");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{"A number is expected."});
        EXPECT_EQ(f.EditTemperatuur->selectedText(), f.EditTemperatuur->text());
        EXPECT_EQ(s.DeltaT, 15);
        EXPECT_TRUE(s.Saved);
        EXPECT_TRUE(s.Calculated);
        EXPECT_TRUE(window->MenuItem("TemperatureClick")->isChecked());
    }
    // A cleared field is no change of temperature.
    FormTemperatuur().EditTemperatuur->setText("");
    // The dialog is still open after the refused "12 K", so it is not shown again before this
    // press.
    Press(FormTemperatuur(), "ButtonOK");
    EXPECT_FALSE(FormTemperatuur().isVisible());
    EXPECT_EQ(s.DeltaT, 0);
}

TEST_F(TemperatureDialog, CancelChangesNothing) {
    TStructuur& s = Structure();
    s.DeltaT = 15;
    s.Calculated = true;
    s.Saved = true;
    TFormTemperatuur& f = FormTemperatuur();
    ShowWindow(f);
    f.EditTemperatuur->setText("0");
    // The button is named "Cancel" here, not "ButtonCancel" as in the load cases, units and header
    // dialogs.
    Press(f, "Cancel");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.DeltaT, 15);
    EXPECT_TRUE(s.Calculated);
    EXPECT_TRUE(s.Saved);
}

TEST_F(HeaderDialog, ShowCopiesTheLinesAndOkCopiesThemBackLeavingTheSavedFlag) {
    TStructuur& s = Structure();
    // "\xB0" is the degree sign of Windows-1252.
    s.HeaderLines = {"Hall 3", "", "Roof truss, 20\xB0 pitch"};
    s.Saved = true;
    // The header dialog sets no help topic of its own: the 205 put here still stands once it is
    // open.
    HelpContextId = 205;
    window->Run("Header1Click");
    TFormHeader& f = FormHeader();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle().toStdString(), "Header");
    EXPECT_EQ(HelpContextId, 205);
    // The model keeps one Windows-1252 byte per character and the memo shows Unicode, so \xB0
    // appears as the degree sign. The empty middle line is kept.
    EXPECT_EQ(f.MemoHeader->toPlainText(), QString::fromUtf8("Hall 3\n\nRoof truss, 20° pitch"));
    EXPECT_EQ(f.focusWidget(), f.MemoHeader);

    f.MemoHeader->setPlainText(QString::fromUtf8("Hall 4\nRoof truss, 25° pitch\n"));
    UserView();
    Press(f, "ButtonOK");
    EXPECT_FALSE(f.isVisible());
    // The line break at the end of the typed text adds no empty third line.
    EXPECT_EQ(s.HeaderLines, (std::vector<std::string>{"Hall 4", "Roof truss, 25\xB0 pitch"}));
    EXPECT_TRUE(s.Saved);
    EXPECT_TRUE(ViewWasKept());
}

// Characters that Windows-1252 has no code for are stored as "?", and a
// message says so, naming the text; a header that fits says nothing.
TEST_F(HeaderDialog, CharactersOutsideTheCharacterSetAreTold) {
    TStructuur& s = Structure();
    TFormHeader& f = FormHeader();
    window->Run("Header1Click");
    dialogs.Calls.clear();
    // Sigma and delta have no code in Windows-1252, while the superscript two has one, \xB2, and
    // is kept. Two lines are affected, yet the message comes once for the whole header.
    f.MemoHeader->setPlainText(QString::fromUtf8("σ = 5 N/mm²\nΔT 20 K\nAll fine"));
    Press(f, "ButtonOK");
    EXPECT_EQ(s.HeaderLines, (std::vector<std::string>{"? = 5 N/mm\xB2", "?T 20 K", "All fine"}));
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"Some characters of the header are not in the "
                                       "Windows-1252 character set; they are stored as \"?\"."});

    window->Run("Header1Click");
    dialogs.Calls.clear();
    // The sharp s, the degree sign and the euro sign all have a code in Windows-1252, so there is
    // nothing to tell.
    f.MemoHeader->setPlainText(QString::fromUtf8("Straße, 25° €"));
    Press(f, "ButtonOK");
    EXPECT_TRUE(dialogs.Calls.empty());
}

TEST_F(LoadCasesDialog, ANameOutsideTheCharacterSetIsTold) {
    window->Run("LoadCombinationsClick");
    TFormLoadCases& f = FormLoadCases();
    dialogs.Calls.clear();
    // Loadname[2] belongs to case 3, which is the number the message gives. The snowflake becomes
    // a single "?".
    f.Loadname[2]->setText(QString::fromUtf8("Schnee ❄"));
    Press(f, "ButtonOK");
    EXPECT_EQ(Structure().CaseNames[3].str(), "Schnee ?");
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{"Some characters of the name of load case 3 are not in "
                                       "the Windows-1252 character set; they are stored as \"?\"."});
}

TEST_F(HeaderDialog, AnEmptyFieldLeavesNoLinesAndCancelKeepsThem) {
    TStructuur& s = Structure();
    s.HeaderLines = {"Kept"};
    TFormHeader& f = FormHeader();
    ShowWindow(f);
    f.MemoHeader->clear();
    Press(f, "ButtonCancel");
    EXPECT_EQ(s.HeaderLines, std::vector<std::string>{"Kept"});
    ShowWindow(f);
    EXPECT_EQ(f.MemoHeader->toPlainText().toStdString(), "Kept");
    f.MemoHeader->clear();
    Press(f, "ButtonOK");
    // A cleared memo is stored as no lines at all, not as one empty line.
    EXPECT_TRUE(s.HeaderLines.empty());
}

TEST_F(DialogTest, EveryHelpButtonShowsTheTopicInForce) {
    struct THelpCase {
        const char* Command;
        QWidget* Form;
        int32_t Context;
    };
    // The order counts: the header dialog leaves the topic as it is, so its 213 is the one set by
    // the temperature dialog just before it.
    const THelpCase cases[] = {
        {"LoadCombinationsClick", &FormLoadCases(), 2095},   {"UnitsClick", &FormUnits(), 214},
        {"TemperatureClick", &FormTemperatuur(), 213},       {"Header1Click", &FormHeader(), 213},
        {"DrawingOptionsClick", &FormDrawingOptions(), 301},
    };
    for (const THelpCase& c : cases) {
        SCOPED_TRACE(c.Command);
        dialogs.Calls.clear();
        ASSERT_TRUE(window->Run(c.Command));
        ASSERT_TRUE(c.Form->isVisible());
        Press(*c.Form, "ButtonHelp");
        // An ASSERT, as the next line reads the first recorded call.
        ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"help"});
        EXPECT_EQ(dialogs.Calls[0].Context, c.Context);
    }
}

TEST_F(DialogTest, TheDialogsAreCentredOnTheScreen) {
    const QRect screen = window->screen()->availableGeometry();
    for (QWidget* w : Dialogs()) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Put in the corner first, so that a dialog that is not placed when shown fails the check
        // instead of passing by where it happened to be.
        w->move(0, 0);
        ShowWindow(*w);
        // The sum of the horizontal and vertical offsets may be 2 pixels, which leaves room for
        // one pixel of rounding each way when sizes are halved.
        EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 2);
    }
}

} // namespace
