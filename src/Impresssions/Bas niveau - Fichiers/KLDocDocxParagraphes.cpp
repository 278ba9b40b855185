#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

// Paragraphs, text runs, notes, page-number fields, placeholder blocks and
// bookmarks.

KLDocTarget KLDocDocx::addParagrapheTo(KLDocTarget, const QString &, bool, int, bool, int, const QColor &)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addText(const QString &, KLDocTarget, int, const QString &, qint64, bool, bool, bool)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addFootnote(const QString &, KLDocTarget, bool)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addPageNumTo(KLDocTarget, bool)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addTxtPlaceholderTo(KLDocTarget, const QString &, const QString &)
{
    return nullptr;
}

void KLDocDocx::addBookmarkStart(const QString &, KLDocTarget) {}
void KLDocDocx::addBookmarkEndTo(KLDocTarget) {}

QString KLDocDocx::checkBookmarkName(const QString &name)
{
    return name;
}
