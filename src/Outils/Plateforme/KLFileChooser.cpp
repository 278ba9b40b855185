#include "Outils/Plateforme/KLFileChooser.h"

namespace
{

class KLCancellingChooser : public KLFileChooser
{
public:
    QStringList choose(const KLFileChooserRequest &) override { return {}; }
};

} // namespace

KLFileChooser::~KLFileChooser() = default;

QString KLFileChooser::chooseOne(const KLFileChooserRequest &request)
{
    const QStringList paths = current().choose(request);
    return paths.isEmpty() ? QString() : paths.first();
}

KLFileChooser &KLFileChooser::fallback()
{
    static KLCancellingChooser cancelling;
    return cancelling;
}
