// The member lists of the result windows driven by real key and mouse events:
// a click on a row, and a key that moves the current row, show the member of
// the row that is current afterwards.
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "CommandFixture.h"
#include "model/NumberText.h"
#include "ui/resultwindows/MemberDesign.h"
#include "ui/resultwindows/MemberStress.h"
#include "ui/resultwindows/ResultListView.h"
#include "ui/resultwindows/ResultLists.h"

namespace {

struct TListWindow {
    const char* Command;
    QWidget* Window;
    TResultColumns* Columns;
};

class ResultListEvents : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        TProfiel& p = Library().Sections[0];
        p.Ex = 100;
        p.Ey = 50;
        p.Et = 9;
        // The triangle as a frame: three members, rows of several members.
        Triangle(Structure());
        Structure().IsFrame = true;
    }
    void TearDown() override {
        for (const TListWindow& w : Windows())
            w.Window->hide();
        CommandTest::TearDown();
    }
    static std::vector<TListWindow> Windows() {
        return {{"MemberForcesClick", &FormStaafKracht(), FormStaafKracht().Columns},
                {"voldoet", &FormMemberStress(), FormMemberStress().Columns},
                {"MemberDesignClick", &FormMemberDesign(), FormMemberDesign().Columns}};
    }
    // The member number of a row of the key column.
    static std::string MemberOf(const TResultColumns& columns, int row) {
        int32_t n = 0;
        EXPECT_TRUE(TryReadInt(columns.Rows().Key(row), n));
        return std::to_string(n);
    }
    static std::string Shown(QWidget* window) {
        auto* field = window->findChild<QLineEdit*>("EditStaafnr");
        return field ? field->text().toStdString() : "?";
    }
    // The window's deferred handlers run.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(ResultListEvents, KeysAndClicksShowTheRowThatIsCurrentAfterThem) {
    for (const TListWindow& w : Windows()) {
        SCOPED_TRACE(w.Command);
        ASSERT_TRUE(window->Run(w.Command));
        ASSERT_TRUE(w.Window->isVisible());
        QListView* key = w.Columns->KeyList();
        const int rows = w.Columns->Rows().RowCount();
        ASSERT_GE(rows, 3);

        // A click on the last row shows its member.
        const QRect last = key->visualRect(key->model()->index(rows - 1, 0));
        ASSERT_TRUE(last.isValid());
        QTest::mouseClick(key->viewport(), Qt::LeftButton, Qt::NoModifier, last.center());
        Settle();
        ASSERT_EQ(key->currentIndex().row(), rows - 1);
        EXPECT_EQ(Shown(w.Window), MemberOf(*w.Columns, rows - 1));

        // Home, then Down step by step: each key shows the row it moved to.
        key->setFocus();
        QTest::keyClick(key, Qt::Key_Home);
        Settle();
        ASSERT_EQ(key->currentIndex().row(), 0);
        EXPECT_EQ(Shown(w.Window), MemberOf(*w.Columns, 0));
        bool memberChanged = false;
        for (int r = 1; r < rows; ++r) {
            SCOPED_TRACE(r);
            QTest::keyClick(key, Qt::Key_Down);
            Settle();
            ASSERT_EQ(key->currentIndex().row(), r);
            EXPECT_EQ(Shown(w.Window), MemberOf(*w.Columns, r));
            memberChanged = memberChanged || MemberOf(*w.Columns, r) != MemberOf(*w.Columns, r - 1);
        }
        // The rows were not all of one member, so the row before the move
        // would have shown something else.
        EXPECT_TRUE(memberChanged);
        QTest::keyClick(key, Qt::Key_Up);
        Settle();
        EXPECT_EQ(Shown(w.Window), MemberOf(*w.Columns, rows - 2));
        w.Window->hide();
    }
}

} // namespace
