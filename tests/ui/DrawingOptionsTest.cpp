// The drawing options dialog: filled from the view and the colours, applied
// at once on OK with a repaint in the same view, restored to the defaults in
// the model itself.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "DialogFixture.h"
#include "ui/dialogs/ColorCombo.h"

namespace {

using DrawingOptions = DialogTest;

constexpr TColor Red = RGBColor(255, 0, 0);
constexpr TColor Navy = RGBColor(0, 0, 128);
// The three channels differ, so a mix-up of red, green and blue anywhere between model, dialog and
// edit would show.
constexpr TColor Odd = RGBColor(12, 34, 56);

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// The background edit is disabled, so its visible ground is the Base colour of the palette's
// Disabled group. Reading another group could give a colour that the user does not see.
TColor EditColour(const QLineEdit* edit) {
    const QColor c = edit->palette().color(QPalette::Disabled, QPalette::Base);
    return RGBColor(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
                    static_cast<unsigned>(c.blue()));
}

// Pairs a check box with the view field it stands for. Pointers to members let one loop read both
// sides, as (f.*c.Box)->isChecked() against view.*c.Field.
struct TSwitchCase {
    QCheckBox* TFormDrawingOptions::*Box;
    bool TView::*Field;
    // The exact text of the check box, dots and trailing spaces included. It also names the case
    // in a failure trace.
    const char* Caption;
};

// The fill test gives neighbours in this table opposite values, so a box wired to the field of the
// row above or below is found out. A new switch needs a row here to be covered.
const TSwitchCase SwitchCases[] = {
    {&TFormDrawingOptions::CheckStructure, &TView::ShowStructure, "Structure"},
    {&TFormDrawingOptions::CheckForces, &TView::ShowForces, "Forces . . . . . . . "},
    {&TFormDrawingOptions::CheckMoments, &TView::ShowMoments, "Moments"},
    {&TFormDrawingOptions::CheckRestraints, &TView::ShowRestraints, "Joint Restraints"},
    {&TFormDrawingOptions::CheckDisplacements, &TView::ShowDisplacements, "Displacements"},
    {&TFormDrawingOptions::CheckNTM, &TView::ShowNTM,
     "NTM-course . . . . . . . . . . . . . . . . ."},
    {&TFormDrawingOptions::CheckNTMvalues, &TView::ShowNTMValues, "NTM-values"},
    {&TFormDrawingOptions::CheckJoints, &TView::ShowJointNumbers, "Joint numbers"},
    {&TFormDrawingOptions::Checkmembers, &TView::ShowMemberNumbers, "Member numbers"},
    {&TFormDrawingOptions::CheckSections, &TView::ShowSections, "Sections"},
    {&TFormDrawingOptions::CheckAxial, &TView::ShowAxial, "Axial Force"},
    {&TFormDrawingOptions::CheckShear, &TView::ShowShear, "Shear Force"},
    {&TFormDrawingOptions::CheckBending, &TView::ShowBending, "Bending Moment"},
    {&TFormDrawingOptions::CheckTorsion, &TView::ShowTorsion, "Torsion"},
    {&TFormDrawingOptions::CheckDeflection, &TView::ShowDeflection, "Deflection"},
    {&TFormDrawingOptions::CheckResultstress, &TView::ShowResultStress, "Resulting Stress"},
};

// The same pairing for the colour boxes. The background has no row because it is shown in an edit
// and chosen through a button, and is checked apart.
struct TColourCase {
    TColorCombo* TFormDrawingOptions::*Box;
    TColor TKleur::*Field;
};

const TColourCase ColourCases[] = {
    {&TFormDrawingOptions::ColorComboStructure, &TKleur::Structure},
    {&TFormDrawingOptions::ColorComboForces, &TKleur::Forces},
    {&TFormDrawingOptions::ColorComboMoments, &TKleur::Moments},
    {&TFormDrawingOptions::ColorComboDisplacements, &TKleur::Displacements},
    {&TFormDrawingOptions::ColorComboJoints, &TKleur::Joints},
    {&TFormDrawingOptions::ColorComboMembers, &TKleur::Members},
    {&TFormDrawingOptions::ColorComboAxial, &TKleur::Axial},
    {&TFormDrawingOptions::ColorComboShear, &TKleur::Shear},
    {&TFormDrawingOptions::ColorComboBendingMoment, &TKleur::Bending},
    {&TFormDrawingOptions::ColorComboTorsion, &TKleur::Torsion},
    {&TFormDrawingOptions::ColorComboDeflection, &TKleur::Deflection},
    {&TFormDrawingOptions::ColorComboResultstress, &TKleur::ResultStress},
};

// Two parts: first every switch is checked in both states, then the angles, factors and colours
// are checked after a single opening.
TEST_F(DrawingOptions, ShowFillsEverySwitchColourAngleAndFactor) {
    TFormDrawingOptions& f = FormDrawingOptions();
    // References into the program's own structure and library, so what is written here is what the
    // dialog reads when it is shown.
    TView& view = Structure().View;
    TKleur& colours = Library().Colors;
    // Every switch once on and once off, so that none is filled from another.
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        view.Reset();
        // With flip false the even rows are on: Structure (0) on, Forces (1) off. With flip true
        // it is the other way round.
        for (std::size_t i = 0; i < std::size(SwitchCases); ++i)
            view.*SwitchCases[i].Field = (i % 2 == 0) != flip;
        // The command returns with the dialog still open, so its fields can be read right here
        // without a timer.
        window->Run("DrawingOptionsClick");
        ASSERT_TRUE(f.isVisible());
        for (const TSwitchCase& c : SwitchCases) {
            SCOPED_TRACE(c.Caption);
            EXPECT_EQ((f.*c.Box)->text().toStdString(), c.Caption);
            EXPECT_EQ((f.*c.Box)->isChecked(), view.*c.Field);
        }
        // Hidden so that the next opening fills the dialog again from the changed view.
        f.hide();
    }
    // The default force factor reads 1.00.
    view.Reset();
    view.AngleH = 135;
    view.AngleV = -5;
    // One decimal more than the field shows: 2.345 must read 2.35.
    view.NTMFactor = 2.345;
    colours.Reset();
    colours.Background = Odd;
    colours.Torsion = Navy;
    colours.Shear = Odd;
    window->Run("DrawingOptionsClick");
    EXPECT_EQ(f.windowTitle().toStdString(), "Drawing Options");
    EXPECT_EQ(Text(f.EditHorizontal), "135");
    EXPECT_EQ(Text(f.Editvertical), "-5");
    EXPECT_EQ(Text(f.EditFaktorKracht), "1.00");
    EXPECT_EQ(Text(f.EditFaktorVerpl), "10.00");
    EXPECT_EQ(Text(f.EditFaktorNTM), "2.35");
    EXPECT_EQ(f.BackgroundColor(), Odd);
    EXPECT_EQ(EditColour(f.EditBackground), Odd);
    EXPECT_FALSE(f.EditBackground->isEnabled());
    // After the reset, Torsion and Shear differ from their defaults, so a box that always showed
    // the default colour would fail here.
    for (const TColourCase& c : ColourCases)
        EXPECT_EQ((f.*c.Box)->Color(), colours.*c.Field);
    // Asked of the form and not of the application: this gives the child that is to have the focus
    // even when the window is not the active one.
    EXPECT_EQ(f.focusWidget(), f.ColorComboStructure);
    EXPECT_EQ(HelpContextId, 301);
    // This is a tool button, so the fixture's Press, which looks for a QPushButton, would not find
    // it.
    auto* restore = f.findChild<QToolButton*>("ButtonRestoreDefault");
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->toolTip().toStdString(), "Restore default");
    EXPECT_TRUE(restore->text().isEmpty());
}

