// What the tables and record editors take must be savable: a number that is
// finite as typed but overflows when converted to the model's units is
// refused in its field, and a value just inside the range still goes in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "DialogFixture.h"
#include "GridTestSupport.h"
#include "UiTestSupport.h"
#include "ui/editors/KnoopChange.h"
#include "ui/editors/StaafChange.h"
#include "ui/resultwindows/BucklingWindow.h"
#include "ui/tables/JointLoadTable.h"
#include "ui/tables/JointTable.h"
#include "ui/tables/MaterialTable.h"
#include "ui/tables/MemberLoadTable.h"
#include "ui/tables/SectionTable.h"
#include "ui/tables/SupportTable.h"

namespace {

const char* const TooLarge = "The value is too large.";

class TableRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        structure.Is3D = true;
        structure.IsFrame = true;
        // Member 1 of 5 m from joint 1 to joint 2.
        structure.Joints.Add(TKnoop{1, 0, 0, 0, 0});
        structure.Joints.Add(TKnoop{2, 0, 5, 0, 0});
        TStaaf m;
        m.Number = 1;
        m.Joint1 = 1;
        m.Joint2 = 2;
        m.Length = 5;
        m.CreateParts();
        structure.Members.Add(std::move(m));
    }

    struct TOutcome {
        std::vector<std::string> Messages;
        int Focus = -1;
        bool Added = false;
    };

    // Add with the whole line typed, as the Add button does.
    template <class Table> TOutcome Add(int unitSystem, std::vector<std::string> texts) {
        library.UnitSystem = unitSystem;
        TGridRows rows{Table::FieldCount};
        Table table = Make<Table>(rows);
        TTextLine line{Table::FieldCount};
        table.SetEditLine(&line);
        line.Set(std::move(texts));
        dialogs.Calls.clear();
        table.Add(table.AddButton());
        return {dialogs.Texts("info"), line.Focused, rows.RowCount() == 1};
    }
    template <class Table> Table Make(TGridRows& rows) {
        if constexpr (std::is_constructible_v<Table, TGridRows&, TStructuur&, TLibrary&>)
            return Table(rows, structure, library);
        else
            return Table(rows, library);
    }

    TRecordingDialogs dialogs;
    TStructuur structure;
    TLibrary library;
};

