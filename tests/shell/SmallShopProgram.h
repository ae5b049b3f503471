#pragma once
// The whole program on the offscreen platform over the small shop (or the demo shop):
// every window registered, modal windows shown without waiting, and the shop scheduled
// through the Data Input window at a given main window size.
#include "analysis/AnalysisWindows.h"
#include "charts/ChartWindows.h"
#include "common/ProgramState.h"
#include "data/InputConnection.h"
#include "editors/jobs/JobEditorWindows.h"
#include "editors/resources/ResourceEditorWindows.h"
#include "gui/WindowRegistry.h"
#include "output/OutputWindows.h"
#include "planning/PlanningWindows.h"
#include "shell/RoutedFakeUi.h"
#include "shell/ShellServices.h"
#include "shell/ShellWindows.h"
#include "shell/mdifrmMain.h"
#include "support/HarnessFiles.h"
#include "support/SmallShop.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

class SmallShopProgram : public ::testing::Test
{
protected:
    enum class Shop { Small, Demo };

    explicit SmallShopProgram(Shop shop = Shop::Small)
        : db(shop == Shop::Demo ? QStringLiteral("demo.db") : QStringLiteral("input.db"))
    {
        ui.attachTo(state);
        registry.setModalRunner(showWithoutWaiting);
        if (shop == Shop::Demo)
            db.runScript(TempDatabase::sourceFile(QStringLiteral("data/demo_shop.sql")));
        else
            fillSmallShop(db);
        state.setProgramFolder(db.folder());
        EXPECT_TRUE(WriteRememberedInputFile(state, db.path()));
        registerShellWindows(registry, state, defaultShellServices());
        registerOutputWindows(registry, state);
        registerChartWindows(registry, state);
        registerAnalysisWindows(registry, state);
        registerPlanningWindows(registry, state);
        registerResourceEditorWindows(registry, state);
        registerJobEditorWindows(registry, state);
    }
    ~SmallShopProgram() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The program at `size` with its input read.
    void startProgram(QSize size)
    {
        auto& main = registry.get<mdifrmMain>();
        main.load();
        main.view()->resize(size);
        main.view()->show();
        QCoreApplication::processEvents(); // the document area takes its new size
        ASSERT_EQ(state.InputCollected, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    }
    // The program at `size`, the small shop scheduled.
    void startAndSchedule(QSize size)
    {
        startProgram(size);
        control<QLineEdit>(Window::frmFileInput, "txtStartTime")->setText(SmallShopStart);
        control<QPushButton>(Window::frmFileInput, "cmdCommit")->click();
        ASSERT_EQ(state.ScheduleAvailable, TruthTrue) << ui.messageTexts().join(u'|').toStdString();
    }
    // Triggers the main window's toolbar button with that caption.
    void clickToolbar(const QString& caption) const
    {
        for (QAction* a : registry.find(Window::mdifrmMain)->view()->findChildren<QAction*>())
            if (a->text() == caption && a->objectName().startsWith(QLatin1String("Toolbar1_")))
                a->trigger();
    }
    // Every file the toolbar's "Save Schedule" writes, all five ticked, saved into
    // `folder` (made when missing), by name; the save must succeed.
    SavedFiles saveSchedule(const QString& folder)
    {
        EXPECT_TRUE(QDir().mkpath(folder));
        ui.messages.clear();
        clickToolbar(QStringLiteral("Save Schedule"));
        auto* fileName = control<QLineEdit>(Window::frmSaveOptions, "txtFileName");
        auto* save = control<QPushButton>(Window::frmSaveOptions, "cmdSave");
        if (!fileName || !save)
            return {};
        fileName->setText(QDir(folder).filePath(QStringLiteral("OrderScheduleSummary.csv")));
        save->click();
        EXPECT_EQ(ui.messageTexts(), QStringList{QStringLiteral("Saving successful")});
        ui.messages.clear();
        registry.unload(Window::frmSaveOptions);
        SavedFiles files = FilesIn(folder);
        EXPECT_EQ(files.size(), 5u);
        return files;
    }
    static void expectSameFiles(const SavedFiles& got, const SavedFiles& want)
    {
        ASSERT_EQ(got.size(), want.size());
        for (const auto& [name, bytes] : want)
            EXPECT_TRUE(got.count(name) && got.at(name) == bytes) << name.toStdString();
    }

    template <typename T> T* control(Window w, const char* name) const
    {
        WindowController* c = registry.find(w);
        T* found = c && c->view() ? c->view()->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempDatabase db;
    ProgramState state;
    RoutedFakeUi ui{registry};
    WindowRegistry registry;
};
