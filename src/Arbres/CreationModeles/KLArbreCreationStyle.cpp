/*
 * Implements copying one generation's style and pasting it onto several. A copy runs through
 * generationACopier and pourPressePapiers; a paste reads the object back with
 * reglagesDuPressePapiers, asks refusCollage, and only then calls collerDansTheme, which needs
 * real settings by reference. Refusals travel as Refus values, and alerte turns them into message
 * keys.
 */
#include "Arbres/CreationModeles/KLArbreCreationStyle.h"

#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationThemesRules.h"

namespace KLArbreCreationStyle
{

Alerte alerte(Refus refus)
{
    switch (refus) {
    case Refus::CopieSansGeneration:
        return { "KLLOC_CREATION_THEMES_COPIE_STYLE_IMPOSSIBLE",
            "KLLOC_CREATION_THEMES_STYLE_SANS_GENERATION" };
    case Refus::CopiePlusieursGenerations:
        return { "KLLOC_CREATION_THEMES_COPIE_STYLE_IMPOSSIBLE",
            "KLLOC_CREATION_THEMES_STYLE_PLUSIEURS_GENERATIONS" };
    case Refus::CollageSansGeneration:
        return { "KLLOC_CREATION_THEMES_COLLAGE_STYLE_IMPOSSIBLE",
            "KLLOC_CREATION_THEMES_STYLE_SANS_GENERATION" };
    // Leaves the switch for the final return, so a value outside the listed cases also gets an
    // alert.
    case Refus::PressePapiersSansStyle:
        break;
    }
    return { "KLLOC_CREATION_THEMES_COLLAGE_STYLE_IMPOSSIBLE",
        "KLLOC_CREATION_THEMES_STYLE_PRESSE_PAPIERS_VIDE" };
}

std::variant<qint64, Refus> generationACopier(const std::set<qint64> &generations)
{
    if (generations.empty())
        return Refus::CopieSansGeneration;
    if (generations.size() > 1)
        return Refus::CopiePlusieursGenerations;
    return *generations.begin();
}

QVariant pourPressePapiers(const std::shared_ptr<KLArbreGenerationParams> &reglages)
{
    return QVariant::fromValue(reglages);
}

std::shared_ptr<KLArbreGenerationParams> reglagesDuPressePapiers(const QVariant &objet)
{
    // The exact type is compared first, so an empty variant or one of another type gives null
    // without any conversion being tried.
    if (objet.metaType() != QMetaType::fromType<std::shared_ptr<KLArbreGenerationParams>>())
        return nullptr;
    return objet.value<std::shared_ptr<KLArbreGenerationParams>>();
}

std::optional<Refus> refusCollage(
    const std::set<qint64> &generations, const KLArbreGenerationParams *reglages)
{
    // The selection is tested before the settings: when both are missing, the refusal is about the
    // generation, not the clipboard.
    if (generations.empty())
        return Refus::CollageSansGeneration;
    if (!reglages)
        return Refus::PressePapiersSansStyle;
    return std::nullopt;
}

void collerDansTheme(
    KLArbreTheme &theme, const KLArbreGenerationParams &reglages, const std::set<qint64> &generations)
{
    for (qint64 g : generations) {
        // One copy per generation, because the number is written into it. Pasting onto 2 and 4
        // with a shared object would leave both numbered 4, and would renumber the clipboard's
        // settings too.
        const std::shared_ptr<KLArbreGenerationParams> copie = reglages.copyWithZone();
        copie->setNumGeneration(g);
        theme.changeParamsForGenerationAtIndex(g, copie);
    }
}

Part partPourSexe(const KLArbreGenerationParams &reglages, qint64 sexe)
{
    // The returned pointers are those of the settings, not copies, so a change made through the
    // part changes the settings.
    if (sexe == KLArbreCreationThemesRules::kSexeHomme)
        return { reglages.apparenceHomme(), reglages.contenuHomme() };
    return { reglages.apparenceFemme(), reglages.contenuFemme() };
}

} // namespace KLArbreCreationStyle
