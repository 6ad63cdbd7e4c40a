// The display half of a table on Qt, for the result lists: one list view per
// column on one shared model of the rows, the key column sorted and carrying
// the only scroll bar, and a 100 ms timer that scrolls the value columns with
// it. The data-entry grid can take its place once it serves read-only lists.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

#include "ui/ResultListRows.h"

class QLabel;
class QListView;
class QTimer;

// The rows as a Qt model, one model column per list column.
class TResultListModel final : public QAbstractTableModel, public TResultRowSink {
    Q_OBJECT
public:
    TResultListModel(int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int AddRow(TResultCells cells) override;
    void Clear();
    const TResultRows& Rows() const { return rows_; }

private:
    TResultRows rows_;
};

struct TResultColumn {
    const char* Caption;
    const char* ListName;
    int Width = 90; // pixels
};

// A caption over several columns, with a unit label beside it when UnitName is set.
struct TResultGroup {
    const char* Caption;
    int First;
    int Count;
    const char* UnitName = nullptr;
};

class TResultColumns final : public QWidget {
    Q_OBJECT
public:
    TResultColumns(const std::vector<TResultColumn>& columns,
                   const std::vector<TResultGroup>& groups, bool multiSelect,
                   QWidget* parent = nullptr);

    TResultListModel& Model() { return *model_; }
    const TResultRows& Rows() const { return model_->Rows(); }
    QListView* List(int column) const { return lists_[static_cast<std::size_t>(column)]; }
    QListView* KeyList() const { return List(0); }
    // The unit label of a group, by its name; null when there is none.
    QLabel* UnitLabel(const char* name) const;
    QTimer* Timer() const { return timer_; }

    void Clear();
    // The first visible row of a column.
    int TopIndex(int column) const;
    void SetTopIndex(int column, int row);
    // What the timer does: the value columns take the key column's first row.
    void TimerTick();
    // The key column's current row when it is selected; -1 otherwise.
    int SelectedRow() const;

private:
    TResultListModel* model_;
    std::vector<QListView*> lists_;
    std::vector<QLabel*> units_;
    QTimer* timer_;
};
