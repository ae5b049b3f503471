#pragma once
// Answers the program's real message boxes in a GUI test: every box is accepted as soon as
// it waits, and its text and the window it belongs to are noted.
// Header only: the GUI suites use it, the core suites do not link the widgets.
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <functional>

class BoxAnswerer
{
public:
    struct Box
    {
        QString text;
        QWidget* owner;
    };
    // `onAnswer` runs after each box was answered, before the next one can open.
    explicit BoxAnswerer(std::function<void(const Box&)> onAnswer = {}) : onAnswer_(std::move(onAnswer))
    {
        timer_.callOnTimeout([this] { answer(); });
        timer_.start(5);
    }
    QList<Box> boxes;
    QStringList texts() const
    {
        QStringList out;
        for (const Box& b : boxes)
            out << b.text;
        return out;
    }

private:
    void answer()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            boxes.push_back({box->text(), box->parentWidget()});
            box->accept();
            if (onAnswer_)
                onAnswer_(boxes.last());
        }
    }
    QTimer timer_;
    std::function<void(const Box&)> onAnswer_;
};
