#include "Dictionnaires/KLNameDictionaryRules.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLPrenom.h"
#include "Database/Requetes/KLIndividuSearch.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dictionnaires/KLEntryChecks.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <QMutexLocker>

namespace KLNameDictionaryRules
{

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

Refusal refusal(const char *titre, const char *message)
{
    return { loc(titre), loc(message) };
}

// The entry's group value, and whether it has a row.
struct Group {
    bool found = false;
    qint64 rattachement = 0;
};

Group groupOf(MyDocument &document, KLDictionnaire d, qint64 codeID)
{
    if (d == KLDictionnaire::Noms) {
        KLNom nom(&document);
        if (!KLRequeteNoms(&document).loadNom(nom, codeID))
            return {};
        return { true, nom.rattachement() };
    }
    KLPrenom prenom(&document);
    if (!KLRequeteNoms(&document).loadPrenom(prenom, codeID))
        return {};
    return { true, prenom.rattachement() };
}

KLResult<void> refused(const QString &why)
{
    return klError(KLErrorCode::RecordIncomplete, {}, why);
}

} // namespace

QString foldSearchText(KLDictionnaire dictionnaire, const QString &text)
{
    if (dictionnaire == KLDictionnaire::Noms)
        return KLStringCat::stringUCD(text);
    return KLStringCat::upperCaseNoDiacritic(text);
}

Role roleOf(qint64 codeID, qint64 rattachement)
{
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
    KLNom nom(&document);
    nom.setCodeID(currentID);
    nom.setNom(text);
    const qint64 found = KLRequeteNoms(&document).codeIDNomWithoutCreation(nom);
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

KLResult<void> replaceAndDelete(MyDocument &document, KLDictionnaire dictionnaire, qint64 oldID, qint64 newID)
{
    if (dictionnaire != KLDictionnaire::Noms && dictionnaire != KLDictionnaire::Prenoms)
        return refused(QStringLiteral("not a name dictionary"));
    if (oldID <= 0 || newID <= 0 || oldID == newID)
        return refused(QStringLiteral("an entry replaced by itself or by none"));
    const Group oldGroup = groupOf(document, dictionnaire, oldID);
    const Group newGroup = groupOf(document, dictionnaire, newID);
    if (!oldGroup.found || !newGroup.found)
        return refused(QStringLiteral("a replaced entry or target without row"));
    if (oldGroup.rattachement == oldID || newGroup.rattachement == newID)
        return refused(QStringLiteral("a principal entry is neither replaced nor a target"));
    const auto db = document.connection();
    if (!db)
        return klError(KLErrorCode::RecordIncomplete, {}, QStringLiteral("no family file"));
    QMutexLocker documentLock(&document.documentLock());
    KLTransaction tx(db);
    if (!tx)
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("replacement: begin"));
    KLRequeteDictionnaires dictionnaires(&document);
    // Out of its group first, so that the deletion dissolves nothing more.
    if (!dictionnaires.leaveGroup(dictionnaire, oldID))
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("replacement: variant group"));
    if (auto replaced = dictionnaires.replace(dictionnaire, oldID, newID); !replaced)
        return replaced;
    KLRequeteNoms noms(&document);
    // Nobody uses the old entry any more.
    if (auto deleted
        = dictionnaire == KLDictionnaire::Noms ? noms.deleteNom(oldID) : noms.deletePrenom(oldID);
        !deleted)
        return deleted;
    if (!tx.commit())
        return klError(KLErrorCode::RecordWriteFailed, {}, QStringLiteral("replacement: commit"));
    return {};
}

qint64 bearers(MyDocument &document, KLDictionnaire dictionnaire, qint64 codeID)
{
    if (dictionnaire == KLDictionnaire::Prenoms)
        return KLRequeteNoms(&document).nbUtilisationsPrenom(codeID);
    if (dictionnaire != KLDictionnaire::Noms)
        return 0;
    KLIndividuSearch search;
    search.codeNom = codeID;
    return KLRequeteIndividus(&document).arrayCodeIDIndividusWithParams(search).size();
}

} // namespace KLNameDictionaryRules
