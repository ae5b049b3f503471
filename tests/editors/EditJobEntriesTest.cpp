// The work-order editor's header takes in each row what that field can hold: an entry
// that would be stored as something else is refused at once, naming the field and what
// it takes, and the value stays; what the header shows is what the save writes.
#include "EditJobFixture.h"

#include "common/TableColumns.h"
#include "data/InputDatabase.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

namespace Row = JobHeaderRow;

class EditJobEntries : public EditJobTest
{
protected:
    // Types into a header value cell as the planner does; false when it was refused.
    bool type(int row, const QString& text) const
    {
        GridView* header = grid("TDBGSingleJob");
        const QModelIndex at = header->gridModel().index(row, JobHeaderColumn::Value);
        const bool taken = header->gridModel().setData(at, text, Qt::EditRole);
        QCoreApplication::processEvents(); // a refusal shows once the edit has ended
        return taken;
    }
    QVariant value(int row) { return editor().headerTable().value(row, JobHeaderColumn::Value); }
    QString caption(int row) { return editor().headerTable().text(row, JobHeaderColumn::Caption); }
    // A field of the shown work order's row in the database.
    QVariant stored(const char* field) const
    {
        auto rs = state.InputDbConnection->select(
            QStringLiteral("SELECT \"%1\" FROM Jobs WHERE Job_ID = ?").arg(QLatin1String(field)),
            {editor().currentJobId()});
        return rs && rs->rowCount() == 1 ? rs->value(0, 0) : QVariant(QStringLiteral("no row"));
    }
};

TEST_F(EditJobEntries, EntriesAFieldCannotHoldAreRefusedAndTheValueStays)
{
    start();
    openEditor(1);
    ASSERT_EQ(editor().currentJobId(), QStringLiteral("WO-A"));
    ASSERT_TRUE(type(Row::Revenue, QStringLiteral("2737.32")));
    struct Case
    {
        int row;
        const char* entry;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {Row::Qty, "abc", "\"abc\" is not a number"},
        {Row::Qty, "1,000", "\"1,000\" is not a number"},
        {Row::Revenue, "abc", "\"abc\" is not a number"},
        {Row::Demand, "5/h", "\"5/h\" is not a number"},
        {Row::Select, "yes", "\"yes\" is not 1 or 0"},
        // As far as the next Schedule takes a Priority or Penalty.
        {Row::Priority, "40000", "\"40000\" is not between -32768 and 32767"},
        {Row::Priority, "32767.5", "\"32767.5\" is not between -32768 and 32767"},
        {Row::Penalty, "10 min", "\"10 min\" is not a number"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        const QVariant before = value(c.row);
        EXPECT_FALSE(type(c.row, QString::fromLatin1(c.entry))) << c.entry;
        EXPECT_EQ(value(c.row), before) << c.entry;
        EXPECT_EQ(ui.messageTexts(),
                  QStringList{caption(c.row) + QStringLiteral(" of work order WO-A: ") +
                              QString::fromLatin1(c.problem) + QStringLiteral("; the cell keeps its value.")})
            << c.entry;
    }
    EXPECT_EQ(caption(Row::Qty), QStringLiteral("Qty"));
    EXPECT_EQ(value(Row::Revenue), QVariant(2737.32));
}

TEST_F(EditJobEntries, WhatTheHeaderTakesIsWhatTheSaveWrites)
{
    start();
    openEditor(1);
    // Any number selects (shown as 1); a Priority the Schedule rounds stays as typed, one
    // of 0 or less is written as 1.
    ASSERT_TRUE(type(Row::Select, QStringLiteral("2")));
    EXPECT_EQ(value(Row::Select), QVariant(1));
    ASSERT_TRUE(type(Row::Penalty, QStringLiteral("2.5")));
    ASSERT_TRUE(type(Row::Priority, QStringLiteral("-3")));
    ASSERT_TRUE(type(Row::Qty, QStringLiteral(" 1000 ")));
    ASSERT_TRUE(type(Row::Revenue, QStringLiteral("2737.32")));
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    EXPECT_EQ(stored("Select").toInt(), -1);
    EXPECT_EQ(stored("Penalty").toDouble(), 2.5);
    EXPECT_EQ(stored("Priority").toInt(), 1);
    EXPECT_EQ(stored("Qty").toDouble(), 1000.0);
    EXPECT_EQ(stored("Revenue").toDouble(), 2737.32);
    EXPECT_EQ(state.JobTable.value(editor().currentJobRow(), JobColumn::Select), QVariant(-1));

    // An entry still being typed that the field refuses stops the save: only its message.
    ui.messages.clear();
    GridView* header = grid("TDBGSingleJob");
    const QModelIndex qty = header->gridModel().index(Row::Qty, JobHeaderColumn::Value);
    header->setCurrentIndex(qty);
    header->edit(qty);
    auto* box = qobject_cast<QLineEdit*>(header->indexWidget(qty));
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("1,000"));
    click("cmdFileSave");
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.messageTexts(),
              QStringList{QStringLiteral(
                  "Qty of work order WO-A: \"1,000\" is not a number; the cell keeps its value.")});
    EXPECT_EQ(stored("Qty").toDouble(), 1000.0);
}

TEST_F(EditJobEntries, AnEmptiedPriorityOrPenaltyIsTakenAsTheSaveWritesIt)
{
    start();
    openEditor(1);
    // The header shows what the save writes for them (Priority 1, Penalty 0), and the
    // work order schedules with it.
    ASSERT_TRUE(type(Row::Priority, QString()));
    ASSERT_TRUE(type(Row::Penalty, QStringLiteral(" ")));
    EXPECT_EQ(value(Row::Priority).toDouble(), 1.0);
    EXPECT_EQ(value(Row::Penalty).toDouble(), 0.0);
    click("cmdFileSave");
    EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Project data saved to Access file")});
    EXPECT_EQ(stored("Priority").toInt(), 1);
    EXPECT_EQ(stored("Penalty").toInt(), 0);
    ui.messages.clear();
    control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(SmallShopStart);
    click("cmdSchedule");
    EXPECT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
}

} // namespace
