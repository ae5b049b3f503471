#pragma once
// A throw-away input database for tests: a temporary folder (also usable as the
// program's folder) holding an SQLite file created from data/schema.sql.
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

struct ProgramState;

class TempDatabase
{
public:
    // Creates `fileName` in a fresh temporary folder; with `withSchema` the tables of
    // data/schema.sql are created in it. `encoding` ("UTF-16le", "UTF-16be") stores its
    // texts as another program may have chosen to; UTF-8 when empty.
    explicit TempDatabase(const QString& fileName = QStringLiteral("input.db"), bool withSchema = true,
                          const QString& encoding = {});
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }

    // Runs one statement with bound values; fails the current test on error.
    void exec(const QString& sql, const QVariantList& values = {});
    // Runs every statement of an SQL script (statements end with ";" at a line end).
    void runScript(const QString& scriptPath);
    // Adds one row to a table: fields and values in the same order.
    void insert(const QString& table, const QStringList& fields, const QVariantList& values);
    int count(const QString& table);

    // Makes `s` use this folder as the program's folder, remembers the database in
    // AccessInputfiles.txt and opens it as the input database.
    bool openIn(ProgramState& s);
    // The same for a database file `path` written by other means, with `folder` as the
    // program's folder.
    static bool openIn(ProgramState& s, const QString& folder, const QString& path);

    static QString sourceFile(const QString& relative);

private:
    QTemporaryDir dir_;
    QString path_;
    QString connection_;
    QSqlDatabase db() const;
};
