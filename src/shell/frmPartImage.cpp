#include "shell/frmPartImage.h"

#include "gui/GridColumns.h"
#include "shell/TwipsForm.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {
constexpr double PictureSide = 6000; // twips, when the window opens
constexpr double PictureLeft = 120, PictureTop = 120;
constexpr double RightGap = 500, BottomGap = 700;
constexpr double RuleThreshold = 4000; // the picture follows only windows larger than this
// Enough for a scanned drawing of several thousand pixels each way.
constexpr int PictureLimitMegabytes = 256;
} // namespace

QImage readPartPicture(const QString& path)
{
    // Only a regular file: a device or a pipe could block or never end.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return {};
    QImageReader reader(file.absoluteFilePath());
    reader.setAutoTransform(true);
    // The limit is the reader's process-wide setting; keep it for this read only.
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(PictureLimitMegabytes);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(previous);
    return image;
}

frmPartImage::frmPartImage(ProgramState& state, WindowRegistry& registry)
    : WindowController(Id, state, registry)
{
}

QWidget* frmPartImage::createView()
{
    auto* v = new TwipsForm;
    form_ = v;
    v->setWindowTitle(QStringLiteral("Part Image"));
    auto* pic = new QLabel(v->canvas());
    pic->setObjectName(QStringLiteral("imgPic"));
    pic->setScaledContents(true);
    picture_ = pic;
    v->place(pic, PictureLeft, PictureTop, PictureSide, PictureSide);
    // The window opens around the picture with the gaps its size rule keeps.
    v->resize(twipsToPixels(PictureLeft + PictureSide + RightGap),
              twipsToPixels(PictureTop + PictureSide + BottomGap));
    v->setResizeRule([this] { applySizeRule(); });
    return v;
}

void frmPartImage::onLoaded()
{
    blnFileExists = false;
    form_->place(picture_, PictureLeft, PictureTop, PictureSide, PictureSide);
    const QImage image = readPartPicture(PrtFileName);
    if (image.isNull())
        return; // no picture: the window stays empty, without a message
    picture_->setPixmap(QPixmap::fromImage(image));
    blnFileExists = true;
}

void frmPartImage::applySizeRule()
{
    const QSizeF window = form_->windowTwips();
    QSize size = picture_->size();
    if (window.width() > RuleThreshold)
        size.setWidth(std::max(0, twipsToPixels(window.width() - leftTwips(picture_) - RightGap)));
    if (window.height() > RuleThreshold)
        size.setHeight(std::max(0, twipsToPixels(window.height() - topTwips(picture_) - BottomGap)));
    picture_->resize(size);
}
