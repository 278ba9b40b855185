#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

// Tables, rows and cells, the spacer table and the photo album.

KLDocTarget KLDocDocx::addTableTo(KLDocTarget, const QList<double> &, const QString &)
{
    return nullptr;
}

void KLDocDocx::addInvisibleTableTo(KLDocTarget) {}

KLDocTarget KLDocDocx::addTblLineTo(KLDocTarget, bool)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addTblLineTo(KLDocTarget, bool, bool)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addTblCellTo(KLDocTarget, double, qint64, bool, bool, bool, bool, bool)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addTableAlbumTo(KLDocTarget)
{
    return nullptr;
}
