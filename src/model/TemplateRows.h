#pragma once
// The routing templates 1..nT as the work-order generations use them: each one's
// operation count and where its rows begin in TemplateOpTable, computed once. The rows
// of the templates follow one another in TemplateNames order.
#include <vector>

struct ProgramState;

struct TemplateRows
{
    int count = 0;             // nT
    std::vector<int> ops{0};   // 1..nT
    std::vector<int> first{0}; // 1..nT

    // Throws std::runtime_error when the counts do not fit TemplateOpTable.
    explicit TemplateRows(const ProgramState& s);
};
