#include "Outils/Plateforme/KLDesktopServices.h"

namespace
{

class KLNoDesktop : public KLDesktopServices
{
public:
    bool openUrl(const QUrl &) override { return false; }
    bool revealInFileBrowser(const QString &) override { return false; }
};

} // namespace

KLDesktopServices::~KLDesktopServices() = default;

KLDesktopServices &KLDesktopServices::fallback()
{
    static KLNoDesktop none;
    return none;
}
