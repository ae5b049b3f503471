#pragma once
// The zip container of an .xlsx workbook, read-only and held in memory: the file is
// read once, entries are looked up by name and read into memory, never extracted to
// disk. Every size that comes from the file is checked against a limit before it is
// trusted, so a forged or hostile archive fails with a reason instead of exhausting
// memory.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct WorkbookLimits
{
    // The workbook file as a whole.
    qint64 maxFileBytes = qint64(256) << 20;
    // One part (entry) after decompression.
    qint64 maxPartBytes = qint64(256) << 20;
};

class WorkbookArchive
{
public:
    WorkbookArchive();
    ~WorkbookArchive();
    WorkbookArchive(WorkbookArchive&&) noexcept;
    WorkbookArchive& operator=(WorkbookArchive&&) noexcept;

    // False, with the reason in error(), when the file cannot be read or is no zip.
    bool open(const QString& path, const WorkbookLimits& limits = {});
    bool isOpen() const;

    // Entry names match without regard to letter case (the package's part names do).
    bool contains(const QString& name) const;
    // The entry's bytes; nullopt, with the reason in error(), when it is missing,
    // larger than the limit or damaged.
    std::optional<QByteArray> read(const QString& name);

    const QString& error() const { return error_; }

private:
    struct Zip;
    std::unique_ptr<Zip> zip_;
    WorkbookLimits limits_;
    QString error_;
};
