#pragma once
// How a text stored in the input database reads in this program, from its stored bytes.
// Bytes that are UTF-8 read as UTF-8. Bytes that are no UTF-8 come from a legacy tool or a
// CSV file in a Windows code page: they read as Windows-1252, so that "M\xFCller" is
// "Müller" and the en dash of "WO\x96" "1004" a dash, and two names that differ in such a
// letter stay two. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) read as the control characters of the same number.
#include <QByteArrayView>
#include <QString>

QString textOfStoredBytes(QByteArrayView bytes);
