#pragma once
// Colours as the stored layouts and charts write them: &HBBGGRR (blue in the high
// byte), or a system colour &H800000nn that follows the desktop palette.
#include <QColor>
#include <QString>
#include <optional>

QColor colorFromCode(qint64 code);
// Reads "&HBBGGRR" / "&H8000000C" (an optional trailing '&' allowed) or a decimal number.
std::optional<QColor> colorFromText(const QString& text);
