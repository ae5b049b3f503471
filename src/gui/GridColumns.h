#pragma once
// The designed look of one grid column: what the grid shows, independent of the view.
#include "gui/Twips.h"

#include <QString>
#include <QStringList>
#include <optional>

// What a column's cells hold. The kind decides how a typed entry is read and checked
// and how a cell shows.
enum class ColumnKind {
    Text,    // free text; a cell that held a number or a date keeps its kind where the text allows
    Integer, // whole numbers
    Number,  // numbers
    Single,  // numbers kept in single precision: shown with seven significant digits
    Date,    // date-times in the display format
    Truth,   // a check box storing -1 (ticked) or 0
};

struct GridColumn
{
    QString caption;
    double widthTwips = 1440; // one inch
    bool hidden = false;
    bool locked = false;   // read-only
    bool button = false;   // shows a button in its cells
    bool centred = false;  // values centred in their cells
    QStringList valueList; // choices offered while editing; empty for free text
    // When set, the stored value of each valueList entry (same order): a cell holding
    // storedValues[i] shows as valueList[i], and choosing or typing valueList[i]
    // stores storedValues[i] ("1" shows as "MON").
    QStringList storedValues;

    ColumnKind kind = ColumnKind::Text;
    // Bounds (included) of Integer, Number and Single entries; none when not set.
    std::optional<double> minimum;
    std::optional<double> maximum;
    // The minimum itself is refused too (a quantity must be more than 0).
    bool aboveMinimum = false;
    // Integer entries of a field whose reader rounds (half to even): a fraction is taken
    // as typed, and the bounds hold for the whole number it rounds to.
    bool roundsToWhole = false;
    // What a ticked Truth cell stores: -1, or 1 where a table keeps its truth values as
    // 1 and 0.
    int tickedValue = -1;
    // An empty entry is refused (otherwise it empties the cell).
    bool required = false;
    // What an empty entry stores where the field gives emptiness a value of its own (an
    // empty priority is written as 1); without it an empty entry empties the cell.
    std::optional<double> emptyValue;
    // A value the column typically shows; the column is made wide enough for it.
    QString typicalText;
};
