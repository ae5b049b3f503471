/*
 * Hosts the schedule output window in an offscreen QMdiArea through a WindowRegistry and times it.
 * open() unloads the window and shows it again, and refill() refills its grids over the whole
 * schedule. After each step, posted and pending events are drained, so layout and painting fall
 * inside the measured time.
 */
#include "OutputFill.h"

#include "common/ProgramState.h"
#include "gui/GridView.h"
#include "gui/WindowRegistry.h"
#include "output/SimOutputView.h"
#include "output/frmSimOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>

namespace {

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

void settleWindows()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

OutputWindowFill::OutputWindowFill(ProgramState& state, int width, int height)
    : s_(state), area_(std::make_unique<QMdiArea>()), registry_(std::make_unique<WindowRegistry>())
{
    area_->resize(width, height);
    area_->show();
    registry_->setDocumentArea(area_.get());
    window_ = &registry_->add(std::make_unique<frmSimOutput>(s_, *registry_));
    settleWindows();
}

OutputWindowFill::~OutputWindowFill()
{
    // Window, registry and area go in that order; the DeferredDelete pass then runs deletions
    // queued with deleteLater, which no event loop would otherwise process.
    registry_->unload(Window::frmSimOutput);
    registry_.reset();
    area_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double OutputWindowFill::open()
{
    registry_->unload(Window::frmSimOutput);
    settleWindows();
    QElapsedTimer timer;
    timer.start();
    registry_->show(Window::frmSimOutput);
    settleWindows();
    return millisecondsSince(timer);
}

double OutputWindowFill::refill()
{
    const DateSerial start = s_.ScheduleStart;
    // From the schedule start to Makespan seconds after it, the whole schedule.
    const DateSerial end = s_.atSeconds(s_.Makespan);
    QElapsedTimer timer;
    timer.start();
    window_->FillTDBGrids(start, end, start, end);
    settleWindows();
    return millisecondsSince(timer);
}

int OutputWindowFill::detailRows() const
{
    const SimOutputView* v = window_->ui();
    // Zero while the window has no view.
    return v ? v->TDBGridDetailSchedule->gridModel().rowCount() : 0;
}

int OutputWindowFill::summaryRows() const
{
    const SimOutputView* v = window_->ui();
    return v ? v->TDBGridSummary->gridModel().rowCount() : 0;
}
