/*
 * Computes each template's operation count from TemplateOpCounts, and its first row in
 * TemplateOpTable by adding the counts in template order. Throws when TemplateOpCounts has fewer
 * than count+1 entries, a count is negative, or the rows run past the table.
 */
#include "model/TemplateRows.h"

#include "common/ProgramState.h"

#include <cstdint>
#include <stdexcept>

TemplateRows::TemplateRows(const ProgramState& s)
{
    count = int(s.TemplateNames.size()) - 1;
    if (count < 0 || int(s.TemplateOpCounts.size()) < count + 1)
        throw std::runtime_error("template counts");
    std::int64_t row = 0;
    ops.resize(std::size_t(count) + 1, 0);
    first.resize(std::size_t(count) + 1, 0);
    for (int t = 1; t <= count; ++t) {
        ops[t] = s.TemplateOpCounts[std::size_t(t)];
        first[t] = int(row);
        row += ops[t];
        if (ops[t] < 0 || row > s.TemplateOpTable.rowCount())
            throw std::runtime_error("template rows");
    }
}
