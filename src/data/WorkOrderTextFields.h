#pragma once
// The text fields of Jobs and TASKS that the writers of work orders write, each with the
// column of JobTable or OperationTable it is written from. A stored text in one of them
// whose bytes are no UTF-8 keeps those bytes while the planner leaves it as it was read
// (KeptColumns); every writer looks for such texts in these fields.
#include "common/TableColumns.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

using TextFields = QList<QPair<int, QString>>;

inline const TextFields& JobTextFields()
{
    static const TextFields fields{{JobColumn::Id, QStringLiteral("Job_ID")},
                                   {JobColumn::Name, QStringLiteral("Job_Name")},
                                   {JobColumn::Customer, QStringLiteral("Customer_Name")},
                                   {JobColumn::PartNumber, QStringLiteral("Job_Type")},
                                   {JobColumn::PartDescription, QStringLiteral("Job_Description")},
                                   {JobColumn::SalesOrder, QStringLiteral("Sales_Order")}};
    return fields;
}

inline const TextFields& TaskTextFields()
{
    static const TextFields fields{{OperationColumn::JobId, QStringLiteral("Job_ID")},
                                   {OperationColumn::TaskDesc, QStringLiteral("Task_Description")},
                                   {OperationColumn::Predecessors, QStringLiteral("Preceded_By")},
                                   {OperationColumn::ResRqmt, QStringLiteral("ResRqmts")},
                                   {OperationColumn::ExtPreced, QStringLiteral("External_Preced")}};
    return fields;
}

// The field names alone.
inline QStringList textFieldNames(const TextFields& fields)
{
    QStringList names;
    for (const auto& field : fields)
        names << field.second;
    return names;
}
