/*
 * Draws lines of text pieces onto a QPrinter through one QPainter: beginDocument starts painting
 * at the top, each printPieces call draws one line and moves down by the font's line height, and
 * endDocument or discardDocument finishes. Columns are measured in the font's average character
 * width.
 */
#include "gui/SystemPrinter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>

SystemPrinter::SystemPrinter(const QString& pdfFile) : printer_(std::make_unique<QPrinter>())
{
    if (!pdfFile.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfFile);
    }
    font_.setStyleHint(QFont::SansSerif);
}

SystemPrinter::~SystemPrinter()
{
    if (painter_.isActive())
        discardDocument();
}

double SystemPrinter::columnWidth() const
{
    const QFontMetricsF metrics(font_, printer_.get());
    // The floor of one keeps columnsOf from dividing by zero for a font that reports no width.
    return std::max(metrics.averageCharWidth(), 1.0);
}

double SystemPrinter::columnsOf(const QString& text) const
{
    return QFontMetricsF(font_, printer_.get()).horizontalAdvance(text) / columnWidth();
}

bool SystemPrinter::beginDocument()
{
    if (!painter_.begin(printer_.get()))
        return false;
    painter_.setFont(font_);
    y_ = 0.0;
    return true;
}

bool SystemPrinter::printPieces(const std::vector<Piece>& pieces)
{
    const QFontMetricsF metrics(font_, printer_.get());
    const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // A line that would pass the page's paint rectangle starts a new page first, unless nothing
    // has been printed on this page yet, so a font taller than the page still prints one line per
    // page.
    if (y_ + metrics.height() > pageHeight && y_ > 0.0) {
        if (!printer_->newPage())
            return false;
        y_ = 0.0;
    }
    const double width = columnWidth();
    for (const Piece& p : pieces)
        painter_.drawText(QPointF((p.column - 1.0) * width, y_ + metrics.ascent()), p.text);
    y_ += metrics.height();
    return printer_->printerState() != QPrinter::Error;
}

bool SystemPrinter::endDocument()
{
    return painter_.end() && printer_->printerState() != QPrinter::Error;
}

void SystemPrinter::discardDocument()
{
    printer_->abort();
    painter_.end();
    // A file printed into is removed rather than left unfinished.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        QFile::remove(printer_->outputFileName());
}

void SystemPrinter::orientationChanged(int orientation)
{
    // Takes effect with the next document: a page keeps its orientation.
    printer_->setPageOrientation(orientation == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void SystemPrinter::fontChanged(const QString& family, double points)
{
    font_.setFamily(family);
    font_.setPointSizeF(points);
    if (painter_.isActive())
        painter_.setFont(font_);
}
