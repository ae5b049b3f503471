/*
 * A modal dialog lists IDs and returns the one taken; pickResourcesFromList installs it as the
 * item picker of the frmWcMcSelection window. A double click and OK both go through take(), while
 * Cancel rejects and leaves chosen() empty.
 */
#include "editors/resources/ResourcePicker.h"

#include "gui/GuiDialogs.h"
#include "gui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ResourcePickerDialog::ResourcePickerDialog(const QStringList& ids, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWcMcSelection"));
    setWindowTitle(QStringLiteral("Resource selection"));
    // Drops the minimise, maximise and context help buttons from the title bar.
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    lstResources = new QListWidget(this);
    lstResources->setObjectName(QStringLiteral("lstResources"));
    lstResources->addItems(ids);
    auto* lblMessage = new QLabel(QStringLiteral("Double click on the list for selection"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdClose = new QPushButton(QStringLiteral("Cancel"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    // The dialog is the context object of these lambdas, so they run only while it lives.
    connect(lstResources, &QListWidget::itemDoubleClicked, this, [this] { take(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { take(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstResources, 1);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);
    resize(twipsToPixels(6300), twipsToPixels(8325));
}

void ResourcePickerDialog::take()
{
    QListWidgetItem* item = lstResources->currentItem();
    // With no current item, OK does nothing and the dialog stays open.
    if (!item)
        return;
    chosen_ = item->text();
    accept();
}

void pickResourcesFromList(GuiDialogs& dialogs)
{
    dialogs.setItemPicker(Window::frmWcMcSelection, [](const QStringList& ids) -> std::optional<QString> {
        // The dialog lives on the stack for one pick: exec blocks until it closes, and chosen() is
        // read before the dialog is destroyed.
        ResourcePickerDialog picker(ids, dialogParent());
        if (picker.exec() != QDialog::Accepted)
            return std::nullopt;
        return picker.chosen();
    });
}
