#pragma once
// The SQL condition that a field holds nothing: Null, or a text of blanks (spaces, tabs,
// line ends). The load treats such a Job_ID as none, so whatever selects rows without one
// asks the same question.
#include <QString>

// `field` is a field name the program itself chose, never outside input.
QString fieldHoldsNothing(const QString& field);
