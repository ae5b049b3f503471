/*
 * Opens a workbook file as a zip archive held in memory and reads its entries by name. open()
 * reads the whole file into a byte buffer under the file-size limit, then gives libzip a source
 * over that buffer. read() finds an entry without regard to case and decompresses it in chunks
 * under the part-size limit. The buffer and the libzip handle live together in Zip, so the bytes
 * last as long as the archive. A failed open or read leaves its reason in error_, and a failed
 * open leaves no archive open.
 */
#include "data/WorkbookArchive.h"

#include <QFile>
#include <algorithm>
#include <zip.h>

struct WorkbookArchive::Zip
{
    // The archive reads straight from these bytes, so they outlive it.
    QByteArray bytes;
    zip_t* archive = nullptr;

    // zip_discard closes the archive without writing anything back, which suits an archive that is
    // only read.
    ~Zip()
    {
        if (archive)
            zip_discard(archive);
    }
};

namespace {

QString zipErrorText(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

} // namespace

WorkbookArchive::WorkbookArchive() = default;
WorkbookArchive::~WorkbookArchive() = default;
WorkbookArchive::WorkbookArchive(WorkbookArchive&&) noexcept = default;
WorkbookArchive& WorkbookArchive::operator=(WorkbookArchive&&) noexcept = default;

bool WorkbookArchive::isOpen() const
{
    return zip_ && zip_->archive;
}

bool WorkbookArchive::open(const QString& path, const WorkbookLimits& limits)
{
    // Dropping the old archive first means a failed open leaves isOpen() false instead of the
    // previous workbook open; the limits are kept for later read() calls.
    zip_.reset();
    limits_ = limits;
    error_.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > limits.maxFileBytes) {
        error_ = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(limits.maxFileBytes);
        return false;
    }
    // Read in chunks up to the limit: the file may be larger than it said, or
    // endless (a device).
    auto zip = std::make_unique<Zip>();
    zip->bytes.reserve(qsizetype(file.size()));
    // Reading at most one byte past the limit is enough to tell an oversized file: with a limit of
    // 10 bytes the loop stops at 11, and the check below refuses it.
    while (!file.atEnd() && zip->bytes.size() <= limits.maxFileBytes) {
        const QByteArray chunk =
            file.read(std::min<qint64>(1 << 20, limits.maxFileBytes + 1 - zip->bytes.size()));
        // An empty chunk means either the end of the data or a read error; the file's error state
        // tells them apart after the loop.
        if (chunk.isEmpty())
            break;
        zip->bytes.append(chunk);
    }
    if (zip->bytes.size() > limits.maxFileBytes) {
        error_ = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(limits.maxFileBytes);
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        error_ = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }

    zip_error_t error;
    zip_error_init(&error);
    // The 0 passed as the fourth argument leaves the buffer owned by Zip, which frees it together
    // with the archive.
    zip_source_t* source =
        zip_source_buffer_create(zip->bytes.constData(), zip_uint64_t(zip->bytes.size()), 0, &error);
    if (source)
        zip->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip->archive) {
        error_ = QStringLiteral("%1 is no workbook: %2").arg(path, zipErrorText(&error));
        zip_source_free(source); // the archive owns the source only once it opened
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    zip_ = std::move(zip);
    return true;
}

bool WorkbookArchive::contains(const QString& name) const
{
    return isOpen() && zip_name_locate(zip_->archive, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

std::optional<QByteArray> WorkbookArchive::read(const QString& name)
{
    error_.clear();
    if (!isOpen()) {
        error_ = QStringLiteral("no workbook is open");
        return std::nullopt;
    }
    const zip_int64_t index = zip_name_locate(zip_->archive, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        error_ = QStringLiteral("the workbook has no part %1").arg(name);
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The directory's size, when it has one, refuses an oversized part before anything is
    // decompressed.
    if (zip_stat_index(zip_->archive, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > zip_uint64_t(limits_.maxPartBytes)) {
        error_ = QStringLiteral("part %1 is larger than %2 bytes").arg(name).arg(limits_.maxPartBytes);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip_->archive, zip_uint64_t(index), 0);
    if (!file) {
        error_ =
            QStringLiteral("cannot read part %1: %2").arg(name, zipErrorText(zip_get_error(zip_->archive)));
        return std::nullopt;
    }

    // The size in the directory may lie: read in chunks and stop at the limit.
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
        if (n < 0) {
            error_ =
                QStringLiteral("part %1 is damaged: %2").arg(name, zipErrorText(zip_file_get_error(file)));
            zip_fclose(file);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // The check comes before the append, so data never grows beyond maxPartBytes.
        if (data.size() + n > limits_.maxPartBytes) {
            error_ = QStringLiteral("part %1 is larger than %2 bytes").arg(name).arg(limits_.maxPartBytes);
            zip_fclose(file);
            return std::nullopt;
        }
        data.append(chunk, qsizetype(n));
    }
    zip_fclose(file);
    return data;
}
