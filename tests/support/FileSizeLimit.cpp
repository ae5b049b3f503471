/*
 * Lowers the RLIMIT_FSIZE soft limit for a test's lifetime and restores it afterwards. SIGXFSZ is
 * ignored meanwhile, so an oversize write fails with EFBIG instead of ending the process.
 */
#include "support/FileSizeLimit.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

FileSizeLimit::FileSizeLimit(long long bytes)
{
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
    rlimit limit = old_;
    // Only the soft limit changes; the hard limit stays as it was found.
    limit.rlim_cur = rlim_t(bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
}

FileSizeLimit::~FileSizeLimit()
{
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &old_), 0) << std::strerror(errno);
    std::signal(SIGXFSZ, oldHandler_);
}

QString FileSizeLimit::reason()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}
