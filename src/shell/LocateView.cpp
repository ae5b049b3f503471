/*
 * Builds the Locate window: a search row with a label and an input box, then a captioned grid. The
 * window opens at its designed size in twips, converted to pixels.
 */
#include "shell/LocateView.h"

#include "gui/GridView.h"
#include "gui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr double WindowWidth = 6600, WindowHeight = 6000;
}

LocateView::LocateView()
{
    setWindowTitle(QStringLiteral("Locate"));
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    txtLocateJob = new QLineEdit(this);
    txtLocateJob->setObjectName(QStringLiteral("txtLocateJob"));
    gridCaption = new QLabel(this);
    // The caption label's object name is the grid's name with "Caption" added.
    gridCaption->setObjectName(QStringLiteral("TDBGLocateJobCaption"));
    gridCaption->setAlignment(Qt::AlignCenter);
    gridCaption->setFrameShape(QFrame::StyledPanel);
    TDBGLocateJob = new GridView(this);
    TDBGLocateJob->setObjectName(QStringLiteral("TDBGLocateJob"));

    auto* search = new QHBoxLayout;
    search->addWidget(Label4);
    // A stretch factor of 1 lets the search box take the width of its row; the grid likewise takes
    // the window's spare height.
    search->addWidget(txtLocateJob, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(gridCaption);
    layout->addWidget(TDBGLocateJob, 1);
    resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
}
