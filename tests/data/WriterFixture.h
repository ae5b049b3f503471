/*
 * Gives each writer test a fresh ProgramState with a FakeUi attached and a temporary input
 * database opened in it. rows() runs a query and fails the test on a query error.
 */
#pragma once
// A program state with an open temporary input database, for the writer tests.
#include "common/ProgramState.h"
#include "data/InputDatabase.h"
#include "support/FakeUi.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

class WriterTest : public ::testing::Test
{
protected:
    TempDatabase temp;
    ProgramState s;
    FakeUi ui;

    void SetUp() override
    {
        ui.attachTo(s);
        ASSERT_TRUE(temp.openIn(s));
        // Messages from opening are dropped so that each test sees only its own.
        ui.messages.clear();
    }
    InputDatabase& db() { return *s.InputDbConnection; }
    RecordSet rows(const QString& sql, const QVariantList& values = {})
    {
        auto rs = db().select(sql, values);
        EXPECT_TRUE(rs) << db().lastError().toStdString();
        return rs ? *rs : RecordSet();
    }
};
