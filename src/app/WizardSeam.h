#pragma once

#include <functional>

class QWidget;

// The setup wizard's root view, hosted by the shell's "Spendlark Setup" window. `dismiss`
// closes that window (and so runs the shell's close hook).
class WizardSeam
{
public:
    virtual ~WizardSeam() = default;
    virtual QWidget* makeSetupWizardView(std::function<void()> dismiss) = 0;
};
