/*
 * Restores a splitter's saved state once at installation, then rewrites it under the same key
 * whenever the user moves a divider.
 */
#include "Outils/Controls/Fenetres/KLSplitterAutosave.h"

#include "Outils/Plateforme/KLUserDefaults.h"

#include <QSplitter>

namespace KLSplitterAutosave
{

QString settingsKey(const QString &name)
{
    return QStringLiteral("KLSplitViewFrames ") + name;
}

void install(QSplitter *splitter, const QString &name)
{
    if (!splitter || name.isEmpty())
        return;
    const QString key = settingsKey(name);
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    // Kept as text: the settings file holds texts only.
    const QByteArray saved = QByteArray::fromBase64(defaults.stringForKey(key).toLatin1());
    // An empty decoded state leaves the splitter's present layout alone.
    if (!saved.isEmpty())
        splitter->restoreState(saved);
    // The splitter is also the connection's context, so the captured pointer is not used after its
    // destruction.
    QObject::connect(splitter, &QSplitter::splitterMoved, splitter, [splitter, key] {
        KLUserDefaults::standardUserDefaults().setString(
            QString::fromLatin1(splitter->saveState().toBase64()), key);
    });
}

} // namespace KLSplitterAutosave
