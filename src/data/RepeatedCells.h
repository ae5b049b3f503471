#pragma once
// Cell values that repeat down a large input table (stage names, requirements, customers,
// the shop's few release and due dates), converted once and shared by every row that
// holds them: the table needs one copy of each text, and a date text is parsed once.
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

// Texts stored once; a cell that holds an equal text shares the stored copy.
class SharedTexts
{
public:
    // The value itself, holding the shared copy when it is a non-empty text.
    QVariant share(QVariant v);

private:
    QSet<QString> texts_;
};

// Date fields as date-time cells (storedDate), each distinct text converted once.
class StoredDates
{
public:
    // storedDate(v).
    QVariant date(const QVariant& v);
    // storedDateOrValue(v).
    QVariant dateOrValue(const QVariant& v);

private:
    QHash<QString, QVariant> dates_;
};
