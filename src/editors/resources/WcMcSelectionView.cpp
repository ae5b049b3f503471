/*
 * Lays out the picker's controls from top to bottom: the hint, the grid under its caption bar, the
 * list, and a right-aligned row of OK and Exit. The grid wrapper and the list share the stretch,
 * and showList keeps only one of them visible.
 */
#include "editors/resources/WcMcSelectionView.h"

#include "gui/GridView.h"
#include "gui/Named.h"
#include "gui/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr double WindowWidth = 6300, WindowHeight = 8325;
}

WcMcSelectionView::WcMcSelectionView()
{
    setWindowTitle(QStringLiteral("Resource selection"));
    lblMessage =
        named(new QLabel(QStringLiteral("Double click on the list for selection"), this), "lblMessage");
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);
    lblMessage->hide();
    lstResources = named(new QListWidget(this), "lstResources");
    TDBGridResSelection = named(new GridView(this), "TDBGridResSelection");
    // The rows are picked whole and numbered in their first column.
    TDBGridResSelection->verticalHeader()->hide();
    TDBGridResSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
    // grid_ is the captioned wrapper that the layout holds and showList hides, not the GridView
    // itself.
    grid_ = captionedGrid(TDBGridResSelection, this);
    cmdOK = named(new QPushButton(QStringLiteral("&OK"), this), "cmdOK");
    cmdClose = named(new QPushButton(QStringLiteral("Exit"), this), "cmdClose");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(grid_, 1);
    layout->addWidget(lstResources, 1);
    layout->addLayout(buttons);
    // The window size is given in twips and converted for the screen.
    resize(twipsToPixels(WindowWidth), twipsToPixels(WindowHeight));
}

void WcMcSelectionView::showList(bool list)
{
    lstResources->setVisible(list);
    grid_->setVisible(!list);
}
