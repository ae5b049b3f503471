/*
 * Builds the create-jobs form: a scroll area whose page holds a grid with a caption and a line
 * edit per row, and check boxes and buttons placed beside it. The widgets are public members
 * created here with the page as parent, so the page owns them and other code reads and connects
 * them.
 */
#include "editors/jobs/CreateNewJobsView.h"

#include "gui/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* box(QWidget* parent, const char* name, bool centred = false)
{
    auto* b = named(new QLineEdit(parent), name);
    if (centred)
        b->setAlignment(Qt::AlignCenter);
    // Room for a date and time as the formats show it.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(" 12/28/28 10:58 PM ")) + 12);
    return b;
}

} // namespace

CreateNewJobsView::CreateNewJobsView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The page fills the area, and scroll bars appear only when the area is smaller than the page.
    setWidgetResizable(true);
    auto* page = new QWidget;

    txtJobIDForCopies = box(page, "txtJobIDForCopies");
    txtPriority = box(page, "txtPriority", true);
    chkPriorityIncrement =
        named(new QCheckBox(QStringLiteral("With Increment"), page), "chkPriorityIncrement");
    // The increment starts checked.
    chkPriorityIncrement->setChecked(true);
    txtQty = box(page, "txtQty", true);
    txtESTime = box(page, "txtESTime");
    txtDueDate = box(page, "txtDueDate");
    txtItemNum = box(page, "txtItemNum");
    txtItemDescription = box(page, "txtItemDescription");
    txtCopyCount = box(page, "txtCopyCount", true);
    chkFileSave = named(new QCheckBox(QStringLiteral("Save to File"), page), "chkFileSave");
    cmdCreateJobs = named(new QPushButton(QStringLiteral("Create &Jobs"), page), "cmdCreateJobs");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), page), "cmdClose");

    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // The array order is the row order: Job ID is row 0, the copy count row 7.
    const std::pair<const char*, QLineEdit*> rows[] = {{"Job ID", txtJobIDForCopies},
                                                       {"Priority", txtPriority},
                                                       {"Qty", txtQty},
                                                       {"ES Time", txtESTime},
                                                       {"Due Date", txtDueDate},
                                                       {"Item Number", txtItemNum},
                                                       {"Item Desc.", txtItemDescription},
                                                       {"#  Copies", txtCopyCount}};
    int row = 0;
    for (const auto& [caption, edit] : rows) {
        auto* label = new QLabel(QString::fromLatin1(caption), page);
        // The label is tied to its box as its buddy.
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        ++row;
    }
    // Row 1 is the Priority row, so the check box stands beside Priority.
    grid->addWidget(chkPriorityIncrement, 1, 2);
    // After the loop row is 8, the first row below the boxes.
    grid->addWidget(chkFileSave, row, 1);
    // The buttons stand at the right: Exit near the top, Create Jobs near the bottom.
    grid->addWidget(cmdClose, 1, 3);
    // row - 1 is 7; the button spans rows 7 and 8, the copy count and "Save to File" rows.
    grid->addWidget(cmdCreateJobs, row - 1, 3, 2, 1, Qt::AlignVCenter);
    // Only column 1 takes extra width, so the boxes widen with the window.
    grid->setColumnStretch(1, 1);
    // Empty row 9 takes the extra height, keeping the rows at the top.
    grid->setRowStretch(row + 1, 1);
    setWidget(page);
}
