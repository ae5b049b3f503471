/*
 * Builds the routing-template editor's widgets and lays them out. The template list and its
 * Refresh and Delete buttons form a column on the left. On the right, a top row holds the
 * commands, the requirement grid and Exit, above the routing grid. Each widget gets an object
 * name, and sizes given in twips are converted to pixels.
 */
#include "editors/routings/RoutingsView.h"

#include "gui/GridView.h"
#include "gui/Named.h"
#include "gui/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The style sheet is set only for a valid colour, so a default QColor keeps the platform's button
// look.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QColor& back = QColor())
{
    auto* b = named(new QPushButton(caption, parent), name);
    if (back.isValid())
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(back.name()));
    return b;
}

} // namespace

RoutingsView::RoutingsView(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Edit Routing Templates"));
    cmdRefreshRoutings = button(this, "cmdRefreshRoutings", QStringLiteral("Refresh"));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("&Delete"), QColor(255, 192, 128));
    cmdCreateRouting =
        button(this, "cmdCreateRouting", QStringLiteral("&Create Routing"), QColor(255, 255, 192));
    lstRoutings = named(new QListWidget(this), "lstRoutings");
    // Extended selection lets several templates be selected at once with Shift and Ctrl.
    lstRoutings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    txtRtName = named(new QLineEdit(this), "txtRtName");
    cmdSave = button(this, "cmdSave", QStringLiteral("&Save"), QColor(128, 255, 128));
    TDBGgroups = named(new GridView(this), "TDBGgroups");
    TDBGRoutingInfo = named(new GridView(this), "TDBGRoutingInfo");
    cmdClose = button(this, "cmdClose", QStringLiteral("&Exit"));
    auto* nameLabel = new QLabel(QStringLiteral("Routing Name"), this);
    nameLabel->setBuddy(txtRtName);

    // The list down the left side, under Refresh and Delete.
    auto* left = new QVBoxLayout;
    auto* listCommands = new QHBoxLayout;
    listCommands->addWidget(cmdRefreshRoutings);
    listCommands->addWidget(cmdDelete);
    left->addLayout(listCommands);
    // Stretch 1 gives the list all the height left under the buttons.
    left->addWidget(lstRoutings, 1);
    // With a fixed width, only the right side grows as the window widens.
    lstRoutings->setFixedWidth(twipsToPixels(3255));

    // Create Routing at the top, the name and Save at the foot of the requirement grid.
    auto* commands = new QVBoxLayout;
    auto* create = new QHBoxLayout;
    create->addWidget(cmdCreateRouting);
    create->addStretch();
    commands->addLayout(create);
    // This stretch pushes the name row down to the foot of the top row, level with the bottom of
    // the requirement grid.
    commands->addStretch();
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(txtRtName, 1);
    nameRow->addWidget(cmdSave);
    commands->addLayout(nameRow);
    txtRtName->setMinimumWidth(twipsToPixels(3000));

    auto* top = new QHBoxLayout;
    top->addLayout(commands, 1);
    top->addWidget(captionedGrid(TDBGgroups, this));
    // A fixed height keeps the requirement grid from taking height that the routing grid below
    // needs.
    TDBGgroups->setFixedHeight(twipsToPixels(2475));
    // Exit keeps its natural width, is at least 855 twips tall and sits at the top of its row.
    cmdClose->setFixedWidth(cmdClose->sizeHint().width());
    cmdClose->setMinimumHeight(twipsToPixels(855));
    top->addWidget(cmdClose, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    right->addLayout(top);
    // Stretch 1 gives the routing grid all the height left under the top row.
    right->addWidget(captionedGrid(TDBGRoutingInfo, this), 1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // The right side takes all the width the fixed-width list leaves.
    layout->addLayout(right, 1);
}
