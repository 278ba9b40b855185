/*
 * Hands out progress reports from the current factory; the fallback ignores the requested size and
 * gives each caller a silent report of its own.
 */
#include "Outils/Plateforme/KLProgressFactory.h"

namespace
{

class KLSilentFactory : public KLProgressFactory
{
public:
    std::unique_ptr<KLProgressMonitor> waitingProgress(int, int) override
    {
        return std::make_unique<KLSilentProgress>();
    }
};

} // namespace

KLProgressFactory::~KLProgressFactory() = default;

std::unique_ptr<KLProgressMonitor> KLProgressFactory::makeWaitingProgress(int width, int height)
{
    return current().waitingProgress(width, height);
}

KLProgressFactory &KLProgressFactory::fallback()
{
    static KLSilentFactory silent;
    return silent;
}
