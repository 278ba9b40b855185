/*
 * Builds a dictionary search from the palette's text, criterion and centre person, and runs it
 * over the sources. Nothing is kept between calls, so codeIDs makes its search afresh each time
 * through search(). The label and the button states depend on their arguments alone.
 */
#include "MainDocument/Palettes/KLPaletteSourcesListe.h"

#include "Outils/Categories/KLStringCat.h"

namespace KLPaletteSourcesListe
{

KLDictionarySearch search(const QString &texte, int critere, qint64 indiCentral)
{
    KLDictionarySearch s;
    const QString trimmed = texte.trimmed();
    if (!trimmed.isEmpty())
        s.texte = KLStringCat::upperCaseNoDiacritic(trimmed);
    s.typeRecherche = 0; // contains
    s.champsSource = KLDictionarySearch::SourceGlobale;
    s.orderBy = KLDictionarySearch::OrderBy::Texte;
    switch (critere) {
    case Dernieres:
        s.derniers = kNombreDernieres;
        s.orderBy = KLDictionarySearch::OrderBy::DateUtilisation;
        s.descending = true;
        break;
    case NonUtilisees:
        s.onlyNonUsed = true;
        break;
    case Privees:
        s.prive = true;
        break;
    case DeLaPersonne:
        // Below 1 the field stays unset, which makes the search the same as for Toutes.
        if (indiCentral >= 1)
            s.onePerson = indiCentral;
        break;
    default:
        break;
    }
    return s;
}

QList<qint64> codeIDs(MyDocument *document, const QString &texte, int critere, qint64 indiCentral)
{
    if (!document)
        return {};
    return KLRequeteDictionnaires(document).arrayCodeIDWithParams(
        KLDictionnaire::Sources, search(texte, critere, indiCentral));
}

QString labelNombre(qint64 shown, qint64 total)
{
    // The total picks the noun, not the shown count: 1 shown of 12 takes the plural, 0 of 0 the
    // singular.
    const QString noun = KLStringCat::localizedStringForKey(
        total <= 1 ? QStringLiteral("KLLOC_SOURCE") : QStringLiteral("KLLOC_SOURCE_PL"));
    return QStringLiteral("%1/%2 %3").arg(shown).arg(total).arg(noun);
}

Boutons boutons(bool fauxModal, bool selection)
{
    Boutons b;
    b.add = b.dico = !fauxModal;
    b.edit = b.remove = selection && !fauxModal;
    return b;
}

} // namespace KLPaletteSourcesListe