// Changes something of each kind (switches, angles, factors, box colours, background) and presses
// OK once, then checks the model, the window and the saved flags.
TEST_F(DrawingOptions, OkAppliesEverythingAndRepaintsInTheSameView) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Saved = true;
    Library().Saved = true;
    Library().Colors.Reset();
    TFormDrawingOptions& f = FormDrawingOptions();
    window->Run("DrawingOptionsClick");
    // Set after the dialog was filled, so its fields do not follow. The zoom of 1.5 and the pan
    // must survive OK, while the selected joint must not.
    UserView();
    f.CheckJoints->setChecked(false);
    f.CheckDeflection->setChecked(false);
    f.CheckResultstress->setChecked(false);
    f.Checkmembers->setChecked(true);
    f.EditHorizontal->setText("45");
    // 30 is neither the default 20 nor the 5 of UserView, so finding it in the model shows that it
    // came from this field.
    f.Editvertical->setText("30");
    f.EditFaktorKracht->setText("2.5");
    f.EditFaktorVerpl->setText("100");
    f.EditFaktorNTM->setText("0.5");
    f.ColorComboJoints->SetColor(Red);
    f.ColorComboResultstress->SetColor(Odd);
    // The answer has to be queued before the button is pressed, as the click runs through the
    // colour choice before it returns. With no answer queued the choice counts as cancelled.
    dialogs.ColorAnswers.push_back(Navy);
    Press(f, "ButtonBackground");
    // Changed views have been painted before; the next paint must be this one.
    window->BackBuffer();
    Press(f, "ButtonOK");

    EXPECT_TRUE(dialogs.Texts("error").empty());
    EXPECT_FALSE(f.isVisible());
    const TView& view = s.View;
    EXPECT_FALSE(view.ShowJointNumbers);
    EXPECT_FALSE(view.ShowDeflection);
    EXPECT_FALSE(view.ShowResultStress);
    EXPECT_TRUE(view.ShowMemberNumbers);
    // Not touched in the dialog, so it must come through OK unchanged, as must the black of the
    // structure below.
    EXPECT_TRUE(view.ShowStructure);
    EXPECT_EQ(view.AngleH, 45);
    EXPECT_EQ(view.AngleV, 30);
    EXPECT_EQ(view.ForceFactor, 2.5);
    EXPECT_EQ(view.DisplacementFactor, 100);
    EXPECT_EQ(view.NTMFactor, 0.5);
    const TKleur& colours = Library().Colors;
    EXPECT_EQ(colours.Joints, Red);
    EXPECT_EQ(colours.ResultStress, Odd);
    EXPECT_EQ(colours.Background, Navy);
    EXPECT_EQ(colours.Structure, RGBColor(0, 0, 0));
    EXPECT_EQ(window->Color, Navy);
    // Both files are marked here because the view and the colours have both changed.
    EXPECT_FALSE(s.Saved);
    EXPECT_FALSE(Library().Saved);
    // Repainted at once on the new ground, zoom and pan kept.
    EXPECT_EQ(window->BackBuffer().pixelColor(0, 0), QColor(0, 0, 128));
    // A redraw would have put the zoom back to 1.0 and the pan to 0, as ViewWasReset describes.
    EXPECT_EQ(DrawState().ZoomFactor, 1.5);
    EXPECT_EQ(DrawState().Pan.X, 12);
    // The hide clears the selection and gives the main window its number back.
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
    EXPECT_EQ(HelpContextId, 10);
}

