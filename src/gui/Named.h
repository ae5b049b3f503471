#pragma once
// Gives a control its designed name, by which the program and the tests find it.
#include <QLatin1String>

template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
