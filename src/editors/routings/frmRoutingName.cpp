/*
 * Asks for the name under which the work-order editor's routing is saved as a template, listing
 * the names that editor already offers. Loading fills the list from frmEditJob. OK checks the name
 * and asks before overwriting a listed name. It then saves through frmEditJob::SaveRoutingToFile
 * and reports the outcome. Both buttons unload the dialog.
 */
#include "editors/routings/frmRoutingName.h"

#include "common/ProgramState.h"
#include "editors/jobs/frmEditJob.h"
#include "gui/Named.h"
#include "gui/Twips.h"
#include "gui/WindowRegistry.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The dialog's designed size in twips, converted to pixels in createView.
constexpr double WidthTwips = 5250, HeightTwips = 5835;
// The dialog stands this much below the middle of the main window.
constexpr double DropTwips = 500;

} // namespace

frmRoutingName::frmRoutingName(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

frmRoutingName::~frmRoutingName() = default;

QWidget* frmRoutingName::createView()
{
    auto* view = new QWidget;
    ui_ = view;
    view->setWindowTitle(QStringLiteral("Routing Name"));
    // With CustomizeWindowHint and only WindowTitleHint, the title bar has no system buttons, so
    // the dialog is left through its own buttons.
    view->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* ok = named(new QPushButton(QStringLiteral("&OK"), view), "cmdOK");
    auto* cancel = named(new QPushButton(QStringLiteral("&Cancel && Exit"), view), "cmdCancel");
    txtRtName = named(new QLineEdit(view), "txtRtName");
    lstRoutings = named(new QListWidget(view), "lstRoutings");
    lstRoutings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* nameLabel = new QLabel(QStringLiteral("Routing Name"), view);
    nameLabel->setBuddy(txtRtName);
    auto* listLabel = new QLabel(QStringLiteral("Current Routing List"), view);
    listLabel->setBuddy(lstRoutings);

    auto* layout = new QGridLayout(view);
    layout->addWidget(ok, 0, 0);
    layout->setColumnStretch(1, 1);
    layout->addWidget(cancel, 0, 2);
    // Rows 1 and 4 stay empty at 300 twips, leaving gaps between the buttons, the name and the
    // list.
    layout->setRowMinimumHeight(1, twipsToPixels(300));
    layout->addWidget(nameLabel, 2, 0, 1, 3);
    layout->addWidget(txtRtName, 3, 0, 1, 3);
    layout->setRowMinimumHeight(4, twipsToPixels(300));
    layout->addWidget(listLabel, 5, 0, 1, 3);
    layout->addWidget(lstRoutings, 6, 0, 1, 3);
    // The list takes all the extra height as the dialog grows.
    layout->setRowStretch(6, 1);
    view->resize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));

    connect(ok, &QPushButton::clicked, this, &frmRoutingName::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmRoutingName::cmdCancel_Click);
    // The filter catches the view's Show event so the dialog can be moved down once.
    view->installEventFilter(this);
    return view;
}

void frmRoutingName::onLoaded()
{
    // Cleared on each load, so the drop happens once per opening and not on every Show.
    placed_ = false;
    // The names the work-order editor offers, the first one current.
    frmEditJob& editor = registry().get<frmEditJob>();
    // The work-order editor is loaded before its names are read.
    editor.load();
    lstRoutings->addItems(editor.templateComboItems());
    if (lstRoutings->count() > 0)
        lstRoutings->setCurrentRow(0);
}

bool frmRoutingName::eventFilter(QObject* watched, QEvent* event)
{
    // Shown centred on the main window; then a little lower, clear of the popup's place.
    if (watched == ui_ && event->type() == QEvent::Show && !placed_) {
        placed_ = true;
        // The move is relative to the position the window already has, DropTwips lower.
        ui_->move(ui_->pos() + QPoint(0, twipsToPixels(DropTwips)));
    }
    return WindowController::eventFilter(watched, event);
}

void frmRoutingName::cmdOK_Click()
{
    if (!ui_)
        return;
    ProgramState& s = state();
    // Trimming makes a name of blanks count as empty.
    const QString name = txtRtName->text().trimmed();
    if (name.isEmpty()) {
        s.dialogs().messageBox(QStringLiteral("Invalid Name"));
        return;
    }
    bool existing = false;
    // The match ignores case, so "rt1" finds "RT1"; answering No returns with the dialog still
    // open and the name kept for editing.
    for (int i = 0; i < lstRoutings->count(); ++i) {
        if (lstRoutings->item(i)->text().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!s.dialogs().askYesNo(QStringLiteral("Name already exists. Overwrite it?")))
            return;
        existing = true;
        break;
    }
    // existing tells the save step that the name is meant to overwrite a listed one.
    if (registry().get<frmEditJob>().SaveRoutingToFile(name, existing))
        s.dialogs().messageBox(QStringLiteral("Template  ") + name + QStringLiteral("  saved successfully"));
    else
        s.dialogs().messageBox(QStringLiteral("Failed to save the template  "));
    // The dialog unloads after both success and failure; only an empty name or a No answer keeps
    // it open.
    unload();
}

void frmRoutingName::cmdCancel_Click()
{
    unload();
}