// OK marks unsaved only the file whose part changed: the view belongs to the
// structure file, the colours to the library file. A factor with more digits
// than its field shows is kept as it is when its text was not touched.
TEST_F(DrawingOptions, OkMarksUnsavedOnlyWhatChanged) {
    struct TCase {
        const char* Name;
        // A plain function pointer is enough: the lambdas below capture nothing and get the form
        // as their argument.
        void (*Change)(TFormDrawingOptions&);
        bool StructureSaved, LibrarySaved;
    };
    // Each edit differs from the reset model: 21 against an angle of 20, 2 against a factor of 1,
    // red against black joints. The first row shows that OK by itself marks nothing.
    const TCase cases[] = {
        {"nothing", [](TFormDrawingOptions&) {}, true, true},
        {"a switch", [](TFormDrawingOptions& f) { f.CheckJoints->setChecked(false); }, false, true},
        {"an angle", [](TFormDrawingOptions& f) { f.EditHorizontal->setText("21"); }, false, true},
        {"a factor", [](TFormDrawingOptions& f) { f.EditFaktorNTM->setText("2"); }, false, true},
        {"a colour", [](TFormDrawingOptions& f) { f.ColorComboJoints->SetColor(Red); }, true,
         false},
    };
    TStructuur& s = Structure();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Triangle(s);
        // Every case starts from the default view, so a switch or angle stored by the case before
        // cannot count as a change in this one.
        s.View.Reset();
        // The field shows 1.23. If OK read that text back, the factor would become 1.23 and even
        // the case without a change would leave the structure unsaved.
        s.View.ForceFactor = 1.2345;
        Library().Colors.Reset();
        // The flags are set once the model is ready and before the dialog opens, so a false
        // afterwards comes from the dialog and not from the preparation.
        s.Saved = true;
        Library().Saved = true;
        window->Run("DrawingOptionsClick");
        TFormDrawingOptions& f = FormDrawingOptions();
        c.Change(f);
        Press(f, "ButtonOK");
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(s.View.ForceFactor, 1.2345);
        EXPECT_EQ(s.Saved, c.StructureSaved);
        EXPECT_EQ(Library().Saved, c.LibrarySaved);
    }
    // So Exit right after OK without a change asks nothing.
    dialogs.Calls.clear();
    // The last case changed a colour and left the library unsaved, which would make the close
    // query ask.
    Library().Saved = true;
    s.Saved = true;
    window->Run("DrawingOptionsClick");
    Press(FormDrawingOptions(), "ButtonOK");
    // Starts as false, so the true expected below must have been set by the query.
    bool canClose = false;
    window->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_TRUE(dialogs.Texts("yesnocancel").empty());
}

