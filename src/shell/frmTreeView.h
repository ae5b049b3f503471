#pragma once
// The assembly tree: a list of assemblies and a tree of their work orders. A click on a
// node opens the work-order editor on the job the node's key names. Nothing in the
// program opens or fills it yet.
#include "gui/WindowController.h"

class QTreeWidgetItem;

class frmTreeView : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmTreeView;
    // A node's key is kept in this role of its first column: four characters, then the
    // job index.
    static constexpr int NodeKeyRole = Qt::UserRole;

    frmTreeView(ProgramState& state, WindowRegistry& registry);

    // The Row Index of the work order a node's key names; 0 when the key names no job.
    int rowIndexForNodeKey(const QString& key) const;

protected:
    QWidget* createView() override;

private:
    void nodeClicked(QTreeWidgetItem* node);
    void openWorkOrderEditor(int rowIndex);
};
