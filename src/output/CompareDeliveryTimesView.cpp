/*
 * Builds the completion-time comparison window in code. A highlighted check box, four read-only
 * WIP boxes set out as a row of captions over a row of boxes, and Exit share the top line. The
 * grid below takes all the remaining height, and every control gets its object name as it is made.
 */
#include "output/CompareDeliveryTimesView.h"

#include "gui/GridView.h"
#include "gui/Named.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* WipTip = "Average number of pieces on shop floor";

// Every box made here is read-only and right-aligned; a null tip leaves it without a tooltip.
QLineEdit* readOnlyBox(QWidget* parent, const char* name, const char* tip)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    if (tip)
        box->setToolTip(QString::fromLatin1(tip));
    return box;
}

} // namespace

CompareDeliveryTimesView::CompareDeliveryTimesView()
{
    setWindowTitle(QStringLiteral("Changes in Order Completion Times"));

    chkCompPrevPlan =
        named(new QCheckBox(QStringLiteral("Compare with Prev. Plan by Qty"), this), "chkCompPrevPlan");
    chkCompPrevPlan->setToolTip(QStringLiteral("Compare with prevous production plan"));
    // Auto-fill must be on for the palette's Window colour to be painted behind the check box.
    chkCompPrevPlan->setAutoFillBackground(true);
    QPalette yellow = chkCompPrevPlan->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    chkCompPrevPlan->setPalette(yellow);

    txtPrevWIP = readOnlyBox(this, "txtPrevWIP", WipTip);
    txtCurAveWIP = readOnlyBox(this, "txtCurAveWIP", WipTip);
    txtImprovement = readOnlyBox(this, "txtImprovement", nullptr);
    txtImprovement->setText(QStringLiteral("0"));
    txtWIPpercentage = readOnlyBox(this, "txtWIPpercentage", nullptr);

    auto* boxes = new QGridLayout;
    // Column order follows this array: each caption goes in row 0 and its box in row 1 of the same
    // column.
    const std::pair<const char*, QLineEdit*> wipBoxes[] = {{"Prev. Ave. WIP", txtPrevWIP},
                                                           {"Cur. Ave. WIP", txtCurAveWIP},
                                                           {"Improvement", txtImprovement},
                                                           {"Improvement %", txtWIPpercentage}};
    int column = 0;
    for (const auto& [caption, box] : wipBoxes) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setAlignment(Qt::AlignCenter);
        boxes->addWidget(label, 0, column);
        boxes->addWidget(box, 1, column);
        ++column;
    }

    cmdClose = new QPushButton(QStringLiteral("&Exit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    TDBGcompare = new GridView(this);
    TDBGcompare->setObjectName(QStringLiteral("TDBGcompare"));

    auto* top = new QHBoxLayout;
    top->addWidget(chkCompPrevPlan, 0, Qt::AlignBottom);
    top->addSpacing(16);
    // Stretch 1 gives the box grid the spare width, while the check box and Exit keep their size
    // and sit on the bottom line.
    top->addLayout(boxes, 1);
    top->addSpacing(16);
    top->addWidget(cmdClose, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Stretch 1 lets the grid take all the height left under the top row.
    layout->addWidget(TDBGcompare, 1);
}