// Counts painted pixels with the joint numbers on, off and on again; nothing else in the picture
// may change.
TEST_F(DrawingOptions, JointNumbersSwitchedOffAreGoneFromTheNextPaint) {
    TStructuur& s = Structure();
    Triangle(s);
    s.View.ShowJointNumbers = true;
    // The ground that DrawnPixels leaves out.
    Library().Colors.Background = RGBColor(240, 251, 255);
    window->RedrawClick();
    const int withNumbers = DrawnPixels();
    window->Run("DrawingOptionsClick");
    FormDrawingOptions().CheckJoints->setChecked(false);
    Press(FormDrawingOptions(), "ButtonOK");
    EXPECT_LT(DrawnPixels(), withNumbers);
    window->Run("DrawingOptionsClick");
    FormDrawingOptions().CheckJoints->setChecked(true);
    Press(FormDrawingOptions(), "ButtonOK");
    // The same count as at the start shows that going through the dialog twice left the rest of
    // the view as it was.
    EXPECT_EQ(DrawnPixels(), withNumbers);
}

TEST_F(DrawingOptions, OkRecomputesTheMemberGeometry) {
    TStructuur& s = Structure();
    Triangle(s);
    // A wrong length on purpose. Member 3 runs from (0, 0) to (4, 3), so only a new computation
    // gives the 5 expected below: the root of 16 + 9.
    s.Members.Member(3).Length = 0;
    window->Run("DrawingOptionsClick");
    Press(FormDrawingOptions(), "ButtonOK");
    EXPECT_TRUE(Near(5, s.Members.Member(3).Length, 1e-12));
}

