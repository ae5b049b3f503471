#pragma once
// How a text stored in the input database reads in this program, from its stored bytes.
// A database keeps every text in one encoding, chosen by the program that made the file:
// UTF-8, or UTF-16 (little or big end first) where that program used SQLite's UTF-16
// interface, as Windows programs often do. UTF-16 always reads as it was typed.
// In a UTF-8 database, bytes that are UTF-8 read as UTF-8. Bytes that are no UTF-8 come from a legacy tool or
// a CSV file in a Windows code page: they read as Windows-1252, so that "M\xFCller" is "Müller" and the en
// dash of "WO\x96" "1004" a dash, and two names that differ in such a letter stay two. The five bytes
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the same
// number.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

enum class TextEncoding { Utf8, Utf16le, Utf16be };

// The encoding SQLite's "PRAGMA encoding" names ("UTF-8", "UTF-16le", "UTF-16be").
TextEncoding textEncodingNamed(const QString& name);

// The text stored bytes of a UTF-8 database read as.
QString textOfStoredBytes(QByteArrayView bytes);
// The text stored bytes read as in a database of `encoding`; in UTF-16 an odd last byte,
// which no text holds, is left out.
QString textOfStoredBytes(QByteArrayView bytes, TextEncoding encoding);
// The bytes a database of `encoding` stores `text` as: the text's stored form.
QByteArray storedBytesOf(const QString& text, TextEncoding encoding);
