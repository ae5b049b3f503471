// What the planner types into a grid: the current cell takes the keys, entries that do
// not fit their column are refused with a message naming column and row, truth columns
// are check boxes, single-precision values show seven digits, and columns are wide
// enough for their headers and typical values.
#include "common/DateTime.h"
#include "gui/CellEntry.h"
#include "gui/GridView.h"
#include "support/FakeUi.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

GridColumn column(ColumnKind kind, std::optional<double> min = std::nullopt,
                  std::optional<double> max = std::nullopt, bool required = false)
{
    GridColumn c;
    c.kind = kind;
    c.minimum = min;
    c.maximum = max;
    c.required = required;
    return c;
}

TEST(CellEntry, EntriesAreReadByTheirColumnsKindAndRange)
{
    GridColumn quantity = column(ColumnKind::Single, 0.0, std::nullopt, true);
    quantity.aboveMinimum = true;
    const GridColumn priority = column(ColumnKind::Integer, -32768, 32767, true);
    // A field whose reader rounds half to even: a fraction stays as typed, the bounds
    // hold for the whole number it rounds to.
    GridColumn rounded = priority;
    rounded.roundsToWhole = true;
    // A field that gives an empty entry a value of its own.
    GridColumn defaulted = rounded;
    defaulted.required = false;
    defaulted.emptyValue = 1.0;
    // A truth kept as 1/0.
    GridColumn flag = column(ColumnKind::Truth);
    flag.tickedValue = 1;
    const GridColumn date = column(ColumnKind::Date);
    const GridColumn truth = column(ColumnKind::Truth);
    const GridColumn text = column(ColumnKind::Text);
    struct Case
    {
        const GridColumn* col;
        const char* entry;
        QVariant value;      // when accepted
        const char* problem; // when refused
    };
    const QVariant none;
    const std::vector<Case> cases = {
        {&quantity, "25", 25.0, nullptr},
        {&quantity, " 2.5 ", 2.5, nullptr},
        {&quantity, "abc", none, "\"abc\" is not a number"},
        {&quantity, "12 pcs", none, "\"12 pcs\" is not a number"},
        {&quantity, "-5", none, "\"-5\" is not more than 0"},
        {&quantity, "0", none, "\"0\" is not more than 0"},
        {&quantity, "", none, "a value is needed"},
        {&priority, "40000", none, "\"40000\" is not between -32768 and 32767"},
        {&priority, "2.5", none, "\"2.5\" is not a whole number"},
        {&priority, "-3", QVariant(qlonglong(-3)), nullptr},
        {&rounded, "2.5", 2.5, nullptr},
        {&rounded, "-32768.5", -32768.5, nullptr},
        {&rounded, "32767.5", none, "\"32767.5\" is not between -32768 and 32767"},
        {&rounded, "40000", none, "\"40000\" is not between -32768 and 32767"},
        {&rounded, "1,000", none, "\"1,000\" is not a number"},
        {&rounded, "", none, "a value is needed"},
        {&defaulted, " ", 1.0, nullptr},
        {&date, "31/02/27", none, "\"31/02/27\" is not a date"},
        {&date, "03/08/24 02:30 PM", fromSerial(toSerial(2024, 3, 8, 14, 30)), nullptr},
        {&date, "  ", none, nullptr}, // an empty date clears the cell
        {&truth, "1", -1, nullptr},
        {&truth, "yes", none, "\"yes\" is not -1 or 0"},
        {&flag, "2", 1, nullptr},
        {&flag, "0", 0, nullptr},
        {&flag, "yes", none, "\"yes\" is not 1 or 0"},
        {&text, "anything", QStringLiteral("anything"), nullptr},
    };
    for (const Case& c : cases) {
        const CellEntry e = readCellEntry(*c.col, QVariant(), QString::fromLatin1(c.entry), false);
        EXPECT_EQ(e.accepted, c.problem == nullptr) << c.entry;
        if (c.problem)
            EXPECT_EQ(e.problem, QString::fromLatin1(c.problem)) << c.entry;
        else
            EXPECT_EQ(e.value, c.value) << c.entry;
    }
    EXPECT_EQ(refusedEntryMessage(QStringLiteral("Qty"), QStringLiteral("work order WO-17"),
                                  QStringLiteral("\"abc\" is not a number")),
              QStringLiteral("Qty of work order WO-17: \"abc\" is not a number; the cell keeps its value."));
}

