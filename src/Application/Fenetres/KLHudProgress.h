#pragma once

#include "Application/Fenetres/KLHudAttenteWinController.h"
#include "Outils/Plateforme/KLProgressFactory.h"
#include "Outils/Plateforme/KLProgressMonitor.h"

#include <QObject>
#include <QPointer>

// A progress report shown as the waiting overlay: begin shows it with the
// label, label changes follow, end hides and closes it. Make and destroy it on
// the GUI thread; reports from worker threads reach the overlay on the GUI thread.
class KLHudProgress : public KLProgressMonitor
{
public:
    explicit KLHudProgress(int width = 220, int height = 150);
    ~KLHudProgress() override;

    // The overlay while the report runs, else nullptr (GUI thread).
    KLHudAttenteWinController *overlay() const { return m_hud; }

protected:
    void didBegin() override;
    void didChangeLabel() override;
    void didEnd() override;

private:
    template <typename Function> void onGuiThread(Function function);

    int m_width;
    int m_height;
    QObject m_context; // lives on the GUI thread; queued updates die with it
    QPointer<KLHudAttenteWinController> m_hud;
};

// Installed by the program so that core code gets overlays.
class KLHudProgressFactory : public KLProgressFactory
{
public:
    std::unique_ptr<KLProgressMonitor> waitingProgress(int width, int height) override;
};
