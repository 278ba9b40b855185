// The steps of the main window's building that need no widget: the event
// sort keys in the application's language, the root person shown, and the
// names of the stored geometry.
#include "MainDocument/MyDocument.h"

#include "Database/Requetes/KLRequeteEvenements.h"
#include "MainDocument/KLCentrePersonNavigation.h"

#include <QDir>
#include <QFileInfo>

MyDocument::MainWindowGeometryNames MyDocument::mainWindowGeometryNames(const QString &packagePath)
{
    // A package is a folder: a trailing separator names the same package.
    const QString base = QFileInfo(QDir::cleanPath(packagePath)).completeBaseName();
    return { QStringLiteral("KLMainDocWindow-%1").arg(base),
        QStringLiteral("KLMainDocSplitView-%1").arg(base) };
}

void MyDocument::localizeEventSortKeysForWindow()
{
    if (!m_connection)
        return;
    // A rewrite saves the file itself; a failed save has shown its alert,
    // and the keys are rewritten again at the next opening.
    (void)KLRequeteEvenements(this).localizeTriEvenement(true);
}

void MyDocument::showRootPersonForWindow()
{
    // Nothing is being edited yet: the root person becomes the centre
    // person without asking anyone.
    const qint64 root = deCujusID();
    if (root > 0 && m_centrePersonNavigation)
        m_centrePersonNavigation->loadPCWithCodeID(root, false);
}
