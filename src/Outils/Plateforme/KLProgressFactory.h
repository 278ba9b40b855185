#pragma once

#include "Outils/Plateforme/KLProcessWide.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <memory>

// Makes the progress reports that long work shows to the user. The program
// installs the windows' version; without it (tests, tools) every report is silent.
class KLProgressFactory : public KLProcessWide<KLProgressFactory>
{
public:
    virtual ~KLProgressFactory();

    // A report shown as the waiting overlay of the given size (points); its
    // label follows the report's label. Make and destroy it on the GUI thread;
    // the work may report from any thread.
    virtual std::unique_ptr<KLProgressMonitor> waitingProgress(int width, int height) = 0;

    static std::unique_ptr<KLProgressMonitor> makeWaitingProgress(int width = 220, int height = 150);

    static KLProgressFactory &fallback();
};
