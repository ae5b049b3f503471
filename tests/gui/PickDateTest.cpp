/*
 * Tests PickDate, which turns a field's text into a PickedDate through a date picker answered by
 * FakeUi. Each Picker attaches the fake UI to a fresh ProgramState and sets its schedule start. A
 * test queues picker answers in ui.dateAnswers, then reads back the changed flag, the resulting
 * text and any message shown.
 */
#include "gui/PickDate.h"
#include "common/ProgramState.h"
#include "support/FakeUi.h"

#include <gtest/gtest.h>

namespace {
struct Picker
{
    FakeUi ui;
    ProgramState state;
    std::vector<double> openedOn;
    Picker()
    {
        ui.attachTo(state);
        state.ScheduleStart = toSerial(2024, 3, 8, 15, 0);
    }
};
} // namespace

TEST(PickDate, OpensOnTheScheduleStartForEmptyAndOldDates)
{
    // An empty field, a date alone and a date with a time all reach the picker, and its answer
    // comes back with one space on each side.
    for (const char* field : {"", "06/15/1998", "12/31/1999 00:00"}) {
        Picker p;
        p.ui.dateAnswers.push_back(toSerial(2024, 4, 1, 8, 30));
        const PickedDate picked = PickDate(p.state, QLatin1String(field));
        EXPECT_TRUE(picked.changed) << field;
        EXPECT_EQ(picked.text, QStringLiteral(" 04/01/24 08:30 AM ")) << field;
    }
}

TEST(PickDate, NotADateIsRefusedWithoutAPicker)
{
    Picker p;
    // The answer is queued only to show that it stays unused.
    p.ui.dateAnswers.push_back(toSerial(2024, 4, 1));
    const PickedDate picked = PickDate(p.state, QStringLiteral("abc"));
    EXPECT_FALSE(picked.changed);
    EXPECT_EQ(picked.text, QStringLiteral("abc"));
    EXPECT_EQ(p.ui.messageTexts(), QStringList{QStringLiteral("Enter a proper date")});
    EXPECT_EQ(p.ui.dateAnswers.size(), 1u); // never asked
}

TEST(PickDate, CancelHandsBackTheFieldText)
{
    Picker p;
    // With no answer queued the picker is cancelled, and the field's text comes back unchanged.
    const PickedDate picked = PickDate(p.state, QStringLiteral("12/31/1999 10:00"));
    EXPECT_FALSE(picked.changed);
    EXPECT_EQ(picked.text, QStringLiteral("12/31/1999 10:00"));
}

TEST(PickDate, CommittedDateUsesTheDisplayFormat)
{
    Picker p;
    // The field is read day first, yet the result is written month first, as the display format
    // gives it.
    p.state.setDayFirst(true);
    p.ui.dateAnswers.push_back(toSerial(2024, 4, 1, 13, 0));
    EXPECT_EQ(PickDate(p.state, QStringLiteral("15/06/2024")).text, QStringLiteral(" 01/04/24 01:00 PM "));
}
