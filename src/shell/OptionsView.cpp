/*
 * Builds the options window's widgets. The constructor lays out the shown controls: the time unit
 * frame, the two number boxes, the WIP method frame and the button row. The other controls are
 * created as children of the window but never put into a layout and are hidden, so they take no
 * room yet still hold their values. Each control goes through named() with the name of the field
 * that keeps it. Other code reads and fills the controls through the public pointers.
 */
#include "shell/OptionsView.h"

#include "gui/Named.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Qt makes radio buttons exclusive among the buttons of the same parent, so the parent given here
// decides which buttons this one turns off.
QRadioButton* option(QWidget* parent, const char* name, const char* caption)
{
    return named(new QRadioButton(QString::fromLatin1(caption), parent), name);
}

// Hidden from the start and kept out of every layout, so it takes no space in the window.
QCheckBox* hiddenCheck(QWidget* parent, const char* name, const char* caption)
{
    auto* box = named(new QCheckBox(QString::fromLatin1(caption), parent), name);
    box->hide();
    return box;
}

QLineEdit* hiddenBox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->hide();
    return box;
}

// The buttons are moved into the frame, so they become exclusive with each other instead of with
// the other radio buttons of their old parent.
QGroupBox* hiddenFrame(QWidget* parent, const char* name, const char* caption,
                       std::initializer_list<QRadioButton*> buttons)
{
    auto* frame = named(new QGroupBox(QString::fromLatin1(caption), parent), name);
    auto* layout = new QVBoxLayout(frame);
    for (QRadioButton* b : buttons) {
        b->setParent(frame);
        layout->addWidget(b);
    }
    frame->hide();
    return frame;
}

// Disabled so that it is drawn in the greyed colour of a remark rather than as a working control.
QLabel* hint(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setEnabled(false);
    return label;
}

} // namespace

OptionsView::OptionsView()
{
    setWindowTitle(QStringLiteral("Options"));

    // The three unit buttons share this frame as parent, so selecting one clears the other two.
    fraTimeUnit = named(new QGroupBox(QStringLiteral("Time Unit"), this), "fraTimeUnit");
    optSecond = option(fraTimeUnit, "optSecond", "Second");
    optMinute = option(fraTimeUnit, "optMinute", "Minute");
    optHour = option(fraTimeUnit, "optHour", "Hour");
    auto* units = new QHBoxLayout(fraTimeUnit);
    for (QRadioButton* b : {optSecond, optMinute, optHour})
        units->addWidget(b);
    // The unit in force was fixed when the input was read: the frame only shows it.
    fraTimeUnit->setEnabled(false);

    txtNofCalCycles = named(new QLineEdit(this), "txtNofCalCycles");
    txtCutoffDays = named(new QLineEdit(this), "txtCutoffDays");
    // Has no parent yet; it is taken over by the window when it is added to the main layout below.
    auto* numbers = new QFormLayout;
    numbers->addRow(QStringLiteral("# Cycles in Calendars"), txtNofCalCycles);
    numbers->addRow(QStringLiteral("Cutoff Days"), txtCutoffDays);

    fraWIPMethod = named(new QGroupBox(QStringLiteral("WIP Reduction Method"), this), "fraWIPMethod");
    optMethod1 = option(fraWIPMethod, "optMethod1", "Method 1");
    optMethod2 = option(fraWIPMethod, "optMethod2", "Method 2");
    // Each method button sits in column 0 with its remark beside it in column 1; the stretch on
    // column 1 gives any extra width to the remarks.
    auto* methods = new QGridLayout(fraWIPMethod);
    methods->addWidget(optMethod1, 0, 0);
    methods->addWidget(hint("Slow with higher WIP and lower makespan", fraWIPMethod), 0, 1);
    methods->addWidget(optMethod2, 1, 0);
    methods->addWidget(hint("Fast with lower WIP and higher makespan", fraWIPMethod), 1, 1);
    methods->setColumnStretch(1, 1);

    // The ampersand marks the next letter as the Alt shortcut.
    cmdSetCommonESTime =
        named(new QPushButton(QStringLiteral("&Set Start Time as ES Time"), this), "cmdSetCommonESTime");
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), this), "cmdClose");

    // These controls are not put into any layout, so hiding them leaves no gaps in the shown part.
    txtWaitingTimeLimit = hiddenBox(this, "txtWaitingTimeLimit");
    txtStartBeforeDuedate = hiddenBox(this, "txtStartBeforeDuedate");
    chkWT_until_DD = hiddenCheck(this, "chkWT_until_DD", "Until DD");
    // Created with the window as parent and then moved into fraDateFormat by hiddenFrame, which
    // makes the two date orders exclusive with each other only.
    optDateMmddyyyy = option(this, "optDateMmddyyyy", "mm/dd/yyyy");
    optDateDdmmyyyy = option(this, "optDateDdmmyyyy", "dd/mm/yyyy");
    fraDateFormat = hiddenFrame(this, "fraDateFormat", "Date Format", {optDateMmddyyyy, optDateDdmmyyyy});
    chkDelayMaterial = hiddenCheck(this, "chkDelayMaterial", "Delay due to material");
    chkAddFixedQtyToDemand = hiddenCheck(this, "chkAddFixedQtyToDemand", "Add fixed Qty to demand");
    txtAccuracy = hiddenBox(this, "txtAccuracy");
    txtMaxIntv = hiddenBox(this, "txtMaxIntv");
    txtRunLength = hiddenBox(this, "txtRunLength");
    txtFixedLeadTime = hiddenBox(this, "txtFixedLeadTime");
    chkReprioritizeByDD = hiddenCheck(this, "chkReprioritizeByDD", "Reprioritize by due date");
    optAccessInputFile = option(this, "optAccessInputFile", "Access File");
    // It is the only button in its frame, so it stays selected.
    optAccessInputFile->setChecked(true);
    fraInputSource = hiddenFrame(this, "fraInputSource", "Input Source", {optAccessInputFile});
    // The doubled ampersand shows a literal "&" instead of marking a shortcut.
    cmdSetStartTimeOptionsAsEST =
        named(new QPushButton(QStringLiteral("Set Start Time && Selected Times as ES Times"), this),
              "cmdSetStartTimeOptionsAsEST");
    cmdSetStartTimeOptionsAsEST->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSetCommonESTime);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);

    // Giving the layout this window as parent installs it, and all the nested layouts and widgets
    // then belong to the window.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraTimeUnit);
    layout->addLayout(numbers);
    layout->addWidget(fraWIPMethod);
    // The stretch keeps the button row at the bottom when the window is taller than its contents.
    layout->addStretch(1);
    layout->addLayout(buttons);
}