TEST_F(DrawingOptions, AnAngleThatIsNoIntegerIsToldAndKeepsTheDialogOpen) {
    // A word, a fraction, an empty field and a number beyond a 32-bit integer, whose largest value
    // is 2147483647. The second row has the fault in the vertical field, the others in the
    // horizontal one.
    const struct {
        const char* H;
        const char* V;
        const char* Message;
    } cases[] = {
        {"abc", "30", "'abc' is not a valid integer value"},
        {"45", "12.5", "'12.5' is not a valid integer value"},
        {"", "30", "'' is not a valid integer value"},
        {"99999999999", "30", "'99999999999' is not a valid integer value"},
    };
    TStructuur& s = Structure();
    TFormDrawingOptions& f = FormDrawingOptions();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        s.View.Reset();
        s.Saved = true;
        Library().Saved = true;
        Library().Colors.Reset();
        // The dialog's own help number. Hiding would change it to 10, so finding 301 after the
        // refused OK shows that no hide took place.
        HelpContextId = 301;
        // Each case expects exactly one message, so those of the case before must go first.
        dialogs.Calls.clear();
        ShowWindow(f);
        f.CheckJoints->setChecked(false);
        // This factor and the red below are valid, but come after the angles and so must not reach
        // the model.
        f.EditFaktorKracht->setText("3");
        f.ColorComboJoints->SetColor(Red);
        f.EditHorizontal->setText(c.H);
        f.Editvertical->setText(c.V);
        Press(f, "ButtonOK");
        EXPECT_EQ(dialogs.Texts("error"), std::vector<std::string>{c.Message});
        EXPECT_TRUE(f.isVisible());
        // The switches are taken over; nothing after the angles is.
        EXPECT_FALSE(s.View.ShowJointNumbers);
        // In the row with 45 and 12.5 the horizontal angle is valid and still not stored: both
        // angles must be read before either is written.
        EXPECT_EQ(s.View.AngleH, 20);
        EXPECT_EQ(s.View.AngleV, 20);
        EXPECT_EQ(s.View.ForceFactor, 1.0);
        EXPECT_EQ(Library().Colors.Joints, RGBColor(0, 0, 0));
        EXPECT_TRUE(s.Saved);
        EXPECT_TRUE(Library().Saved);
        EXPECT_EQ(HelpContextId, 301);
        f.hide();
    }
}

// A factor that is no number is refused with its name and keeps the dialog
// open; no angle or factor is stored (the switches are, as for an angle).
TEST_F(DrawingOptions, AFactorThatIsNoNumberIsRefusedAndZeroFactorsPaint) {
    TStructuur& s = Structure();
    Triangle(s);
    // With results present, the zero factors further down are applied to a calculated structure.
    ASSERT_TRUE(window->Run("CalculateClick"));
    // Not the default of 1, so a refusal that put the default back would be noticed.
    s.View.ForceFactor = 2;
    TFormDrawingOptions& f = FormDrawingOptions();
    // A comma is not taken as a decimal point, and an empty field counts as no number rather than
    // as 0.
    const struct {
        QLineEdit* TFormDrawingOptions::*Edit;
        const char* Typed;
        const char* Message;
    } cases[] = {
        {&TFormDrawingOptions::EditFaktorKracht, "1,6", "Factor of Forces: A number is expected."},
        {&TFormDrawingOptions::EditFaktorVerpl, "abc",
         "Factor of Displacements: A number is expected."},
        {&TFormDrawingOptions::EditFaktorNTM, "", "Factor of NTM-course: A number is expected."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        dialogs.Calls.clear();
        // The keys and the focus check below need the dialog to be the active window:
        // QApplication::focusWidget() knows only the focus of that window.
        ShowActive(f);
        // A valid angle next to a bad factor. It must stay out of the model, which keeps 20.
        f.EditHorizontal->setText("45");
        QLineEdit* edit = f.*c.Edit;
        edit->setFocus();
        // Selecting everything first makes Delete empty the field. For the row with nothing to
        // type, that is the whole input.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, c.Typed);
        // A real mouse click can move the focus to the button, so finding it in the edit
        // afterwards shows that the refusal put it back there.
        QTest::mouseClick(f.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{c.Message});
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(s.View.AngleH, 20);
        EXPECT_EQ(s.View.ForceFactor, 2);
        EXPECT_EQ(s.View.DisplacementFactor, 10);
        EXPECT_EQ(s.View.NTMFactor, 1);
        f.hide();
    }

    // 0 is a number and is accepted for both factors. The force factor was not touched and stays
    // 2.
    ShowWindow(f);
    f.EditFaktorVerpl->setText("0");
    f.EditFaktorNTM->setText("0");
    dialogs.Calls.clear();
    Press(f, "ButtonOK");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.View.ForceFactor, 2);
    EXPECT_EQ(s.View.DisplacementFactor, 0);
    EXPECT_EQ(s.View.NTMFactor, 0);

    // A force factor of 0 is a divisor of the load symbols: the paint copes.
    ShowWindow(f);
    f.EditFaktorKracht->setText("0");
    Press(f, "ButtonOK");
    EXPECT_EQ(s.View.ForceFactor, 0);
    EXPECT_TRUE(dialogs.Texts("error").empty());
    EXPECT_GT(DrawnPixels(), 0);
}

