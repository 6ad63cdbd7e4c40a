/*
 * Lays out a finished table window's grid anew, with a unit label between each caption and its
 * field. It first collects the widgets of each column, then takes them all out of the grid, and
 * then places them again.
 */
#include "ui/tables/LibraryTableLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>

#include "ui/tables/GridWindow.h"

std::vector<QLabel*> ArrangeLibraryTable(TGridWindow& window, int shown) {
    std::vector<QLabel*> units;
    QGridLayout* grid = nullptr;
    if (QLayout* outer = window.layout())
        for (int i = 0; i < outer->count() && !grid; ++i)
            grid = qobject_cast<QGridLayout*>(outer->itemAt(i)->layout());
    // An empty result means that no grid was found and nothing was moved.
    if (!grid)
        return units;
    const int columns = window.Rows.ColumnCount();
    struct TParts {
        QWidget* Caption;
        QWidget* Field;
        QListView* List;
    };
    std::vector<TParts> parts;
    for (int c = 0; c < columns; ++c) {
        QLayoutItem* caption = grid->itemAtPosition(0, c);
        QWidget* field = window.Combo(c);
        if (!field)
            field = window.Edit(c);
        parts.push_back({caption ? caption->widget() : nullptr, field, window.Column(c)});
    }
    // All widgets leave the grid before any is placed, since the new cells overlap the old ones.
    for (const TParts& p : parts)
        for (QWidget* w : {p.Caption, p.Field, static_cast<QWidget*>(p.List)})
            if (w)
                grid->removeWidget(w);

    // With 7 columns and 5 shown, columns 5 and 6 go to rows 3 to 5 at grid columns 0 and 1, and
    // the lists start at row 6.
    const int listRow = shown < columns ? 6 : 3;
    for (int c = 0; c < columns; ++c) {
        const TParts& p = parts[static_cast<std::size_t>(c)];
        auto* unit = new QLabel(&window);
        unit->setObjectName(QString("LabelUnits%1").arg(c));
        units.push_back(unit);
        const bool second = c >= shown;
        const int row = second ? 3 : 0;
        const int col = second ? c - shown : c;
        if (p.Caption)
            grid->addWidget(p.Caption, row, col);
        grid->addWidget(unit, row + 1, col);
        grid->addWidget(p.Field, row + 2, col);
        // The list is still a child of the window though no longer in the grid, so it would stay
        // visible at its old place.
        if (second)
            p.List->hide();
        else
            grid->addWidget(p.List, listRow, col);
    }
    grid->setRowStretch(listRow, 1);
    return units;
}
