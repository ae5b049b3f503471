#pragma once
// Printing plain text lines in character columns. A line is a sequence of texts and tab
// stops; Tab(n) moves the print position to column n (columns from 1, in the width of
// the current font's average character), and when the position is already past column
// n the next item starts at column n of the following line. Texts without a tab stop
// between them follow each other directly. Pages are the backend's business: reports
// never start one themselves.
//
// The lines of one report form one document: the first line starts it, endDoc() sends
// it as one job, abortDoc() discards it. Backends: the system printer (through QPrinter,
// in the GUI) and RecordingPrinter, which keeps every line as text.
#include <QString>
#include <QStringList>
#include <vector>

// The text cut to, or filled up with blanks to, exactly `width` characters.
QString fitField(const QString& text, int width);

// The items of one printed line.
class PrintLine
{
public:
    struct Item
    {
        int tab = 0; // a tab stop to this column when > 0, else the text
        QString text;
    };

    PrintLine& text(const QString& t);
    PrintLine& tab(int column);
    // The text cut to, or filled up with blanks to, exactly `width` characters.
    PrintLine& field(const QString& t, int width);

    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

enum PrintOrientation : int { Portrait = 1, Landscape = 2 };

class LinePrinter
{
public:
    virtual ~LinePrinter() = default;

    int orientation() const { return orientation_; }
    void setOrientation(int orientation);
    void setFont(const QString& family, double points);

    // Lays the line out and prints it (one or more lines of the page); false when the
    // backend failed.
    bool print(const PrintLine& line);
    // An empty line.
    bool print() { return print(PrintLine()); }
    // Sends the document; false when it could not be sent.
    bool endDoc();
    // Discards the document begun, if any.
    void abortDoc();
    bool documentOpen() const { return open_; }

protected:
    // A piece of a line placed at a column (from 1; fractions where a text ended mid-column).
    struct Piece
    {
        double column = 1.0;
        QString text;
    };
    // The width of the text in columns of the current font.
    virtual double columnsOf(const QString& text) const = 0;
    virtual bool beginDocument() = 0;
    virtual bool printPieces(const std::vector<Piece>& pieces) = 0;
    virtual bool endDocument() = 0;
    virtual void discardDocument() = 0;
    virtual void orientationChanged(int orientation) = 0;
    virtual void fontChanged(const QString& family, double points) = 0;

private:
    bool flushPieces(std::vector<Piece>& pieces);

    int orientation_ = Portrait;
    bool open_ = false;
};

// Keeps each printed line as text (pieces placed by padding with blanks to their
// column, one column per character; an empty piece adds nothing) and every orientation and font change, the
// end and the abort of each document, in the order they happened.
class RecordingPrinter : public LinePrinter
{
public:
    // The lines of the document being printed, or of the last one ended.
    QStringList lines;
    // "orientation 2", "font Arial 8", "begin", "end", "abort".
    QStringList events;
    // Documents ended and sent.
    std::vector<QStringList> documents;
    // When set, printing the line of this number (from 1 in the document) fails.
    int failAtLine = 0;

protected:
    double columnsOf(const QString& text) const override { return double(text.size()); }
    bool beginDocument() override;
    bool printPieces(const std::vector<Piece>& pieces) override;
    bool endDocument() override;
    void discardDocument() override;
    void orientationChanged(int orientation) override;
    void fontChanged(const QString& family, double points) override;
};
