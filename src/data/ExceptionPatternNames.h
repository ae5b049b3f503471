#pragma once
// How the rows of a worker pattern's resources and periods (CalExcep_McListWorkers,
// CalExcep_periodsWorkers) are paired with their pattern: by the text their CalExcep_name
// reads as in this program, never by the database's comparison of the stored bytes. A name
// stored in a legacy code page reads as Windows-1252 ("Os\xE9i" reads "Oséi", as its UTF-8
// does): the pattern is named so in CalExcepWorkers, and its rows are found by that reading.
#include "common/Values.h"

#include <QString>
#include <QVariant>
#include <optional>

// The pattern a stored CalExcep_name of a resource or period row names: its text (a number
// by its digits); nullopt for Null or bytes, which name no pattern.
inline std::optional<QString> patternNameOf(const QVariant& stored)
{
    if (stored.isNull() || stored.typeId() == QMetaType::QByteArray)
        return std::nullopt;
    return cellText(stored);
}
