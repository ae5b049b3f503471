#pragma once
// The core services the windows call, gathered so that tests can replace them and
// the windows stay free of database and engine code.
#include <QString>
#include <functional>

struct ProgramState;

struct ShellServices
{
    // Opens the remembered input database and reads the whole input into the tables.
    std::function<bool(ProgramState&)> loadInputFile;
    // Writes the work orders' edited values back; reports its own result.
    std::function<bool(ProgramState&)> saveJobBasicInfo;
    // Rewrites all work orders and operations in one transaction.
    std::function<bool(ProgramState&)> saveAllJobsAndTasks;
    // Closes the input database connection when the program ends.
    std::function<void(ProgramState&)> closeInputDatabase;
    // Reduces the work in process of the last schedule (the engine checks for one).
    std::function<void(ProgramState&)> reduceWip;
    // Opens a document (a part's PDF file) in the desktop's viewer.
    std::function<bool(const QString& path)> openDocument;
};

// The services of the running program.
ShellServices defaultShellServices();
