/*
 * A CsvFileWriter is first written beside its name (write), then committed over the old file
 * (replace); each failure shows the stored message plus any reason.
 */
#include "data/ScheduleCsvFile.h"

#include "common/ProgramState.h"
#include "data/CsvFileWriter.h"

ScheduleCsvFile::ScheduleCsvFile(const QString& path, const char* failure)
    : out_(std::make_unique<CsvFileWriter>(path)), failure_(failure)
{
}

ScheduleCsvFile::ScheduleCsvFile(ScheduleCsvFile&&) noexcept = default;
ScheduleCsvFile& ScheduleCsvFile::operator=(ScheduleCsvFile&&) noexcept = default;
ScheduleCsvFile::~ScheduleCsvFile() = default;

bool ScheduleCsvFile::write(ProgramState& s, const std::function<bool(CsvFileWriter&)>& fill)
{
    QString reason;
    // Stops at the first failing step; fill has no reason to give, so its failure shows the
    // message with whatever reason open left.
    written_ = out_->open(&reason) && fill(*out_) && out_->finish(&reason);
    return written_ || failed(s, reason);
}

bool ScheduleCsvFile::replace(ProgramState& s)
{
    if (!written_)
        return false;
    QString reason;
    // Cleared before commit: a second replace returns false without a second message.
    written_ = false;
    return out_->commit(&reason) || failed(s, reason);
}

bool ScheduleCsvFile::failed(ProgramState& s, const QString& reason) const
{
    QString message = QString::fromLatin1(failure_);
    if (!reason.isEmpty())
        message += QStringLiteral(": ") + reason;
    s.dialogs().messageBox(message);
    return false;
}
