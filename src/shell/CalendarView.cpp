/*
 * Builds the widgets of the date and time picker and lays them out. A top row holds the captioned
 * Year, Month, Day and Time boxes. Below it are the month list, the day grid under its caption,
 * and the AM/PM choice above the time list. Commit and Cancel sit at the bottom right. Only the
 * time box accepts typing, and the year box has a vertical scroll bar beside it. fitDayGrid is
 * kept apart from the constructor because the grid's size depends on columns that are set later.
 */
#include "shell/CalendarView.h"

#include "common/DateTime.h"
#include "gui/GridView.h"
#include "gui/Named.h"
#include "shell/MonthGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Creates a named line edit that is read-only unless `editable` is set.
QLineEdit* box(QWidget* parent, const char* name, bool editable)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(!editable);
    return e;
}

// A caption over its box, as the picker labels its four boxes.
QVBoxLayout* labelled(QWidget* parent, const char* caption, QLayout* field)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(new QLabel(QString::fromUtf8(caption), parent));
    column->addLayout(field);
    return column;
}

// Wraps one widget in a row so it can be passed to labelled, which takes a layout.
QHBoxLayout* single(QWidget* w)
{
    auto* row = new QHBoxLayout;
    row->addWidget(w);
    return row;
}

} // namespace

void CalendarView::fitDayGrid()
{
    // Seven day columns and the six week rows a month can need, shown whole without
    // scrolling. Measured once the grid has its columns: their widths are the designed
    // twips scaled by the font, and the header has its height.
    const int frame = 2 * TDBGCal->frameWidth();
    // The horizontal header's length is the sum of the column widths, so the frame on both sides
    // is added to it.
    const int width = TDBGCal->horizontalHeader()->length() + frame;
    const int height = TDBGCal->horizontalHeader()->sizeHint().height() +
                       6 * TDBGCal->verticalHeader()->defaultSectionSize() + frame;
    TDBGCal->setFixedSize(width, height);
    gridCaption->setFixedWidth(width);
}

CalendarView::CalendarView()
{
    setWindowTitle(QStringLiteral("Date & Time Selection"));

    lstMonths = named(new QListWidget(this), "lstMonths");
    for (int m = 1; m <= 12; ++m)
        lstMonths->addItem(monthName(m, false));
    // The list is as wide as the widest month name plus its frame and 8 px. Its minimum height
    // fits all twelve rows.
    lstMonths->setFixedWidth(lstMonths->sizeHintForColumn(0) + 2 * lstMonths->frameWidth() + 8);
    lstMonths->setMinimumHeight(12 * lstMonths->sizeHintForRow(0) + 2 * lstMonths->frameWidth());

    gridCaption = new QLabel(this);
    gridCaption->setAlignment(Qt::AlignCenter);
    gridCaption->setFrameShape(QFrame::StyledPanel);
    TDBGCal = named(new GridView(this), "TDBGCal");
    // The day grid is read-only with a single selection and no row header. It has no scroll bars
    // because fitDayGrid sizes it to show the whole month.
    TDBGCal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGCal->setSelectionMode(QAbstractItemView::SingleSelection);
    TDBGCal->verticalHeader()->setVisible(false);
    TDBGCal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TDBGCal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    txtYear = box(this, "txtYear", false);
    VScroll1 = named(new QScrollBar(Qt::Vertical, this), "VScroll1");
    txtMonth = box(this, "txtMonth", false);
    txtDay = box(this, "txtDay", false);
    txtTime = box(this, "txtTime", true);
    // The year, month and day boxes fit five digits plus padding; the time box fits " 00:00 AM".
    for (QLineEdit* e : {txtYear, txtMonth, txtDay})
        e->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    txtTime->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral(" 00:00 AM")) + 12);
    // The scroll bar is made as tall as the year box so the two line up.
    VScroll1->setFixedHeight(txtYear->sizeHint().height());

    auto* halfDay = new QGroupBox(QStringLiteral("AM/PM"), this);
    optAM = named(new QRadioButton(QStringLiteral("AM"), halfDay), "optAM");
    optPM = named(new QRadioButton(QStringLiteral("PM"), halfDay), "optPM");
    auto* halfDayLayout = new QHBoxLayout(halfDay);
    halfDayLayout->addWidget(optAM);
    halfDayLayout->addWidget(optPM);

    lstTime = named(new QListWidget(this), "lstTime");
    lstTime->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00 AM")) + 40);

    cmdCommit = named(new QPushButton(QStringLiteral("&Commit"), this), "cmdCommit");
    cmdClose = named(new QPushButton(QStringLiteral("Cancel && Exit"), this), "cmdClose");
    // Commit is the default button, so Enter activates it.
    cmdCommit->setDefault(true);

    auto* year = new QHBoxLayout;
    // Zero spacing keeps the scroll bar flush against the year box.
    year->setSpacing(0);
    year->addWidget(txtYear);
    year->addWidget(VScroll1);
    auto* boxes = new QHBoxLayout;
    boxes->addLayout(labelled(this, "Year", year));
    boxes->addLayout(labelled(this, "Month", single(txtMonth)));
    boxes->addLayout(labelled(this, "Day", single(txtDay)));
    boxes->addLayout(labelled(this, "Time", single(txtTime)));
    // The stretch keeps the four boxes at the left.
    boxes->addStretch();

    auto* month = new QVBoxLayout;
    month->setSpacing(0);
    month->addWidget(gridCaption);
    month->addWidget(TDBGCal);
    // The grid has a fixed size, so the stretch below it holds it at the top.
    month->addStretch();

    auto* time = new QVBoxLayout;
    time->addWidget(halfDay);
    // The time list takes the spare height of its column.
    time->addWidget(lstTime, 1);

    auto* pickers = new QHBoxLayout;
    pickers->addWidget(lstMonths);
    pickers->addLayout(month);
    pickers->addLayout(time);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCommit);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    // The pickers take the window's spare height, leaving the boxes and buttons at their natural
    // size.
    layout->addLayout(pickers, 1);
    layout->addLayout(buttons);
}