struct Entry : ::testing::Test
{
    FakeUi ui;
    GridTable table{3, 4};
    GridView view;
    Entry()
    {
        // Column 0 Qty (more than 0), 1 a truth column, 2 a locked key, 3 a text.
        for (int r = 0; r < 3; ++r) {
            table.setValue(r, 0, QVariant(double(r == 2 ? 20 : r + 1)));
            table.setValue(r, 1, r == 0 ? -1 : 0);
            table.setValue(r, 2, QStringLiteral("WO-%1").arg(r + 1));
            table.setValue(r, 3, QStringLiteral("%1 first").arg(r + 1));
        }
        view.bind(&table);
        *view.column(0) = column(ColumnKind::Single, 0.0, std::nullopt, true);
        view.column(0)->caption = QStringLiteral("Qty");
        view.column(0)->aboveMinimum = true;
        view.column(1)->kind = ColumnKind::Truth;
        view.column(2)->locked = true;
        view.applyColumns();
        view.gridModel().setRowLabel(
            [this](int row) { return QStringLiteral("work order ") + table.text(row, 2); });
        view.setDialogs(&ui);
        view.resize(700, 300);
        view.show();
    }
    QModelIndex at(int r, int c) const { return view.gridModel().index(r, c); }
    QPoint centre(int r, int c) const { return view.visualRect(at(r, c)).center(); }
    void click(int r, int c)
    {
        // Apart in time, so that two clicks never make a double click.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre(r, c), 300);
    }
    // Types as the planner does: the first key reaches the grid, the rest the editor
    // it opened; Return ends the edit.
    void type(const QString& keys)
    {
        for (QChar k : keys) {
            QWidget* editor = view.indexWidget(view.currentIndex());
            QTest::keyClick(editor ? editor : static_cast<QWidget*>(&view), k.toLatin1());
        }
        if (QWidget* editor = view.indexWidget(view.currentIndex()))
            QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }
    // Lets the grid show what waited for the editor to close.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
};

TEST_F(Entry, TypingIntoTheSelectedCellEditsThatCell)
{
    click(0, 0);
    click(0, 0); // the cell is selected already: no search may take the keys
    type(QStringLiteral("20"));
    EXPECT_EQ(view.currentRow(), 0);
    EXPECT_EQ(table.value(0, 0).toDouble(), 20.0);
    EXPECT_EQ(table.value(2, 0).toDouble(), 20.0); // the row whose text begins with "2" is untouched
    EXPECT_EQ(table.value(1, 0).toDouble(), 2.0);

    // A key typed into a cell that cannot be edited moves nothing either.
    click(1, 2);
    QTest::keyClicks(&view, QStringLiteral("3"));
    EXPECT_EQ(view.currentRow(), 1);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Entry, AnEntryThatDoesNotFitIsRefusedNamingColumnAndRow)
{
    click(1, 0);
    type(QStringLiteral("abc"));
    EXPECT_EQ(table.value(1, 0).toDouble(), 2.0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Qty of work order WO-2: \"abc\" is not a number; the cell keeps its value."));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);

    // A command that commits the pending edit learns of the refusal and stops; the
    // message shows once.
    ui.messages.clear();
    view.setCurrentIndex(at(2, 0));
    view.edit(at(2, 0));
    QTest::keyClicks(view.indexWidget(at(2, 0)), QStringLiteral("-5"));
    EXPECT_FALSE(view.commitEdit());
    settle();
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral(
                  "Qty of work order WO-3: \"-5\" is not more than 0; the cell keeps its value.")});
    EXPECT_EQ(table.value(2, 0).toDouble(), 20.0);
    EXPECT_TRUE(view.commitEdit());
}

