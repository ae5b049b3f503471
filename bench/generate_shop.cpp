// Writes a synthetic shop as an input database; the same sizes and seed give the same file.
#include "ShopGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// Reports whether the option's text, if given, is a whole number; an option left off returns true
// and leaves `value` as it was, so the ShopSize default stands.
bool readCount(const QCommandLineParser& parser, const QCommandLineOption& option, int& value)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    // `toInt` yields 0 with `ok` false on text such as "12x", so `value` is overwritten even when
    // the read fails; the caller stops at once in that case.
    value = parser.value(option).toInt(&ok);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before `parser.process(app)`, which reads its arguments.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a synthetic job shop as an input database."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The database to write (.db)."),
                                 QStringLiteral("file"));
    const QCommandLineOption orders(QStringLiteral("orders"), QStringLiteral("Work orders."),
                                    QStringLiteral("n"));
    const QCommandLineOption ops(QStringLiteral("ops"), QStringLiteral("Operations per order."),
                                 QStringLiteral("n"));
    const QCommandLineOption resources(QStringLiteral("resources"), QStringLiteral("Machines and workers."),
                                       QStringLiteral("n"));
    const QCommandLineOption groups(QStringLiteral("groups"), QStringLiteral("Resource groups."),
                                    QStringLiteral("n"));
    const QCommandLineOption parts(QStringLiteral("parts"), QStringLiteral("Part numbers."),
                                   QStringLiteral("n"));
    const QCommandLineOption horizon(QStringLiteral("horizon"), QStringLiteral("Horizon in weeks."),
                                     QStringLiteral("weeks"));
    const QCommandLineOption dense(QStringLiteral("dense-calendars"),
                                   QStringLiteral("Many-shift calendars laid on the machines in turn."),
                                   QStringLiteral("n"));
    const QCommandLineOption shifts(QStringLiteral("shifts-per-week"),
                                    QStringLiteral("Shifts a week in each many-shift calendar."),
                                    QStringLiteral("n"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Random seed."),
                                  QStringLiteral("n"));
    const QCommandLineOption start(QStringLiteral("start"),
                                   QStringLiteral("First day, \"YYYY-MM-DD HH:MM:SS\"."),
                                   QStringLiteral("date-time"));
    const QCommandLineOption schema(QStringLiteral("schema"), QStringLiteral("The schema script."),
                                    QStringLiteral("file"));
    parser.addOptions(
        {out, orders, ops, resources, groups, parts, horizon, dense, shifts, seed, start, schema});
    // `process` handles --help itself and ends the program on an unknown option, so the code below
    // only sees known options.
    parser.process(app);

    ShopSize size;
    int seedValue = int(size.seed);
    // `||` stops at the first failing check: --out is tested before any count is parsed, and a bad
    // count skips the rest. Exit code 2 marks a usage error, kept apart from the generator's
    // failure code 1 below.
    if (!parser.isSet(out) || !readCount(parser, orders, size.workOrders) ||
        !readCount(parser, ops, size.operationsPerOrder) || !readCount(parser, resources, size.resources) ||
        !readCount(parser, groups, size.groups) || !readCount(parser, parts, size.partNumbers) ||
        !readCount(parser, horizon, size.horizonWeeks) || !readCount(parser, dense, size.denseCalendars) ||
        !readCount(parser, shifts, size.shiftsPerWeek) || !readCount(parser, seed, seedValue)) {
        std::fprintf(stderr, "error: --out FILE is required and every size is a whole number\n");
        return 2;
    }
    size.seed = std::uint64_t(seedValue);
    // Without --start the generator keeps the first day already in `size`.
    if (parser.isSet(start))
        size.start = parser.value(start);
    QString error;
    // With no --schema, the script from `DefaultSchemaPath()` is used; on failure the generator's
    // message in `error` is printed.
    if (!GenerateShopDatabase(parser.value(out),
                              parser.isSet(schema) ? parser.value(schema) : DefaultSchemaPath(), size,
                              error)) {
        std::fprintf(stderr, "error: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