// The factors from display to model units (hand figures):
//   spring kN/cm -> kN/m                x 100
//   force kip -> kN                      x 4.44822
//   moment kip ft -> kN m                x 4.44822, then x 0.3048: the first
//                                        step overflows above 4.04e307 kipft
//   line load kip/ft -> kN/m             x 4.44822 / 0.3048 = 14.5939
//   area in2 -> cm2                      x 2.54^2 = 6.4516; the library file
//                                        writes imperial sections with the
//                                        factor once more: x 41.623 in all
//   stress ksi -> N/mm2                  x 4.44822 / 25.4^2 x 1000 = 6.89476;
//                                        on the way back to ksi the value
//                                        passes 1000 times the typed one
//   length mm -> m                       / 1000
// The largest double is 1.7977e308.
TEST_F(TableRangeTest, AValueThatOverflowsInTheUnitsIsRefusedInItsField) {
    using J = TJointTable;
    using S = TSupportTable;
    using L = TJointLoadTable;
    using M = TMemberLoadTable;
    using P = TSectionTable;
    using Mt = TMaterialTable;
    // A section of shape F in mm, all values 10 but those of the case.
    const auto section = [](const char* ax, const char* b) {
        std::vector<std::string> t(P::FieldCount, "10");
        t[P::Name] = "X";
        t[P::Shape] = "F";
        t[P::Fabric] = "R";
        t[P::Ax] = ax;
        t[P::B] = b;
        return t;
    };
    struct Case {
        const char* what;
        std::function<TOutcome()> add;
        int focus; // -1: the row is added
    };
    const Case cases[] = {
        {"1e308 mm is 1e305 m",
         [&] {
             return Add<J>(2, {"1", "1e308", "0", "0"});
         },
         -1},
        {"spring 1e306 kN/cm is 1e308 kN/m",
         [&] {
             return Add<S>(1, {"1", "R", "S", "R", "", "", "", "", "1e306", ""});
         },
         -1},
        {"spring 1e307 kN/cm is 1e309 kN/m",
         [&] {
             return Add<S>(1, {"1", "R", "S", "R", "", "", "", "", "1e307", ""});
         },
         S::Dy},
        {"4e307 kip is 1.78e308 kN",
         [&] {
             return Add<L>(3, {"1", "1", "4e307", "0", "0", "0", "0", "0"});
         },
         -1},
        {"1e308 kip is 4.4e308 kN",
         [&] {
             return Add<L>(3, {"1", "1", "1e308", "0", "0", "0", "0", "0"});
         },
         L::Fx},
        {"4e307 kipft: 1.78e308 kN ft",
         [&] {
             return Add<L>(3, {"1", "1", "0", "0", "0", "0", "0", "4e307"});
         },
         -1},
        {"5e307 kipft: 2.22e308 kN ft on the way",
         [&] {
             return Add<L>(3, {"1", "1", "0", "0", "0", "0", "0", "5e307"});
         },
         L::Mz},
        {"1e307 kip/ft is 1.46e308 kN/m",
         [&] {
             return Add<M>(3, {"1", "1", "3", "L", "0", "1e307", "0"});
         },
         -1},
        {"2e307 kip/ft is 2.92e308 kN/m",
         [&] {
             return Add<M>(3, {"1", "1", "3", "L", "0", "2e307", "0"});
         },
         M::Fy1},
        {"4e306 in2 is 1.66e308 in the file", [&] { return Add<P>(4, section("4e306", "0.5")); },
         -1},
        {"5e306 in2 is 2.08e308 in the file", [&] { return Add<P>(4, section("5e306", "0.5")); },
         P::Ax},
        // Derived: Sy = B^2 H / 8 / 1000 for shape F.
        {"B 1e150 mm gives Sy 1.25e297", [&] { return Add<P>(1, section("10", "1e150")); }, -1},
        {"B 1e200 mm gives Sy 1.25e397", [&] { return Add<P>(1, section("10", "1e200")); }, P::B},
        {"fy 1e305 ksi: 1e308 on the way back",
         [&] {
             return Add<Mt>(3, {"ST", "29000", "11200", "1e305", "12"});
         },
         -1},
        {"fy 1e306 ksi: 1e309 on the way back",
         [&] {
             return Add<Mt>(3, {"ST", "29000", "11200", "1e306", "12"});
         },
         Mt::Re},
        {"fy 1e308 ksi is 6.9e308 N/mm2",
         [&] {
             return Add<Mt>(3, {"ST", "29000", "11200", "1e308", "12"});
         },
         Mt::Re},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TOutcome o = c.add();
        if (c.focus < 0) {
            EXPECT_TRUE(o.Messages.empty()) << (o.Messages.empty() ? "" : o.Messages[0]);
            EXPECT_TRUE(o.Added);
        } else {
            EXPECT_EQ(o.Messages, std::vector<std::string>{TooLarge});
            EXPECT_EQ(o.Focus, c.focus);
            EXPECT_FALSE(o.Added);
        }
    }
}

// The record editors refuse such a value when it is left, and the model keeps
// what it had.
class EditorRangeTest : public CommandTest {
protected:
    void TearDown() override {
        FormKnoopChange().hide();
        FormStaafChange().hide();
        Library().UnitSystem = 1;
        CommandTest::TearDown();
    }
    // Space frame: joints 1 (0,0,0) and 2 (4,0,0), member 1-2.
    void Frame() {
        TStructuur& s = Structure();
        s.Clear();
        s.Is3D = true;
        s.IsFrame = true;
        AddJoint(s, 0, 0);
        AddJoint(s, 4, 0);
        AddMember(s, 1, 2);
        s.Members.UpdateGeometry(s.Joints, s.Is3D, Library().Sections);
    }
    static void MoveTo(QWidget* form, QTabWidget* pages, QWidget* w) {
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(w))
                pages->setCurrentIndex(i);
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
        (void)form;
    }
};

TEST_F(EditorRangeTest, TheJointEditorRefusesASpringOrLoadThatOverflows) {
    Frame();
    ShowJointEditor(1);
    TFormKnoopChange& f = FormKnoopChange();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    struct Case {
        const char* what;
        int unit;
        QLineEdit* code; // set to S first, or none
        QLineEdit* field;
        const char* text;
        bool refused;
    } cases[] = {
        {"spring 1e306 kN/cm", 1, f.EditRy, f.EditDy, "1e306", false},
        {"spring 1e307 kN/cm", 1, f.EditRy, f.EditDy, "1e307", true},
        {"force 4e307 kip", 3, nullptr, f.EditFx, "4e307", false},
        {"force 1e308 kip", 3, nullptr, f.EditFx, "1e308", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Library().UnitSystem = c.unit;
        if (c.code) {
            MoveTo(&f, f.PageControl1, c.code);
            c.code->setText("S");
        }
        MoveTo(&f, f.PageControl1, c.field);
        dialogs.Calls.clear();
        c.field->setText(c.text);
        QWidget* next = c.field == f.EditDy ? static_cast<QWidget*>(f.EditDz) : f.EditFy;
        MoveTo(&f, f.PageControl1, next);
        if (c.refused) {
            EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{TooLarge});
            EXPECT_EQ(f.FocusedControl(), c.field);
            c.field->setText("1");
            MoveTo(&f, f.PageControl1, next);
        } else {
            EXPECT_TRUE(dialogs.Texts("info").empty());
            EXPECT_EQ(f.FocusedControl(), next);
        }
    }
}

