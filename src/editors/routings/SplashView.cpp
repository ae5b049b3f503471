/*
 * Places the row popup's controls at designed twips positions. Every position is scaled by the
 * font's line height divided by 13 pixels, but never by less than 1. Each item label is stored in
 * lblOperation at its PopupItem index. place turns a designed rectangle into pixels, and toTwips
 * turns a pixel height back into designed twips.
 */
#include "editors/routings/SplashView.h"

#include "gui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

// One popup item: its PopupItem index, its caption and its top in designed twips.
struct Item
{
    int index;
    const char* caption;
    double top;
};
const Item Items[] = {{PopupItem::SaveAsTemplate, "Save Rt to File", 120},
                      {PopupItem::Append, "Append rows", 720},
                      {PopupItem::Insert, "Insert rows", 1080},
                      {PopupItem::Delete, "Delete selected rows", 1450},
                      {PopupItem::Cancel, "Cancel", 2040}};

// The designed font's line height in pixels: larger fonts scale the whole layout.
constexpr double DesignedLineHeight = 13.0;

} // namespace

SplashView::SplashView(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMouseTracking(true);
    // E.g. a 26-pixel line height gives a scale of 2 and doubles every position; an 11-pixel one
    // stays at 1.
    scale_ = std::max(1.0, fontMetrics().height() / DesignedLineHeight);
    // The labels are wide enough for their captions at any font.
    const int captionWidth = fontMetrics().horizontalAdvance(QStringLiteral("Delete selected rows")) + 8;
    // Pixels times 15, divided by the scale, gives designed twips that place scales back; e.g. a
    // 140-pixel caption at scale 1 gives (140 + 8) * 15 = 2220, above the 1600 floor.
    const double labelWidth = std::max(1600.0, captionWidth * 15.0 / scale_);

    for (const Item& item : Items) {
        auto* label = new QLabel(QString::fromLatin1(item.caption), this);
        label->setObjectName(QStringLiteral("lblOperation_%1").arg(item.index));
        label->setAutoFillBackground(true);
        label->setCursor(Qt::PointingHandCursor);
        label->setGeometry(place(135, item.top, labelWidth, 240));
        lblOperation[std::size_t(item.index)] = label;
    }
    // The count boxes stand 185 designed twips to the right of the labels.
    const double boxLeft = 135 + labelWidth + 185;
    auto* count = new QLabel(QStringLiteral("Count"), this);
    count->setGeometry(place(boxLeft, 400, 700, 240));
    auto countBox = [&](const char* name, double top) {
        auto* box = new QLineEdit(QStringLiteral("1"), this);
        box->setObjectName(QLatin1String(name));
        box->setAlignment(Qt::AlignCenter);
        box->setGeometry(place(boxLeft, top, 495, 285));
        return box;
    };
    txtAppendRowCount = countBox("txtAppendRowCount", 700);
    txtInsertRowCount = countBox("txtInsertRowCount", 1060);
    // Lines at 600 and 1800 separate "Save Rt to File" (top 120) and "Cancel" (top 2040) from the
    // row items between them.
    for (double y : {600.0, 1800.0}) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // Each line is 30 twips tall and centred on its y, and is 280 twips shorter than the
        // labels.
        line->setGeometry(place(120, y - 15, labelWidth - 280, 30));
    }
    // The popup reaches 150 twips past the count boxes' right edge and is 2415 twips tall, scaled
    // like the rest.
    const QRect last = place(0, 0, boxLeft + 495 + 150, 2415);
    setFixedSize(last.width(), last.height());
}

QRect SplashView::place(double left, double top, double width, double height) const
{
    // Each value is scaled before it is converted, so every edge is rounded on its own.
    return QRect(twipsToPixels(left * scale_), twipsToPixels(top * scale_), twipsToPixels(width * scale_),
                 twipsToPixels(height * scale_));
}
