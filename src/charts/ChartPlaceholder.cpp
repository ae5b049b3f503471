#include "charts/ChartPlaceholder.h"

#include "gui/GridColumns.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// Builds a titled widget that holds a centred note in a vertical layout. It is resized from twips
// only when both sizes are positive; otherwise it keeps its default size.
QWidget* makeChartPlaceholder(const QString& caption, double widthTwips, double heightTwips)
{
    auto* view = new QWidget;
    view->setWindowTitle(caption);
    auto* note = new QLabel(QStringLiteral("This chart is not available in this version."), view);
    note->setObjectName(QStringLiteral("lblPlaceholder"));
    note->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(note);
    if (widthTwips > 0.0 && heightTwips > 0.0)
        view->resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    return view;
}
