#include "ui/resultwindows/ResultMarks.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPalette>

#include "ui/tables/GridWindow.h"
#include "ui/resultwindows/ResultListView.h"

void PrepareMarkedColumns(TResultColumns& columns) {
    for (int c = 1; c < columns.Rows().ColumnCount(); ++c) {
        QListView* list = columns.List(c);
        QPalette palette = list->palette();
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
        list->setPalette(palette);
    }
}

void ShowCellMarks(TResultColumns& columns, const TCellMarks& marks) {
    const QAbstractItemModel& model = columns.Model();
    for (int c = 1; c < columns.Rows().ColumnCount(); ++c) {
        QItemSelectionModel* selection = columns.List(c)->selectionModel();
        if (selection != nullptr)
            selection->clearSelection();
    }
    for (const auto& [row, column] : marks.Cells()) {
        if (column < 1 || column >= columns.Rows().ColumnCount() ||
            row >= columns.Rows().RowCount())
            continue;
        if (QItemSelectionModel* selection = columns.List(column)->selectionModel())
            selection->select(model.index(row, column), QItemSelectionModel::Select);
    }
}
