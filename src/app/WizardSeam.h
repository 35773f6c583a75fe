#pragma once

#include <functional>

class QWidget;

// The setup wizard's root view, hosted by the shell's "Spendlark Setup" window. `dismiss`
// closes that window (and so runs the shell's close hook). The wizard installs its maker at
// start with install() (main does, before anything opens the window); until then shared()
// makes an empty placeholder with a Close button, which only the shell's own tests reach.
class WizardSeam
{
public:
    virtual ~WizardSeam() = default;
    virtual QWidget* makeSetupWizardView(std::function<void()> dismiss) = 0;

    static WizardSeam& shared();
    static void install(WizardSeam* seam); // nullptr puts the stand-in back
};
