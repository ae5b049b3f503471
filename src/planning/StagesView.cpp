/*
 * Builds the production stages window: the stage grid with a column of Sort, Save and Exit to its
 * right, and under them a bold Caution label and a bold, word-wrapped caution text on a filled
 * background. The caution text starts empty. The class has no Q_OBJECT and connects nothing
 * itself.
 */
#include "planning/StagesView.h"

#include "gui/GridView.h"
#include "gui/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StagesView::StagesView()
{
    setWindowTitle(QStringLiteral("Production Stages"));
    TDBGridStages = named(new GridView(this), "TDBGridStages");
    cmdSort = named(new QPushButton(QStringLiteral("Sort"), this), "cmdSort");
    cmdSort->setToolTip(QStringLiteral("Sort in ascending order of stage number"));
    cmdSave = named(new QPushButton(QStringLiteral("&Save to file"), this), "cmdSave");
    // Save gets its own copy of the palette with the Button colour changed.
    QPalette green = cmdSave->palette();
    green.setColor(QPalette::Button, QColor(192, 255, 192));
    cmdSave->setPalette(green);
    cmdClose = named(new QPushButton(QStringLiteral("&Exit"), this), "cmdClose");

    auto* caution = new QLabel(QStringLiteral("Caution:"), this);
    lblCaution = named(new QLabel(this), "lblCaution");
    lblCaution->setWordWrap(true);
    // Auto-fill is needed so the Window colour set below is painted behind the label.
    lblCaution->setAutoFillBackground(true);
    QPalette orange = lblCaution->palette();
    orange.setColor(QPalette::Window, QColor(255, 200, 120));
    lblCaution->setPalette(orange);
    // Each label takes a bold copy of its current font.
    for (QLabel* l : {caution, lblCaution}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSort);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(TDBGridStages, 1);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(caution);
    layout->addWidget(lblCaution);
}
