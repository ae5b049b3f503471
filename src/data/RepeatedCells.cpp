#include "data/RepeatedCells.h"

#include "data/FieldValues.h"

namespace {
// Beyond this many distinct values a column does not repeat enough to be worth the
// look-up table; the values seen so far are still shared.
constexpr qsizetype MostRemembered = 1 << 16;
} // namespace

QVariant SharedTexts::share(QVariant v)
{
    if (v.typeId() != QMetaType::QString)
        return v;
    const QString* text = static_cast<const QString*>(v.constData());
    // Empty texts stay as they are: a null text and an empty one compare equal here but
    // are distinct cells.
    if (text->isEmpty())
        return v;
    const auto found = texts_.constFind(*text);
    if (found != texts_.cend())
        return QVariant(*found);
    if (texts_.size() < MostRemembered)
        texts_.insert(*text);
    return v;
}

QVariant StoredDates::date(const QVariant& v)
{
    if (v.typeId() != QMetaType::QString)
        return storedDate(v);
    const QString& text = *static_cast<const QString*>(v.constData());
    const auto found = dates_.constFind(text);
    if (found != dates_.cend())
        return *found;
    QVariant d = storedDate(v);
    if (dates_.size() < MostRemembered)
        dates_.insert(text, d);
    return d;
}

QVariant StoredDates::dateOrValue(const QVariant& v)
{
    QVariant d = date(v);
    return d.isNull() ? v : d;
}
