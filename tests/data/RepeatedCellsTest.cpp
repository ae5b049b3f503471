/*
 * Checks two caches of cell values. SharedTexts.share returns a value equal to its input and hands
 * equal texts back on one shared character buffer. Nulls, empty texts and non-text values pass
 * through with their type and nullness kept. StoredDates answers date and dateOrValue exactly as
 * storedDate and storedDateOrValue do, on both the first call and a repeated one.
 */
#include "data/RepeatedCells.h"
#include "data/FieldValues.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

const QChar* textData(const QVariant& v)
{
    // Only valid for a variant holding a QString. Returns the pointer to its characters, so two
    // variants with equal pointers share one buffer.
    return static_cast<const QString*>(v.constData())->constData();
}

TEST(SharedTexts, EqualTextsShareOneCopyAndEveryValueStaysAsItWas)
{
    SharedTexts texts;
    const QVariant first = texts.share(QString(QStringLiteral("GROUP-1")));
    const QVariant again = texts.share(QString(QStringLiteral("GROUP-1")));
    EXPECT_EQ(again, QVariant(QStringLiteral("GROUP-1")));
    // The second "GROUP-1" points at the first one's characters.
    EXPECT_EQ(textData(again), textData(first));
    EXPECT_NE(textData(texts.share(QString(QStringLiteral("GROUP-2")))), textData(first));

    // Null and empty texts are distinct cells; other types pass unchanged.
    const QVariant cases[] = {
        QVariant(),    QVariant(QString()),          QVariant(QStringLiteral("")),        QVariant(7),
        QVariant(2.5), QVariant(qlonglong(1) << 40), QVariant(QStringLiteral(" GROUP-1"))};
    // Each value is shared twice, so the second pass gets whatever share kept from the first.
    for (const QVariant& v : cases) {
        for (int pass = 0; pass < 2; ++pass) {
            const QVariant shared = texts.share(v);
            EXPECT_EQ(shared.typeId(), v.typeId()) << v.toString().toStdString();
            EXPECT_EQ(shared.isNull(), v.isNull()) << v.toString().toStdString();
            EXPECT_EQ(shared, v) << v.toString().toStdString();
            if (v.typeId() == QMetaType::QString) {
                // Null and empty texts must stay apart, so the text's own nullness is checked, not
                // only the variant's.
                EXPECT_EQ(shared.toString().isNull(), v.toString().isNull()) << pass;
            }
        }
    }
}

// Each distinct date text is converted once; every answer, the first and the remembered
// ones, is the one the plain conversion gives.
TEST(StoredDates, RememberedDatesAreTheDatesStoredDateGives)
{
    // The cases are a text with spaces, an impossible date, a text that is no date, empty and null
    // texts, a null variant, a number and a date-time.
    const QVariant cases[] = {QVariant(QStringLiteral("2027-01-04 06:00:00")),
                              QVariant(QStringLiteral("2027-01-04")),
                              QVariant(QStringLiteral(" 2027-01-04 16:30:00 ")),
                              QVariant(QStringLiteral("2027-02-30 06:00:00")),
                              QVariant(QStringLiteral("next week")),
                              QVariant(QStringLiteral("")),
                              QVariant(QString()),
                              QVariant(),
                              QVariant(45000),
                              QVariant(QDateTime(QDate(2027, 1, 4), QTime(6, 0)))};
    StoredDates dates;
    // The second pass repeats every value, so its answers are the remembered ones.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QVariant& v : cases) {
            const std::string name = v.toString().toStdString();
            const QVariant d = dates.date(v);
            EXPECT_EQ(d, storedDate(v)) << name << " pass " << pass;
            EXPECT_EQ(d.typeId(), storedDate(v).typeId()) << name;
            const QVariant dv = dates.dateOrValue(v);
            EXPECT_EQ(dv, storedDateOrValue(v)) << name << " pass " << pass;
            EXPECT_EQ(dv.typeId(), storedDateOrValue(v).typeId()) << name;
        }
    }
}

} // namespace
