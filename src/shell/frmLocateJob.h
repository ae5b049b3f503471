#pragma once
// The Locate list: one modal window that finds an item in a list of work orders, jobs
// or resources by typing the beginning of its ID, and hands back the chosen row; as
// kind 5 it shows one job's details read-only. The caller sets LocateItemType (in the
// program state), shows it and reads SelectedItem when it has closed.
#include "common/GridTable.h"
#include "gui/WindowController.h"
#include "shell/LocateView.h"

#include <QPointer>
#include <optional>

class GuiDialogs;

class frmLocateJob : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmLocateJob;

    frmLocateJob(ProgramState& state, WindowRegistry& registry);
    ~frmLocateJob() override;

    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

    // Column 0 of the chosen row; 1 whenever the window opens, so that closing it
    // without a choice hands back item 1.
    int SelectedItem = 1;

    // Opens a fresh list of the kind LocateItemType names and shows it modally: the
    // chosen row's own number (SelectedItem), nullopt when nothing was chosen (or, with
    // a runner that does not wait, the list is still open).
    std::optional<int> pick();

    // The widgets while the window is loaded, nullptr otherwise.
    LocateView* ui() const { return ui_.data(); }

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void showKind(int kind);
    void showJobDetails();
    // A key typed into the search box (Enter, Backspace or a character).
    void searchKey(int key, const QString& typed);
    // Enter or a double click in the box: the row whose ID equals the text is chosen,
    // else the search moves to the first row that begins with it.
    void searchOrChoose(const QString& text, bool choose);
    void chooseRow(int row);

    QPointer<LocateView> ui_;
    // The searched list (kept from one opening to the next, as the kinds set it).
    GridTable* list_ = nullptr;
    GridTable emptyList_{0, 3};
    bool detailsShown_ = false;
    std::optional<int> chosen_;
};

// The program's Locate list (the dialogs' item picker frmLocateJob).
void pickItemsWithLocateList(GuiDialogs& dialogs, WindowRegistry& registry);
