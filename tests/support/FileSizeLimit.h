#pragma once
// A disk that fills up, as a test meets it without a mount or another user: while a
// FileSizeLimit lives, no file of this process may grow beyond the given size, and a
// write past it fails with the system's reason, as a write on a full disk does (the
// signal the system sends with it is ignored meanwhile).
#include <QString>
#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The system's text for the failing write, as a writer reports it.
    static QString reason();

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};
