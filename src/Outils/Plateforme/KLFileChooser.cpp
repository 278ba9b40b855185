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

void KLFileChooser::chooseThen(
    const KLFileChooserRequest &request, std::function<void(const QStringList &paths)> chosen)
{
    const QStringList paths = choose(request);
    if (chosen)
        chosen(paths);
}

void KLFileChooser::chooseOne(
    const KLFileChooserRequest &request, std::function<void(const QString &path)> chosen)
{
    current().chooseThen(request, [chosen](const QStringList &paths) {
        if (chosen)
            chosen(paths.isEmpty() ? QString() : paths.first());
    });
}

KLFileChooser &KLFileChooser::fallback()
{
    static KLCancellingChooser cancelling;
    return cancelling;
}
