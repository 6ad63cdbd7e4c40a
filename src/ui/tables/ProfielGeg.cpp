/*
 * Builds the cross-section window and hands its events to table_, which does the row handling, the
 * checks and the library update. Columns, unit labels and combo boxes are all addressed by the
 * TSectionTable enumerators, so the column list in the constructor must keep that order. Each
 * showing refreshes the unit labels and the rows from the library, and OK hides the window only
 * when Store reports success.
 */
#include "ui/tables/ProfielGeg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"
#include "ui/main/Program.h"
#include "ui/tables/LibraryTableLayout.h"

using S = TSectionTable;

TFormProfielGeg::TFormProfielGeg(QWidget* parent)
    : TGridWindow("FormProfielGeg", "Cross-sections",
                  {{"Section Name", "ListNaam", "EditNaam", false, 120},
                   {"Shape", "ListShape", "ComboShape", true, 50},
                   {"Fabric", "ListFabric", "ComboFabric", true, 50},
                   {"Ax", "ListAx", "EditAx"},
                   {"h", "Listh", "Edith"},
                   {"d", "Listb", "Editb"},
                   {"tw", "Listtw", "Edittw"},
                   {"tf", "Listtf", "Edittf"},
                   {"r", "ListR", "Editr"},
                   {"M", "Listsm", "EditSm"},
                   {"Ix", "ListIx", "EditIx"},
                   {"Wx", "ListWx", "EditWx"},
                   {"Sx", "ListSx", "EditSx"},
                   {"ex", "Listex", "EditEx"},
                   {"Iy", "ListIy", "EditIy"},
                   {"Wy", "ListWy", "EditWy"},
                   {"ey", "Listey", "EditEy"},
                   {"It", "ListIt", "EditIt"},
                   {"et", "Listet", "EditEt"}},
                  parent),
      table_(Rows, Library()) {
    table_.SetEditLine(this);
    // FormShow indexes the returned labels by field number up to FieldCount, so there must be one
    // for the columns beyond VisibleColumns too.
    LabelUnits = ArrangeLibraryTable(*this, S::VisibleColumns);
    // The same letters are tested in ShapeText and CheckField; a new shape has to be added there
    // as well.
    Combo(S::Shape)->addItems({"I", "U", "L", "T", "R", "C", "F"});
    Combo(S::Shape)->setToolTip(FromAnsi("I  for I and H sections\nU for channel sections\n"
                                         "L sections\nT for half I or H sections\n"
                                         "R rectangular tubes\nC circular tubes\n"
                                         "F full sections "));
    Combo(S::Fabric)->addItems({"R", "W"});
    Combo(S::Fabric)->setToolTip(FromAnsi("R for Rolled sections\nW for Welded sections"));
    connect(Column(S::Name), &QListView::clicked, this,
            [this] { Guarded([this] { ListNaamClick(); }); });
    QPushButton* edit = Button("ButtonEdit");
    // Removes the connections the button already has to this window. Without it a click would run
    // the earlier handler as well as ButtonEditClick.
    edit->disconnect(this);
    connect(edit, &QPushButton::clicked, this, [this] { Guarded([this] { ButtonEditClick(); }); });
    AddButton("ButtonOK", "OK", [this] { ButtonOKClick(); });
    AddCancelButton();
    AddHelpButton();
}

void TFormProfielGeg::FormShow() {
    // Read at each showing, because the window lives on while the library's unit system can
    // change.
    const int units = Library().UnitSystem;
    for (int c = 0; c < S::FieldCount; ++c)
        LabelUnits[static_cast<std::size_t>(c)]->setText(FromAnsi(SectionUnitLabel(c, units)));
    table_.Fill();
    TGridWindow::FormShow();
    FocusField(S::Name);
}

bool TFormProfielGeg::FieldLeft(int field) {
    switch (field) {
    case S::Name: {
        const std::string name = UpperText(FieldText(S::Name));
        SetFieldText(S::Name, name);
        // Leaving an existing name loads that section for editing.
        table_.ProfielBestaatAl(TrimText(name));
        // The result of the lookup doesn't matter: a name without a row is simply a new section,
        // and the other fields stay as they are.
        return true;
    }
    case S::Shape:
        return S::ShapeText(FieldText(S::Shape));
    case S::Fabric:
        return S::FabricText(FieldText(S::Fabric));
    default:
        return true;
    }
}

std::string TFormProfielGeg::FieldLeftRefusal(int field) const {
    // Only shape and fabric can be refused by FieldLeft, so two texts are enough.
    return field == S::Shape ? S::ShapeRefusal : S::FabricRefusal;
}

void TFormProfielGeg::ListNaamClick() {
    table_.Edit();
}

void TFormProfielGeg::ButtonEditClick() {
    table_.Edit();
    FocusField(S::Name);
}

void TFormProfielGeg::ButtonDeleteClick() {
    table_.Delete();
    FocusField(S::Name);
}

// When Store returns false the library has already been rewritten from the rows, including the
// marked ones. Keeping the window open lets the user correct those rows and press OK again.
void TFormProfielGeg::Accept() {
    // A section with a value not above zero keeps the table open, its row selected.
    if (table_.Store())
        hide();
}

TFormProfielGeg& FormProfielGeg() {
    // Only the pointer is static: the window is built at the first call, which needs a running
    // QApplication, and is not destroyed with the statics at exit.
    static TFormProfielGeg* form = new TFormProfielGeg();
    return *form;
}

// ---- the main window's command

void TFormKavelorn::CrossSectionalDataClick() {
    HelpContextId = HelpContext::SectionTable;
    ShowWindow(FormProfielGeg());
}
