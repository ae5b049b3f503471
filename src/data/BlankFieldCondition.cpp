/*
 * Builds the SQL test that a field is Null or blank text.
 */
#include "data/BlankFieldCondition.h"

QString fieldHoldsNothing(const QString& field)
{
    return QStringLiteral("(%1 IS NULL OR (%1 < '!' AND typeof(%1) = 'text' "
                          "AND trim(%1, ' ' || char(9, 10, 13)) = ''))")
        .arg(field);
}
