#pragma once
// A window whose controls stand at designed places given in twips. Its resize rules read
// the window's outer size, as the designed rules do; when the window is smaller than its
// controls need, they scroll instead of being cut.
#include <QScrollArea>
#include <QSizeF>
#include <functional>

class QPlainTextEdit;

class TwipsForm : public QScrollArea
{
public:
    explicit TwipsForm(QWidget* parent = nullptr);

    // The surface the controls stand on.
    QWidget* canvas() const { return canvas_; }
    // Puts a control of the canvas at its designed place and size.
    void place(QWidget* control, double left, double top, double width, double height);
    // The window's outer size in twips: its frame in the document area, or on the screen.
    QSizeF windowTwips() const;
    // Runs after every change of the window's size.
    void setResizeRule(std::function<void()> rule) { rule_ = std::move(rule); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The canvas is never smaller than what its controls cover.
    void fitCanvas();

    QWidget* canvas_;
    std::function<void()> rule_;
};

// Twips of a control's left, top, width and height.
double leftTwips(const QWidget* control);
double topTwips(const QWidget* control);

// Moves and sizes a window's outer frame to a designed place and size (twips), reduced to
// fit the document area (child windows) or the screen (windows of their own).
void placeWindow(QWidget* view, double left, double top, double width, double height);

// A multi-line text box with a vertical scroll bar, in the serif face at a size.
QPlainTextEdit* scrollingTextBox(QWidget* parent, const QString& name, double points);
