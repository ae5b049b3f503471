#pragma once
// The main window: the frame of every child window, with its toolbar, menus and
// status bar. Loading it sets the start-up defaults and opens the Data Input window;
// closing it closes the other windows and the input database.
#include "gui/WindowController.h"
#include "shell/ShellServices.h"

#include <QPointer>
#include <array>

class MainWindowView;

class mdifrmMain : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::mdifrmMain;

    mdifrmMain(ProgramState& state, WindowRegistry& registry, ShellServices services);
    ~mdifrmMain() override;

    bool isChildWindow() const override { return false; }

    // Status bar panels 1 to 6; texts are kept while the window is closed.
    void setStatusPanel(int panel, const QString& text);
    QString statusPanel(int panel) const;
    void showProgress(const QString& text, int percent);
    void hideProgress();
    // "Changeo&ver Times" appears once the input holds setup times.
    void showChangeoverTimesMenu();

    // Runs a toolbar command by its button caption; unknown captions do nothing.
    void toolbarCommand(const QString& caption);

    // Routines no command calls. The operations in process; the remembered input
    // database opened again to read a schedule output (false after a message naming
    // it); whether the first two lines of InputFiles.txt name input databases (false,
    // silently, without the file).
    void ShowCurrentOperations();
    bool OpenScheduleOutputDatabase();
    bool CheckSupportFilesList();

    // Width and height of the frame in twips (the screen's while not yet shown).
    double widthTwips() const;
    double heightTwips() const;

protected:
    QWidget* createView() override;
    void onLoaded() override;
    bool queryUnload() override;
    void onUnloading() override;

private:
    void runToolbarCommand(const QString& caption);
    void connectMenus();
    void presetChartWindows();
    void showAbout();
    bool scheduleAvailable();
    void fillWindowsMenu();

    ShellServices services_;
    QPointer<MainWindowView> ui_;
    std::array<QString, 7> panels_;
};
