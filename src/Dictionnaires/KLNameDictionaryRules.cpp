/*
 * Decides what may be done to an entry of the name dictionaries and carries out the replacement of
 * one entry by another. The role comes from the entry's two identifiers, and the commands on offer
 * from that role and the selection. The checks apply the rules of the text first and look for a
 * duplicate in the document only once the text is accepted; an empty optional means no objection.
 */
#include "Dictionnaires/KLNameDictionaryRules.h"

#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLIndividuSearch.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/KLEntryChecks.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

namespace KLNameDictionaryRules
{

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// Both arguments are localisation keys, not texts to show.
Refusal refusal(const char *titre, const char *message)
{
    return { loc(titre), loc(message) };
}

// The entry's group value, and whether it has a row.

KLResult<void> refused(const QString &why)
{
    return klError(KLErrorCode::RecordIncomplete, {}, why);
}

} // namespace

QString foldSearchText(KLDictionnaire dictionnaire, const QString &text)
{
    // Surnames have a folding of their own; every other dictionary, not only the first names,
    // takes the one below.
    if (dictionnaire == KLDictionnaire::Noms)
        return KLStringCat::stringUCD(text);
    return KLStringCat::upperCaseNoDiacritic(text);
}

Role roleOf(qint64 codeID, qint64 rattachement)
{
    // Tested first, so that an unsaved entry with both values 0 is not taken for a lone one. For
    // entry 7, a rattachement of 0 gives Seul, 7 gives Principal and 3 gives Variante.
    if (codeID <= 0)
        return Role::Aucun;
    if (rattachement == 0)
        return Role::Seul;
    return rattachement == codeID ? Role::Principal : Role::Variante;
}

VariantCommands variantCommands(Role role, bool varianteSelected)
{
    VariantCommands c;
    if (role == Role::Aucun) {
        c.replace = Availability::Refused;
        return c;
    }
    c.addVariante = Availability::Enabled;
    // The head of a group is refused, while a lone entry or a variant may be replaced.
    c.replace = role == Role::Principal ? Availability::Refused : Availability::Enabled;
    // Only an entry in a group has a variants list to choose from.
    const bool grouped = role == Role::Principal || role == Role::Variante;
    const Availability inList = grouped && varianteSelected ? Availability::Enabled : Availability::Disabled;
    c.removeVariante = inList;
    c.removeGroup = inList;
    return c;
}

std::optional<Refusal> checkNom(MyDocument &document, qint64 currentID, const QString &text)
{
    if (KLEntryChecks::checkNom(text) == KLEntryChecks::NomRefus::Vide)
        return refusal("KLLOC_DICO_NOMS", "KLLOC_NOM_NON_VIDE");
    // This record only carries the criteria of the lookup and is not saved here.
    KLNom nom(&document);
    nom.setCodeID(currentID);
    nom.setNom(text);
    const qint64 found = KLRequeteNoms(&document).codeIDNomWithoutCreation(nom);
    // Finding the entry itself is no duplicate: while 5 is edited, a match on 5 passes and a match
    // on 9 is refused. For a new entry with identifier 0, any match is refused.
    if (found != 0 && found != currentID)
        return refusal("KLLOC_NOM_EXISTE", "KLLOC_DUPLICATE_NOM_MSG");
    return std::nullopt;
}

std::optional<Refusal> checkPrenom(
    MyDocument &document, qint64 currentID, const QString &text, const KLAppSupport *support)
{
    using KLEntryChecks::PrenomRefus;
    const KLEntryChecks::PrenomVerdict verdict = KLEntryChecks::checkPrenom(text, support);
    switch (verdict.refus) {
    case PrenomRefus::Vide:
        return refusal("KLLOC_DICO_PRENOMS", "KLLOC_PRENOM_NON_VIDE");
    case PrenomRefus::Parenthese:
        return refusal("KLLOC_DICO_PRENOMS", "KLLOC_PRENOM_ERREUR_PARENTHESE");
    case PrenomRefus::Multiple:
        return refusal("KLLOC_PRENOM_MULTIPLE", "KLLOC_PRENOM_MULTIPLE_MSG");
    case PrenomRefus::Exception:
        // Built without refusal() because the title has a placeholder to fill with the typed text.
        return Refusal { loc("KLLOC_PRENOM_EXCEPTION").arg(text), loc("KLLOC_PRENOM_MULTIPLE_MSG") };
    case PrenomRefus::Aucun:
        break;
    }
    KLPrenom prenom(&document);
    prenom.setCodeID(currentID);
    prenom.setPrenom(text);
    const qint64 found = KLRequeteNoms(&document).codeIDPrenomWithoutCreation(prenom);
    if (found != 0 && found != currentID)
        return refusal("KLLOC_PRENOM_EXISTE", "KLLOC_DUPLICATE_PRENOM_MSG");
    return std::nullopt;
}

KLResult<void> replaceUsesAndDelete(
    MyDocument &document, KLDictionnaire dictionnaire, qint64 oldID, qint64 newID)
{
    // Also lets the choice at the end take "not Noms" to mean the first names.
    if (dictionnaire != KLDictionnaire::Noms && dictionnaire != KLDictionnaire::Prenoms)
        return refused(QStringLiteral("not a name dictionary"));
    // A failed replacement returns before the deletion, so an entry that may still be in use is
    // not removed.
    if (auto replaced = KLRequeteDictionnaires(&document).replace(dictionnaire, oldID, newID); !replaced)
        return replaced;
    KLRequeteNoms noms(&document);
    // Nobody uses the old entry any more.
    return dictionnaire == KLDictionnaire::Noms ? noms.deleteNom(oldID) : noms.deletePrenom(oldID);
}

qint64 bearers(MyDocument &document, KLDictionnaire dictionnaire, qint64 codeID)
{
    if (dictionnaire == KLDictionnaire::Prenoms)
        return KLRequeteNoms(&document).nbUtilisationsPrenom(codeID);
    if (dictionnaire != KLDictionnaire::Noms)
        return 0;
    // Only the surname is set as a criterion; the count is the number of identifiers the search
    // returns.
    KLIndividuSearch search;
    search.codeNom = codeID;
    return KLRequeteIndividus(&document).arrayCodeIDIndividusWithParams(search).size();
}

} // namespace KLNameDictionaryRules
