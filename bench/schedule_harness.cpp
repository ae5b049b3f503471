// Runs the Schedule command's path without a window over any input database and
// prints one "name: value" line per figure; exits non-zero with the message when a
// step fails.
#include "ConsoleDialogs.h"
#include "HeadlessRun.h"
#ifdef CORVANE_HARNESS_WINDOWS
#include "OutputFill.h"

#include <QApplication>
#endif

#include "commands/ReduceWipCommand.h"
#include "common/ProgramState.h"
#include "data/ScheduleCsvExport.h"
#include "data/ScheduleExport.h"
#include "measures/DetailSchedule.h"
#include "measures/JobSummary.h"
#include "measures/ResourceUtilization.h"
#include "measures/ScheduleListing.h"
#include "measures/ScheduleMeasures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double millisecondsOf(QElapsedTimer& timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

void print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
}

void print(const char* name, long long value)
{
    std::printf("%s: %lld\n", name, value);
}

long long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

// The tasks the schedule books: the rows of every resource's schedule, its setups and
// runs, so that the engine's time can be read per task.
long long bookedTasks(const ProgramState& s)
{
    long long tasks = 0;
    for (int r = 1; r <= s.ResourceCount && r < int(s.ResourceRecords.size()); ++r)
        tasks += s.ResourceRecords[std::size_t(r)].taskCount();
    return tasks;
}

int failed(const QString& message)
{
    std::fprintf(stderr, "error: %s\n", qPrintable(message));
    return 1;
}

// The output window's refill (FillTDBGrids without the grids), whole and step by step;
// the fastest of n runs of each.
bool timeListing(ProgramState& s, int n)
{
    CreateDetailScheduleTable(s);
    CreateJobSummaryTable(s);
    const ListingWindow window = WholeScheduleWindow(s);
    double whole = 1e300, used = 1e300, detail = 1e300, summary = 1e300, wip = 1e300;
    QElapsedTimer timer;
    for (int i = 0; i < std::max(n, 1); ++i) {
        ListingTotals totals;
        timer.start();
        if (!FillScheduleTables(s, window, totals))
            return false;
        whole = std::min(whole, millisecondsOf(timer));
        BuildResourcesUsedText(s);
        used = std::min(used, millisecondsOf(timer));
        if (!FillDetailScheduleTable(s, window))
            return false;
        detail = std::min(detail, millisecondsOf(timer));
        if (!FillJobSummaryTable(s, window, totals))
            return false;
        summary = std::min(summary, millisecondsOf(timer));
        ComputeAverageWIP(s);
        wip = std::min(wip, millisecondsOf(timer));
    }
    print("listing_ms", whole);
    print("listing_resources_used_ms", used);
    print("listing_detail_ms", detail);
    print("listing_summary_ms", summary);
    print("listing_average_wip_ms", wip);
    print("listing_detail_rows", static_cast<long long>(s.DetailScheduleTable.rowCount()));
    return true;
}

#ifdef CORVANE_HARNESS_WINDOWS

// The output window opened as a run opens it, offscreen: the first time (fill_ms), and
// the fastest of n - 1 further opens (reopen_ms) and of n listings of the whole schedule
// in it again (refill_ms).
void timeFill(ProgramState& s, int n)
{
    OutputWindowFill fill(s, 1600, 1000);
    const double first = fill.open();
    double reopen = 0.0, refill = 1e300;
    for (int i = 1; i < n; ++i)
        reopen = i == 1 ? fill.open() : std::min(reopen, fill.open());
    for (int i = 0; i < std::max(n, 1); ++i)
        refill = std::min(refill, fill.refill());
    print("fill_ms", first);
    if (n > 1)
        print("reopen_ms", reopen);
    print("refill_ms", refill);
    print("fill_detail_rows", static_cast<long long>(fill.detailRows()));
    print("fill_summary_rows", static_cast<long long>(fill.summaryRows()));
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

#else

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv)
{
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Only the fill of the output window needs widgets.
bool asksForFill(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--fill") == 0 || std::strncmp(argv[i], "--fill=", 7) == 0)
            return true;
    return false;
}

// The plain harness loads no widget library, so that its memory figures are the core's
// own. A run that asks for the output window's fill goes on, with the same arguments, in
// the harness built with the windows, which lies beside it.
int handOverToWindowedHarness(char** argv)
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        std::fprintf(stderr, "error: cannot find the harness's own folder\n");
        return 1;
    }
    self[length] = '\0';
    std::string path(self);
    path = path.substr(0, path.rfind('/') + 1) + "corvane_schedule_harness_windows";
    execv(path.c_str(), argv);
    std::fprintf(stderr, "error: cannot start %s\n", path.c_str());
    return 1;
}

#endif

} // namespace

