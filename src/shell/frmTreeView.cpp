/*
 * Builds the assembly viewer: an assembly combo box above a tree, plus an Exit button that unloads
 * the window. A click on a tree node flows through three steps. nodeClicked reads the key stored
 * in the node's NodeKeyRole. rowIndexForNodeKey turns that key into a job index and looks up the
 * job's Row Index in JobRecords. openWorkOrderEditor passes the Row Index to the job editor, but
 * only when the registry already holds one. Nothing here fills the combo box or the tree.
 */
#include "shell/frmTreeView.h"

#include "common/ProgramState.h"
#include "common/Values.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/GridColumns.h"
#include "gui/WindowRegistry.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmTreeView::frmTreeView(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

int frmTreeView::rowIndexForNodeKey(const QString& key) const
{
    const ProgramState& s = state();
    // A job index counts from 1 to JobCount; anything else names no job.
    const double k = roundHalfEven(leadingNumber(key.mid(4)));
    // The negated range test also rejects NaN. The size test keeps the lookup inside JobRecords
    // even when JobCount is larger than the vector.
    if (!(k >= 1 && k <= s.JobCount) || std::size_t(k) >= s.JobRecords.size())
        return 0;
    return s.JobRecords[std::size_t(k)].RowIndex;
}

QWidget* frmTreeView::createView()
{
    auto* v = new QWidget;
    v->setWindowTitle(QStringLiteral("View Assemblies"));
    auto* label = new QLabel(QStringLiteral("Assembly"), v);
    label->setObjectName(QStringLiteral("lblAssembly"));
    auto* list = new QComboBox(v);
    list->setObjectName(QStringLiteral("cmbAssemblies"));
    // Sizes are given in twips and converted to pixels here, so the layout matches the twip
    // measures used elsewhere.
    list->setMinimumWidth(twipsToPixels(3000));
    auto* tree = new QTreeWidget(v);
    tree->setObjectName(QStringLiteral("tvwInfo"));
    tree->setHeaderHidden(true);
    auto* close = new QPushButton(QStringLiteral("&Exit"), v);
    close->setObjectName(QStringLiteral("cmdClose"));

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(list);
    top->addStretch();
    top->addWidget(close);
    auto* layout = new QVBoxLayout(v);
    layout->addLayout(top);
    layout->addWidget(tree, 1);
    v->resize(twipsToPixels(6000), twipsToPixels(6000));

    connect(tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClicked(node); });
    connect(close, &QPushButton::clicked, this, [this] { unload(); });
    return v;
}

void frmTreeView::nodeClicked(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // A key that names no job ends the click silently.
    if (const int rowIndex = rowIndexForNodeKey(node->data(0, NodeKeyRole).toString()))
        openWorkOrderEditor(rowIndex);
}

void frmTreeView::openWorkOrderEditor(int rowIndex)
{
    // When tryGet yields no editor, the click does nothing.
    if (auto* editor = registry().tryGet<frmEditJob>())
        editor->showWorkOrder(rowIndex);
}
