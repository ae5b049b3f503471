#pragma once
// A program with the shell's windows on the offscreen platform, driven through the
// scripted UI service. Window requests (status bar, control states) still reach the
// windows, so tests see what the planner would.
#include "common/ProgramState.h"
#include "shell/ShellWindows.h"
#include "shell/WindowRegistry.h"
#include "shell/WindowRequests.h"
#include "support/FakeUiService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class RoutedFakeUi : public FakeUiService
{
public:
    explicit RoutedFakeUi(WindowRegistry& registry) : requests_(registry) {}
    void setStatusPanel(int panel, const QString& text) override
    {
        FakeUiService::setStatusPanel(panel, text);
        requests_.setStatusPanel(panel, text);
    }
    void setControlVisible(const QString& window, const QString& control, bool visible) override
    {
        FakeUiService::setControlVisible(window, control, visible);
        requests_.setControlVisible(window, control, visible);
    }
    void setControlText(const QString& window, const QString& control, const QString& text) override
    {
        FakeUiService::setControlText(window, control, text);
        requests_.setControlText(window, control, text);
    }

private:
    WindowRequests requests_;
};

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

class ShellTest : public ::testing::Test
{
protected:
    ShellTest();
    ~ShellTest() override;

    // Registers the windows; the loader fills the tables (nullptr: loads nothing).
    void registerWindows();
    template <typename T> T& window(const QString& name)
    {
        T* w = registry.get<T>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return *w;
    }
    // A named control of a loaded window.
    template <typename T> T* control(const QString& window, const QString& name)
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
