#pragma once
// A program with the shell's windows on the offscreen platform, driven through the
// scripted UI service. Window requests (status bar, control states) still reach the
// windows, so tests see what the planner would.
#include "RoutedFakeUi.h"
#include "common/ProgramState.h"
#include "gui/WindowRegistry.h"
#include "shell/ShellWindows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// One work order row of JobTable: Row Index, WO Name, ID, Select, Priority, then the
// release and due dates; the other columns stay empty.
struct JobRow
{
    int rowIndex;
    QString id;
    int select; // -1 or 0
    double priority;
    QString release = QString();
    QString due = QString();
};

void fillJobs(ProgramState& state, const std::vector<JobRow>& jobs, const std::vector<int>& opsPerJob);

// Every window the program registers, with the real services, as the program starts.
void registerProgramWindows(WindowRegistry& registry, ProgramState& state);

class ShellTest : public ::testing::Test
{
protected:
    ShellTest();
    ~ShellTest() override;

    // Registers the windows; the loader fills the tables (nullptr: loads nothing).
    void registerWindows();
    template <typename T> T& window() { return registry.get<T>(); }
    // A named control of a loaded window.
    template <typename T> T* control(Window window, const QString& name)
    {
        WindowController* c = registry.find(window);
        if (!c || !c->view())
            return nullptr;
        return c->view()->findChild<T*>(name);
    }
    QString writeProgramFile(const QString& name, const QByteArray& content);

    QTemporaryDir folder;
    ProgramState state;
    ShellServices services;
    int loads = 0;
    int databaseCloses = 0;
    QStringList openedDocuments;
    std::function<bool(ProgramState&)> loader;
    // The windows go first when the test ends, then the service they used.
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
};
