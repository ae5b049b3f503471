#pragma once
// "Select a method for WIP reduction": a small modal dialog with one button per method
// of reducing work in process and one to cancel. Each button sets selectedMethod (2, 1
// or 0) and closes the dialog; the caller reads it afterwards.
#include "gui/WindowController.h"

#include <QPointer>
#include <cstdint>

class QPushButton;

class frmSplashReduceWIP : public WindowController
{
    Q_OBJECT
public:
    static constexpr Window Id = Window::frmSplashReduceWIP;

    frmSplashReduceWIP(ProgramState& state, WindowRegistry& registry);

    // 2 (fast), 1 (slow) or 0 (cancelled); 0 whenever the dialog loads.
    std::uint8_t selectedMethod = 0;

protected:
    QWidget* createView() override;
    void onLoaded() override { selectedMethod = 0; }
    bool isChildWindow() const override { return false; }
    bool isModal() const override { return true; }

private:
    void choose(std::uint8_t method);
};
