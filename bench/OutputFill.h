#pragma once
// The schedule output window over a finished schedule, opened offscreen as a run opens
// it: its result tables filled and its grids painted. Needs a QApplication.
#include <memory>

struct ProgramState;
class frmSimOutput;
class QMdiArea;
class WindowRegistry;

// Lays out and paints whatever the last step changed, as the event loop would.
void settleWindows();

class OutputWindowFill
{
public:
    // The window sits in a document area of the given size, as in the main window.
    OutputWindowFill(ProgramState& state, int width, int height);
    ~OutputWindowFill();
    OutputWindowFill(const OutputWindowFill&) = delete;
    OutputWindowFill& operator=(const OutputWindowFill&) = delete;

    // Opens the window afresh (closing it first); milliseconds until its grids painted.
    double open();
    // Lists the whole schedule once more, as "Show Schedule" does; milliseconds until
    // the grids painted again.
    double refill();
    // Rows the two result grids show.
    int detailRows() const;
    int summaryRows() const;

private:
    ProgramState& s_;
    std::unique_ptr<QMdiArea> area_;
    std::unique_ptr<WindowRegistry> registry_;
    frmSimOutput* window_ = nullptr;
};