int main(int argc, char** argv)
{
#ifndef CORVANE_HARNESS_WINDOWS
    if (asksForFill(argc, argv))
        return handOverToWindowedHarness(argv);
#endif
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QCoreApplication& app = *application;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Schedules an input database without a window."));
    parser.addHelpOption();
    const QCommandLineOption dbOption(QStringLiteral("db"), QStringLiteral("The input database."),
                                      QStringLiteral("file"));
    const QCommandLineOption startOption(QStringLiteral("start"),
                                         QStringLiteral("Schedule start, \"YYYY-MM-DD HH:MM:SS\"."),
                                         QStringLiteral("date-time"));
    const QCommandLineOption wipOption(QStringLiteral("wip"), QStringLiteral("WIP reduction method, 1 or 2."),
                                       QStringLiteral("method"));
    const QCommandLineOption exportOption(
        QStringLiteral("export"), QStringLiteral("Write the schedule into the database's export tables."));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"),
        QStringLiteral("Write the schedule's CSV files into a folder, as the export window does."),
        QStringLiteral("folder"));
    const QCommandLineOption listingOption(
        QStringLiteral("listing"),
        QStringLiteral("Refill the output window's two result tables for the whole schedule N times."),
        QStringLiteral("N"));
    const QCommandLineOption fillOption(
        QStringLiteral("fill"),
        QStringLiteral("Open the output window offscreen over the schedule N times, as a run opens it, "
                       "and list the whole schedule in it again."),
        QStringLiteral("N"));
    parser.addOptions({dbOption, startOption, wipOption, exportOption, csvOption, listingOption, fillOption});
    parser.process(app);
    if (!parser.isSet(dbOption) || !parser.isSet(startOption))
        return failed(QStringLiteral("--db FILE and --start \"YYYY-MM-DD HH:MM:SS\" are required"));
    const QString wip = parser.value(wipOption);
    if (parser.isSet(wipOption) && wip != QLatin1String("1") && wip != QLatin1String("2"))
        return failed(QStringLiteral("--wip takes 1 or 2"));

    ProgramState s;
    ConsoleDialogs ui;
    HeadlessRun run(s, ui);
    QElapsedTimer timer;
    timer.start();
    if (!run.load(parser.value(dbOption), parser.value(startOption)))
        return failed(run.error());
    const double loadMs = millisecondsOf(timer);
    const long long loadRssKb = peakRssKb();
    if (!run.build())
        return failed(run.error());
    const double buildMs = millisecondsOf(timer);
    const long long buildRssKb = peakRssKb();
    if (!run.schedule())
        return failed(run.error());
    const double engineMs = millisecondsOf(timer);
    run.measure();
    const double measuresMs = millisecondsOf(timer);

    if (!wip.isEmpty()) {
        if (!ReduceWipByMethod(s, wip.toInt(), WipReductionForm::Toolbar))
            return failed(QStringLiteral("WIP reduction failed"));
        run.measure();
        print("wip_ms", millisecondsOf(timer));
    }
    if (parser.isSet(exportOption)) {
        if (!ExportScheduleToAccess(s))
            return failed(ScheduleNotSavedMessage(s));
        print("export_ms", millisecondsOf(timer));
    }

    if (parser.isSet(listingOption) && !timeListing(s, parser.value(listingOption).toInt()))
        return failed(QStringLiteral("Error in output generation"));

#ifdef CORVANE_HARNESS_WINDOWS
    if (parser.isSet(fillOption))
        timeFill(s, parser.value(fillOption).toInt());
#endif

    if (parser.isSet(csvOption)) {
        // The tables the output window lists the whole schedule in, then every file.
        CreateDetailScheduleTable(s);
        CreateJobSummaryTable(s);
        ListingTotals totals;
        if (!FillScheduleTables(s, WholeScheduleWindow(s), totals) || !UpdateUtilizationTableForSchedule(s))
            return failed(QStringLiteral("Error in output generation"));
        print("listing_ms", millisecondsOf(timer));
        // The files' own memory shows against the peak the listing left.
        print("peak_rss_after_listing_kb", peakRssKb());
        const QDir folder(parser.value(csvOption));
        if (!folder.mkpath(QStringLiteral(".")))
            return failed(QStringLiteral("cannot create the folder ") + folder.path());
        const QString summary = folder.absoluteFilePath(QStringLiteral("OrderScheduleSummary.csv"));
        if (!SaveOutputInMultipleCSVfiles(s, summary, ScheduleCsvChoice{}))
            return failed(QStringLiteral("Saving NOT successful"));
        print("csv_ms", millisecondsOf(timer));
    }

    const long long operations = s.TotalOpCount;
    print("jobs", static_cast<long long>(s.JobCount));
    print("operations", operations);
    print("tasks", bookedTasks(s));
    print("makespan_seconds", static_cast<long long>(s.Makespan));
    print("total_flow_time", double(s.TotalFlowTime));
    print("ave_piece_inv", double(s.AvePieceInv));
    print("load_ms", loadMs);
    print("build_ms", buildMs);
    print("engine_ms", engineMs);
    print("measures_ms", measuresMs);
    print("operations_per_second", engineMs > 0 ? double(operations) * 1000.0 / engineMs : 0.0);
    // The peak after each step says which step sets it.
    print("peak_rss_after_load_kb", loadRssKb);
    print("peak_rss_after_build_kb", buildRssKb);
    print("peak_rss_kb", peakRssKb());
    return 0;
}