// The model, the library and an open switch are all moved off their defaults first, so that each
// has something to restore.
TEST_F(DrawingOptions, RestoreDefaultResetsTheModelAtOnceAndCancelKeepsIt) {
    TStructuur& s = Structure();
    s.Saved = true;
    Library().Saved = true;
    s.View.ShowStructure = false;
    s.View.ShowMemberNumbers = true;
    s.View.AngleH = 80;
    s.View.ForceFactor = 4;
    Library().Colors.Joints = Odd;
    Library().Colors.Background = Navy;
    TFormDrawingOptions& f = FormDrawingOptions();
    window->Run("DrawingOptionsClick");
    // Painted now, so that the picture kept for comparison already shows the changed view and
    // colours.
    window->FormPaint();
    // A deep copy, which later painting into the back buffer cannot alter.
    const QImage before = window->BackBuffer().copy();
    // Ticked in the dialog only. The restore must clear it there too, not just reset the model.
    f.CheckSections->setChecked(true);

    f.ButtonRestoreDefault->click();
    EXPECT_TRUE(f.isVisible());
    TView defaults;
    EXPECT_TRUE(s.View.ShowStructure);
    EXPECT_FALSE(s.View.ShowMemberNumbers);
    EXPECT_FALSE(s.View.ShowSections);
    EXPECT_FALSE(s.View.ShowNTM);
    EXPECT_FALSE(s.View.ShowNTMValues);
    EXPECT_EQ(s.View.AngleH, 20);
    EXPECT_EQ(s.View.AngleV, 20);
    EXPECT_EQ(s.View.ForceFactor, 1);
    EXPECT_EQ(s.View.DisplacementFactor, 10);
    EXPECT_EQ(s.View.NTMFactor, 1);
    TKleur defaultColours;
    defaultColours.Reset();
    // Compares by index, so the colours without a box of their own in the dialog are covered as
    // well.
    for (int i = 0; i < TKleur::Count; ++i)
        EXPECT_EQ(Library().Colors.At(i), defaultColours.At(i)) << i;
    // The dialog shows the defaults again.
    EXPECT_TRUE(f.CheckStructure->isChecked());
    EXPECT_FALSE(f.CheckSections->isChecked());
    EXPECT_EQ(Text(f.EditHorizontal), "20");
    EXPECT_EQ(Text(f.EditFaktorVerpl), "10.00");
    EXPECT_EQ(f.ColorComboJoints->Color(), defaultColours.Joints);
    EXPECT_EQ(f.BackgroundColor(), defaultColours.Background);
    // Nothing is marked unsaved and nothing repainted.
    EXPECT_TRUE(s.Saved);
    EXPECT_TRUE(Library().Saved);
    // The picture still shows the old view although the model already holds the defaults; QImage
    // compares the contents here.
    EXPECT_EQ(window->BackBuffer(), before);

    // Cancel does not undo the restore: ShowStructure was false before it and stays true.
    Press(f, "ButtonCancel");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(s.View.ShowStructure);
    EXPECT_EQ(Library().Colors.Joints, defaultColours.Joints);
}

