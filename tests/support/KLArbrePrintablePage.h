#pragma once

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreInfo.h"

#include <QPageLayout>
#include <QPageSize>

// Gives the tree's own print settings a printable page of that size in
// points, without margins.
inline void setPrintablePage(KLArbre &tree, const QSizeF &size)
{
    tree.infos().setPrintInfos(
        QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
    tree.impression()->loadPrintInfo();
}
