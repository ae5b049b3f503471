#pragma once
// The line printer on a QPrinter: the system's default printer, or a PDF file when one
// is named (the tests print there). Lines go down the page at the font's line spacing;
// a full page starts the next one. Without any printer the document cannot begin, and
// printing fails.
#include "common/LinePrinter.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

class SystemPrinter : public LinePrinter
{
public:
    // pdfFile empty: the default printer.
    explicit SystemPrinter(const QString& pdfFile = QString());
    ~SystemPrinter() override;

protected:
    double columnsOf(const QString& text) const override;
    bool beginDocument() override;
    bool printPieces(const std::vector<Piece>& pieces) override;
    bool endDocument() override;
    void discardDocument() override;
    void orientationChanged(int orientation) override;
    void fontChanged(const QString& family, double points) override;

private:
    double columnWidth() const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    double y_ = 0.0;
};
