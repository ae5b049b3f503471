#pragma once
// Whether rows read in the order a table hands them out already stand in the order an
// ORDER BY on their key fields would give, so that the database need not sort them.
// Only orders that the values themselves prove count: wherever the database's own
// comparison could differ from ours, the answer is "unknown" and the caller sorts in SQL.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <vector>

class InputDatabase;

enum class SqlOrder { Before, Same, After, Unknown };

// How ORDER BY places value a against value b in a field compared bytewise (the BINARY
// collation): Null first, then numbers by value, then texts by their characters, then
// blobs. Unknown for an integer against a real, a blob, or a text that is not plain ASCII
// (only there do the characters as read and the stored bytes order alike in every
// database encoding).
SqlOrder sqlOrder(const QVariant& a, const QVariant& b);

// Checks that the key fields of row after row rise strictly: then the keys are unique,
// and the rows stand exactly as ORDER BY on those fields would place them.
class RisingKeys
{
public:
    // The current row's keys, in ORDER BY's order of fields. False as soon as they do not
    // provably come after the row before; the rows must then be sorted by the database.
    bool follow(std::initializer_list<QVariant> keys);
    // Whether the last row followed had the first key of the row before it (the same
    // value, as ORDER BY compares them), so that only the keys after it rose.
    bool firstKeyRepeated() const { return firstKeyRepeated_; }

private:
    std::vector<QVariant> last_;
    bool firstKeyRepeated_ = false;
};

// Whether ORDER BY on the fields of this table compares their stored values bytewise:
// the table is an ordinary one and declares no collation. `table` comes from the
// program's own constants.
bool OrdersByStoredValues(InputDatabase& db, const QString& table);

// The fields of a table with their declared types.
struct DeclaredColumns
{
    QStringList names, types;

    // Whether a comparison with this field, against another such field, takes two texts as
    // they are: its declared type gives it text or no affinity, so the database converts
    // no text to a number first. False for a field the table lacks.
    bool comparesTextAsIs(const QString& field) const;
};

// nullopt when the table cannot be read. `table` comes from the program's own constants.
std::optional<DeclaredColumns> DeclaredColumnsOf(InputDatabase& db, const QString& table);
