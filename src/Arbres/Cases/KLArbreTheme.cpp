#include "Arbres/Cases/KLArbreTheme.h"

#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"

KLArbreTheme::KLArbreTheme() = default;
KLArbreTheme::~KLArbreTheme()
{
    // The contents and their field lists refer to each other until cut.
    for (const auto &contenu : { m_contenuHomme, m_contenuFemme })
        if (contenu)
            contenu->invalidate();
}

std::shared_ptr<KLArbreTheme> KLArbreTheme::themeWithName(
    const QString &, int, const std::optional<QString> &)
{
    return nullptr;
}

std::shared_ptr<KLArbreTheme> KLArbreTheme::unarchiveThemeAtUrl(const QUrl &)
{
    return nullptr;
}

void KLArbreTheme::completeParSexe()
{
    if (!m_caseApparenceFemme && m_caseApparenceHomme)
        m_caseApparenceFemme = std::make_shared<KLArbreCaseApparence>(*m_caseApparenceHomme);
    if (!m_caseApparenceHomme && m_caseApparenceFemme)
        m_caseApparenceHomme = std::make_shared<KLArbreCaseApparence>(*m_caseApparenceFemme);
    if (!m_contenuFemme && m_contenuHomme)
        m_contenuFemme = m_contenuHomme->copy();
    if (!m_contenuHomme && m_contenuFemme)
        m_contenuHomme = m_contenuFemme->copy();
    if (!m_caseTraitFemme && m_caseTraitHomme) {
        m_caseTraitFemme = m_caseTraitHomme->copy();
        m_caseTraitFemme->setTraitPere(false);
    }
    if (!m_caseTraitHomme && m_caseTraitFemme) {
        m_caseTraitHomme = m_caseTraitFemme->copy();
        m_caseTraitHomme->setTraitPere(true);
    }
}

void KLArbreTheme::invalidate()
{
    if (m_caseApparenceHomme)
        m_caseApparenceHomme->removeCache();
    if (m_caseApparenceFemme)
        m_caseApparenceFemme->removeCache();
    if (m_arrayCasesGraphiques) {
        for (const auto &box : *m_arrayCasesGraphiques)
            if (box)
                box->invalidate();
    }
}
