#pragma once
// One CSV file of the schedule, written whole beside its name before it takes the old
// file's place: the Save command replaces its files together, once every one of them is
// whole. A file that fails shows its writer's message, followed by the system's reason
// when there is one ("Saving resource schedules NOT successful: No space left on device"),
// and leaves the old file as it was.
#include <QString>
#include <functional>
#include <memory>

class CsvFileWriter;
struct ProgramState;

class ScheduleCsvFile
{
public:
    // `failure` is the writer's message.
    ScheduleCsvFile(const QString& path, const char* failure);
    ScheduleCsvFile(ScheduleCsvFile&&) noexcept;
    ScheduleCsvFile& operator=(ScheduleCsvFile&&) noexcept;
    ~ScheduleCsvFile();

    // Writes the lines through fill, which is false for lines it cannot make, and
    // completes the file beside the old one.
    bool write(ProgramState& s, const std::function<bool(CsvFileWriter&)>& fill);
    // Written whole and not yet in place.
    bool written() const { return written_; }
    // Puts the written file in the old one's place. False, after the message, when it
    // could not (a file that was not written has shown its message already).
    bool replace(ProgramState& s);

private:
    bool failed(ProgramState& s, const QString& reason) const;

    std::unique_ptr<CsvFileWriter> out_;
    const char* failure_;
    bool written_ = false;
};