TEST_F(Entry, ARowCanReadItsEntriesAsAFieldOfItsOwn)
{
    // Row 1's text cell is a number field of its own name; the other rows keep the
    // column's reading.
    view.gridModel().setEntryColumn([](int row, int c) -> std::optional<GridColumn> {
        if (row != 1 || c != 3)
            return std::nullopt;
        GridColumn revenue = column(ColumnKind::Number);
        revenue.caption = QStringLiteral("Revenue");
        return revenue;
    });
    click(1, 3);
    type(QStringLiteral("12b"));
    EXPECT_EQ(table.value(1, 3), QVariant(QStringLiteral("2 first")));
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral(
                  "Revenue of work order WO-2: \"12b\" is not a number; the cell keeps its value.")});
    click(1, 3);
    type(QStringLiteral("12"));
    EXPECT_EQ(table.value(1, 3), QVariant(12.0));
    click(0, 3);
    type(QStringLiteral("12b"));
    EXPECT_EQ(table.value(0, 3), QVariant(QStringLiteral("12b")));
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(Entry, TruthColumnsAreCheckBoxesStoringMinusOneAndZero)
{
    GridModel& m = view.gridModel();
    EXPECT_EQ(m.data(at(0, 1), Qt::DisplayRole), QVariant());
    EXPECT_EQ(m.data(at(0, 1), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_FALSE(m.flags(at(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(at(0, 1)) & Qt::ItemIsUserCheckable);

    click(1, 1);
    EXPECT_EQ(table.value(1, 1), QVariant(-1));
    EXPECT_EQ(view.currentIndex(), at(1, 1));
    click(1, 1);
    EXPECT_EQ(table.value(1, 1), QVariant(0));
    view.setCurrentIndex(at(2, 1));
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(table.value(2, 1), QVariant(-1));
    EXPECT_EQ(view.currentRow(), 2);

    // A locked truth column shows its mark and keeps it.
    view.column(1)->locked = true;
    click(0, 1);
    EXPECT_EQ(table.value(0, 1), QVariant(-1));
}

TEST_F(Entry, SingleValuesShowSevenSignificantDigits)
{
    table.setValue(0, 0, double(7163.76f));
    EXPECT_EQ(view.gridModel().data(at(0, 0), Qt::DisplayRole).toString(), QStringLiteral("7163.76"));
    view.column(0)->kind = ColumnKind::Number;
    EXPECT_EQ(view.gridModel().data(at(0, 0), Qt::DisplayRole).toString(),
              QString::number(double(7163.76f), 'g', 15));
}

TEST_F(Entry, ColumnsAreWideEnoughForTheirHeadersAndTypicalValues)
{
    // A designed width that would cut the header, a date column, a typical value.
    view.column(0)->widthTwips = 300;
    view.column(0)->caption = QStringLiteral("Quantity of parts ordered");
    view.column(3)->kind = ColumnKind::Date;
    view.column(3)->widthTwips = 300;
    view.column(2)->widthTwips = 300;
    view.column(2)->typicalText = QStringLiteral("Lt: 365 days 23.50 hours");
    view.column(1)->widthTwips = 3000;
    view.applyColumns();
    for (int c = 0; c < 4; ++c)
        EXPECT_LE(view.horizontalHeader()->sectionSizeHint(c), view.columnWidth(c)) << c;
    const QFontMetrics fm = view.fontMetrics();
    EXPECT_GT(view.columnWidth(3),
              fm.horizontalAdvance(formatDateTime(toSerial(2024, 12, 28, 10, 58), false).trimmed()));
    EXPECT_GT(view.columnWidth(2), fm.horizontalAdvance(view.column(2)->typicalText));
    // A designed width is never narrowed, and grows with letters wider than designed.
    EXPECT_GE(view.columnWidth(1), 3000 / 15);
}

} // namespace