TEST_F(EditorRangeTest, TheMemberEditorRefusesALineLoadThatOverflows) {
    Frame();
    Library().UnitSystem = 3;
    ShowMemberEditor(1, 2);
    TFormStaafChange& f = FormStaafChange();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    MoveTo(&f, f.PageControl1, f.EditLoadCase);
    f.EditLoadCase->setText("1");
    MoveTo(&f, f.PageControl1, f.EditLoadType);
    f.EditLoadType->setText("3");
    MoveTo(&f, f.PageControl1, f.EditFy1);
    for (const char* text : {"1e307", "2e307"}) {
        SCOPED_TRACE(text);
        const bool refused = std::string(text) == "2e307";
        MoveTo(&f, f.PageControl1, f.EditFy1);
        dialogs.Calls.clear();
        f.EditFy1->setText(text);
        MoveTo(&f, f.PageControl1, f.EditFz1);
        EXPECT_EQ(dialogs.Texts("info"),
                  refused ? std::vector<std::string>{TooLarge} : std::vector<std::string>{});
        EXPECT_EQ(f.FocusedControl(), refused ? f.EditFy1 : f.EditFz1);
    }
}

// The library keeps the buckling factors typed in the buckling window and the
// colours of the drawing options apart, however many digits they have: the
// saved library loads with the same values.
class LibraryEntryTest : public DialogTest {
protected:
    void TearDown() override {
        FormBuckling().hide();
        DialogTest::TearDown();
    }
    TLibrary SavedAndLoaded() {
        const std::string name = Absolute("entry.lbr");
        const TStatus saved = Library().SaveToFile(name);
        EXPECT_TRUE(saved) << (saved ? "" : saved.Fault().Text());
        TLibrary lib;
        const TStatus loaded = lib.LoadFromFile(name);
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.Fault().Text());
        return lib;
    }
};

TEST_F(LibraryEntryTest, BucklingFactorsOfManyDigitsLoadAgain) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("BucklingClick"));
    TFormBuckling& w = FormBuckling();
    ASSERT_TRUE(w.isVisible());
    const struct {
        const char* load;
        const char* safety;
        double loadValue, safetyValue;
    } cases[] = {
        {"100000", "123456.5", 100000, 123456.5},
        {"1e12", "-100000", 1e12, -100000},
        {"1e308", "0.001", 1e308, 0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        w.EditBelastingsfaktor->setText(c.load);
        w.EditKniksafetyFaktor->setText(c.safety);
        w.EditBelastingsfaktorExit();
        ASSERT_EQ(Library().BucklingLoadFactor, c.loadValue);
        ASSERT_EQ(Library().BucklingSafetyFactor, c.safetyValue);
        const TLibrary lib = SavedAndLoaded();
        EXPECT_EQ(lib.BucklingLoadFactor, c.loadValue);
        EXPECT_EQ(lib.BucklingSafetyFactor, c.safetyValue);
    }
}

TEST_F(LibraryEntryTest, ColoursOfTenDigitsSurviveTheDrawingOptionsAndLoadAgain) {
    Triangle(Structure());
    TKleur& colors = Library().Colors;
    colors.Reset();
    // Colours of a library's own, beyond what the lists and the colour dialog give.
    colors.Structure = 2147483647;
    colors.Joints = 4294967295u;
    colors.Members = 1000000000;
    window->Run("DrawingOptionsClick");
    // The colour dialog gives red, green and blue: at most $00FFFFFF.
    dialogs.ColorAnswers.push_back(RGBColor(255, 255, 255));
    Press(FormDrawingOptions(), "ButtonBackground");
    Press(FormDrawingOptions(), "ButtonOK");
    EXPECT_EQ(colors.Structure, 2147483647u);
    EXPECT_EQ(colors.Joints, 4294967295u);
    EXPECT_EQ(colors.Background, 16777215u);
    const TLibrary lib = SavedAndLoaded();
    for (int i = 0; i < TKleur::Count; ++i)
        EXPECT_EQ(lib.Colors.At(i), colors.At(i)) << i;
}

} // namespace
