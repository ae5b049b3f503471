#pragma once
// The schedule's five CSV files as the headless harness writes them with --csv: a copy
// of the shop loaded and scheduled without a window, its WIP reduced when asked, the
// whole schedule listed and every file saved. A file's bytes by its name.
#include <QByteArray>
#include <QString>
#include <map>

using SavedFiles = std::map<QString, QByteArray>;

enum class WipReductionForm;

// Every file in `folder` (not its subfolders), by name.
SavedFiles FilesIn(const QString& folder);

// The harness's files for `database` (copied first) scheduled from `start`
// ("YYYY-MM-DD HH:MM:SS"); method 0 reduces nothing. Empty when a step failed.
SavedFiles HarnessCsvFiles(const QString& database, const QString& start, int wipMethod,
                           WipReductionForm form);
