#pragma once
// The controls of the row popup, placed as designed (twips scaled to the font): the item
// labels, the two count boxes with "Count" above them, and the two lines that set "Save
// Rt to File" and "Cancel" apart from the row items.
#include "editors/routings/frmSplash.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

class SplashView : public QWidget
{
    Q_OBJECT
public:
    explicit SplashView(QWidget* parent = nullptr);

    // A height on the popup in designed twips (the inverse of the layout's scaling).
    double toTwips(int y) const { return y * 15.0 / scale_; }

    std::array<QLabel*, PopupItem::Count> lblOperation{};
    QLineEdit* txtAppendRowCount;
    QLineEdit* txtInsertRowCount;

private:
    QRect place(double left, double top, double width, double height) const;

    double scale_ = 1;
};
