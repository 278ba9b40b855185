/*
 * Fills, copies, archives and unlinks the looks and contents of one generation. Settings come from
 * a theme, from other settings or from an archive object, and each way starts from empty settings
 * and fills them field by field. The looks and contents go through copyOf rather than being
 * shared, because the destructor cuts the contents it holds and would cut a shared one for its
 * other holder too.
 */
#include "Arbres/Cases/KLArbreGenerationParams.h"

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreThemeArchive.h"
#include "Outils/Categories/KLKeyedArchive.h"

const QString KLArbreGenerationParams::kClassName = QStringLiteral("KLArbreGenerationParams");

namespace
{

// These strings are the stored keys, used by both encodeWithCoder and initWithCoder. An archive
// written under another spelling reads back as generation 0 or as a missing look or content.
const QString kKeyNumero = QStringLiteral("KLArchiver_Arbre_Theme_GenerationNumero");
const QString kKeyApparenceHomme = QStringLiteral("KLArchiver_Arbre_Theme_GenerationApparenceHomme");
const QString kKeyApparenceFemme = QStringLiteral("KLArchiver_Arbre_Theme_GenerationApparenceFemme");
const QString kKeyContenuHomme = QStringLiteral("KLArchiver_Arbre_Theme_GenerationContenuHomme");
const QString kKeyContenuFemme = QStringLiteral("KLArchiver_Arbre_Theme_GenerationContenuFemme");

} // namespace

using namespace KLArbreThemeArchive;

KLArbreGenerationParams::KLArbreGenerationParams() = default;

// Cuts the two contents but not the appearances, which invalidate() cuts as well. A content that
// someone else still holds is cut all the same.
KLArbreGenerationParams::~KLArbreGenerationParams()
{
    // The contents and their field lists refer to each other until cut.
    for (const auto &contenu : { m_contenuHomme, m_contenuFemme })
        if (contenu)
            contenu->invalidate();
}

std::shared_ptr<KLArbreGenerationParams> KLArbreGenerationParams::initWithTheme(const KLArbreTheme &theme)
{
    auto params = std::make_shared<KLArbreGenerationParams>();
    params->m_apparenceHomme = copyOf(theme.caseApparenceHomme());
    params->m_apparenceFemme = copyOf(theme.caseApparenceFemme());
    // The pictures of a template tree give its boxes their look.
    if (KLArbre::isArbreGraphique(theme.typeArbre())) {
        // The list holds copies of the pointers, not of the looks, so the changes reach the looks
        // of these settings. The theme's own looks stay as they are, since copyOf came first.
        for (const auto &look : { params->m_apparenceHomme, params->m_apparenceFemme }) {
            if (!look)
                continue;
            look->setTypeFond(KLArbreCaseApparence::kTypeFondAucun);
            look->setTypeBordure(KLArbreCaseApparence::kTypeBordureAucune);
        }
    }
    params->m_contenuHomme = copyOf(theme.contenuHomme());
    params->m_contenuFemme = copyOf(theme.contenuFemme());
    return params;
}

std::shared_ptr<KLArbreGenerationParams> KLArbreGenerationParams::copyWithZone() const
{
    auto params = std::make_shared<KLArbreGenerationParams>();
    params->m_numGeneration = m_numGeneration;
    params->m_apparenceHomme = copyOf(m_apparenceHomme);
    params->m_apparenceFemme = copyOf(m_apparenceFemme);
    params->m_contenuHomme = copyOf(m_contenuHomme);
    params->m_contenuFemme = copyOf(m_contenuFemme);
    return params;
}

KLKeyedArchive KLArbreGenerationParams::encodeWithCoder() const
{
    KLKeyedArchive archive;
    archive.setClassName(kClassName);
    archive.encodeInt64(kKeyNumero, m_numGeneration);
    encodeApparence(archive, kKeyApparenceHomme, m_apparenceHomme);
    encodeApparence(archive, kKeyApparenceFemme, m_apparenceFemme);
    encodeContenu(archive, kKeyContenuHomme, m_contenuHomme);
    encodeContenu(archive, kKeyContenuFemme, m_contenuFemme);
    return archive;
}

std::shared_ptr<KLArbreGenerationParams> KLArbreGenerationParams::initWithCoder(const KLKeyedArchive &archive)
{
    auto params = std::make_shared<KLArbreGenerationParams>();
    // A missing number becomes 0, which cannot be told from a stored generation 0.
    params->m_numGeneration = archive.decodeInteger(kKeyNumero).value_or(0);
    params->m_apparenceHomme = decodeApparence(archive, kKeyApparenceHomme);
    params->m_apparenceFemme = decodeApparence(archive, kKeyApparenceFemme);
    params->m_contenuHomme = decodeContenu(archive, kKeyContenuHomme);
    params->m_contenuFemme = decodeContenu(archive, kKeyContenuFemme);
    return params;
}

// The pointers stay in place after the cut. The destructor then calls invalidate() on the contents
// again, so that call has to bear being repeated.
void KLArbreGenerationParams::invalidate()
{
    for (const auto &look : { m_apparenceHomme, m_apparenceFemme })
        if (look)
            look->invalidate();
    for (const auto &contenu : { m_contenuHomme, m_contenuFemme })
        if (contenu)
            contenu->invalidate();
}
