/*
 * Asks the current chooser for paths and reduces its answer to a single path where a caller wants
 * one; a cancelled panel comes out as an empty list or text.
 */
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

void KLFileChooser::chooseThen(const KLFileChooserRequest &request, std::function<void(QStringList)> done)
{
    const QStringList paths = choose(request);
    if (done)
        done(paths);
}

void KLFileChooser::chooseOneThen(const KLFileChooserRequest &request, std::function<void(QString)> done)
{
    // The closure owns done, because a chooser may answer after this function has returned.
    current().chooseThen(request, [done = std::move(done)](const QStringList &paths) {
        if (done)
            done(paths.isEmpty() ? QString() : paths.first());
    });
}

KLFileChooser &KLFileChooser::fallback()
{
    static KLCancellingChooser cancelling;
    return cancelling;
}
