#pragma once
// The options window's controls as values: what they show when the window opens, and
// storing them back into the options when it closes, with the limits and roundings
// of each option.
#include <QString>

struct ProgramState;

struct OptionEntries
{
    int timeUnit = 3600; // seconds of the selected unit: 1, 60 or 3600
    QString calendarCycles;
    QString cutoffDays;
    int wipMethod = 0; // 1 or 2; 0 when neither button is selected
    QString waitingTimeLimit;
    QString startBeforeDue;
    bool waitUntilDueDate = false;
    bool dayFirst = false;
    bool delayDueToMaterial = false;
    bool addFixedQtyToDemand = false;
    QString accuracy;
    QString maxInterval;
    QString runLength;
    QString fixedLeadTimeDays;
    bool reprioritizeByDueDate = false;
};

OptionEntries optionEntries(const ProgramState& s);

// Stores the entries in the designed order. A whole number too large for its option, a
// number beyond single precision or a lead time beyond 32-bit seconds stops the storing
// there and returns false: the options stored before it keep their new values.
bool storeOptionEntries(ProgramState& s, const OptionEntries& e);
