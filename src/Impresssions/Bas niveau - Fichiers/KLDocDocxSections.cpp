#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"

// The page setup, the sections and the breaks.

void KLDocDocx::setPageWidth(double, double) {}
void KLDocDocx::setMargesToSection(KLDocTarget, double, double, double, double) {}
void KLDocDocx::setReliure(double, KLDocTarget) {}
void KLDocDocx::setOrientation(int, KLDocTarget) {}

void KLDocDocx::setFontName(const QString &fontName, qint64 size)
{
    m_fontName = fontName;
    m_fontSize = size;
}

void KLDocDocx::addLineBreakTo(KLDocTarget) {}
void KLDocDocx::addPageBreakTo(KLDocTarget) {}
void KLDocDocx::addNewSectionTo(KLDocTarget, const QString &, const QString &) {}

KLDocTarget KLDocDocx::addFinSectionTo(KLDocTarget, qint64, double, bool, const QString &, bool)
{
    return nullptr;
}

KLDocTarget KLDocDocx::addSeparatorTo(KLDocTarget)
{
    return nullptr;
}

void KLDocDocx::addInfosPagesToSect(KLDocXmlElement *) {}
