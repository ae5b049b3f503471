#pragma once
// Pictures of windows that a GUI test saves for a person to look at. Each test keeps them
// in a temporary folder of its own, so that two runs at once never share a file; the
// folder goes when the test ends, unless the test failed (its pictures then show what
// went wrong), CORVANE_KEEP_GRABS is set, or the test only makes pictures: then it stays
// and its path is printed.
// Header only: the GUI suites use it, the core suites do not link the widgets.
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

class WindowGrabs
{
public:
    enum class Keep { OnFailure, Always };
    explicit WindowGrabs(Keep keep = Keep::OnFailure) : keep_(keep)
    {
        EXPECT_TRUE(dir_.isValid()) << dir_.errorString().toStdString();
    }
    ~WindowGrabs()
    {
        const bool kept = keep_ == Keep::Always || ::testing::Test::HasFailure() ||
                          !qEnvironmentVariableIsEmpty("CORVANE_KEEP_GRABS");
        if (kept && saved_ > 0) {
            dir_.setAutoRemove(false);
            std::printf("Window grabs kept in %s\n", qPrintable(dir_.path()));
        }
    }
    WindowGrabs(const WindowGrabs&) = delete;
    WindowGrabs& operator=(const WindowGrabs&) = delete;

    // Saves what `widget` shows now as `name`.png in the test's folder.
    void save(QWidget* widget, const QString& name)
    {
        ASSERT_NE(widget, nullptr) << name.toStdString();
        save(widget->grab(), name);
    }
    void save(const QPixmap& picture, const QString& name)
    {
        const QString path = dir_.filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
        ++saved_;
    }

private:
    QTemporaryDir dir_;
    Keep keep_;
    int saved_ = 0;
};
