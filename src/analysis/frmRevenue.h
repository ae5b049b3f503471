#pragma once
// The revenue projection window: the revenue of the scheduled work orders accumulated
// over the schedule horizon, with its value strip and the readout under the mark.
// Everything is computed when it loads and stays until it unloads.
#include "analysis/RevenueChart.h"
#include "gui/ChartCanvas.h"
#include "gui/WindowController.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

class frmRevenue : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmRevenue;

    frmRevenue(ProgramState& state, WindowRegistry& registry);

    RevenueCurve curve;
    RevenueView chartView;

    // Draws the curve, the value strip and the time axis.
    void DrawLoadChart();

protected:
    QWidget* createView() override;
    void onLoaded() override;

private:
    void layOut(QWidget* view);
    void connectControls();
    void showReadout(double x);

    bool MarkActive = false;
    double formWidth_ = 0.0, formHeight_ = 0.0;
    QPointer<ChartCanvas> PicRevenue_, picXaxis_;
    QPointer<ChartMarkLine> lnMark_;
    QPointer<QLineEdit> txtStart_, txtEnd_, txtSelectTime_, txtTimeBuffer_;
    QPointer<QCheckBox> chkDottedLines_;
};