TEST_F(DrawingOptions, BackgroundButtonChangesOnlyTheEditUntilOk) {
    Library().Colors.Background = Odd;
    TFormDrawingOptions& f = FormDrawingOptions();
    ShowWindow(f);
    // Cancelled in the colour dialog: nothing changes.
    Press(f, "ButtonBackground");
    // One colour choice so far, and it was opened with the present background as its starting
    // colour.
    ASSERT_EQ(dialogs.ColorShown, std::vector<TColor>{Odd});
    EXPECT_EQ(f.BackgroundColor(), Odd);
    // Chosen: the edit shows it, the model does not have it yet.
    dialogs.ColorAnswers.push_back(Red);
    Press(f, "ButtonBackground");
    EXPECT_EQ(f.BackgroundColor(), Red);
    EXPECT_EQ(EditColour(f.EditBackground), Red);
    // The chosen colour waits in the dialog. Only OK would store it, so Cancel below needs nothing
    // to undo.
    EXPECT_EQ(Library().Colors.Background, Odd);
    Press(f, "ButtonCancel");
    EXPECT_EQ(Library().Colors.Background, Odd);
    EXPECT_NE(window->Color, Red);
}

// Both ways out must drop the edits and still do what a hide does: clear the selected joints and
// give the help number back to the main window.
TEST_F(DrawingOptions, CancelAndTheCloseBoxStoreNothingAndHideAsOk) {
    TStructuur& s = Structure();
    s.Saved = true;
    Library().Saved = true;
    TFormDrawingOptions& f = FormDrawingOptions();
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        window->Run("DrawingOptionsClick");
        // Selected while the dialog is open, so that the zeros below are the work of the hide.
        SelectedJoint1 = 1;
        SelectedJoint2 = 2;
        f.CheckStructure->setChecked(false);
        f.EditHorizontal->setText("70");
        if (closeBox)
            f.close();
        else
            Press(f, "ButtonCancel");
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(s.View.ShowStructure);
        EXPECT_EQ(s.View.AngleH, 20);
        EXPECT_TRUE(s.Saved);
        EXPECT_TRUE(Library().Saved);
        EXPECT_EQ(SelectedJoint1, 0);
        EXPECT_EQ(SelectedJoint2, 0);
        EXPECT_EQ(HelpContextId, 10);
    }
}

// The buttons stop at their ends: down from 0 stays 0 and does not jump to 360, up from 360 stays
// 360.
TEST_F(DrawingOptions, AngleButtonsStepByOneFromZeroWithoutWrapping) {
    TFormDrawingOptions& f = FormDrawingOptions();
    ShowWindow(f);
    f.EditHorizontal->setText("1");
    f.UpDownHorizontal->DownButton()->click();
    EXPECT_EQ(Text(f.EditHorizontal), "0");
    f.UpDownHorizontal->DownButton()->click();
    EXPECT_EQ(Text(f.EditHorizontal), "0");
    f.UpDownHorizontal->UpButton()->click();
    EXPECT_EQ(Text(f.EditHorizontal), "1");
    f.Editvertical->setText("360");
    f.UpDownVertical->UpButton()->click();
    EXPECT_EQ(Text(f.Editvertical), "360");
    // Typed values are the reader's to check, not clamped.
    f.Editvertical->setText("-30");
    // The buttons do not go below 0, but a typed -30 is stored as it stands.
    Press(f, "ButtonOK");
    EXPECT_EQ(Structure().View.AngleV, -30);
}

TEST(ColorCombo, KeepsAColourOutsideTheStandardOnes) {
    TestApplication();
    TColorCombo box;
    box.SetColor(RGBColor(128, 0, 128));
    EXPECT_EQ(box.Color(), RGBColor(128, 0, 128));
    EXPECT_EQ(box.currentText().toStdString(), "Purple");
    // Counted while a named colour is chosen, before any colour of the user's own has been added.
    const int standard = box.count();
    box.SetColor(Odd);
    EXPECT_EQ(box.Color(), Odd);
    box.SetColor(RGBColor(1, 2, 3));
    EXPECT_EQ(box.Color(), RGBColor(1, 2, 3));
    // Two colours outside the list have been set and the list grew by one: the second took the
    // place of the first instead of being added to it.
    EXPECT_EQ(box.count(), standard + 1);
    // With the extra entry present, choosing another colour must still show that colour and not
    // the extra one.
    box.SetColor(Red);
    EXPECT_EQ(box.Color(), Red);
}

} // namespace
