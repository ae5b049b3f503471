#pragma once
// The part picture: the drawing that a work order's part document names, stretched to
// the window. A file that is no picture leaves the window empty.
#include "gui/WindowController.h"

#include <QImage>
#include <QPointer>

class TwipsForm;
class QLabel;

// Reads a picture from a regular file, within a memory limit; a null image when the file
// is missing, no regular file, no picture, or too large to read.
QImage readPartPicture(const QString& path);

class frmPartImage : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmPartImage;

    frmPartImage(ProgramState& state, WindowRegistry& registry);

    // Full path of the picture to show.
    QString PrtFileName;
    // False while the window opens, true once the picture was loaded.
    bool blnFileExists = false;

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void applySizeRule();

    QPointer<TwipsForm> form_;
    QPointer<QLabel> picture_;
};
