/*
 * Creates, resets, loads, compares and archives the record of one person, and passes its saves on
 * to a common private method. Loading starts with reset(), then sets the identifier, then lets a
 * query object fill the fields from the document. A full load first looks in a memo of records
 * already read, while a light load bypasses it. The folded search texts are derived from the plain
 * ones and must be computed again when those change. Negative values in the cached identifiers
 * mean "not looked up yet", as opposed to 0 for "none".
 */
#include "Database/Objets DB/KLIndividu.h"

#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

// Goes through reset() because the default signature comes from a user setting, which the member
// initialisers cannot give.
KLIndividu::KLIndividu()
{
    reset();
}

KLIndividu::KLIndividu(MyDocument *document)
    : KLIndividu(0, document)
{
}

KLIndividu::KLIndividu(qint64 codeID, MyDocument *document)
{
    reset();
    initRecord(codeID, document);
}

KLIndividu KLIndividu::initLightWithCodeID(qint64 codeID, MyDocument *document)
{
    KLIndividu individu;
    // The document must be set before the load, which stops early without one. The identifier is
    // set here as well, so that the person keeps it when no load takes place.
    individu.setMainDocument(document);
    individu.setCodeID(codeID);
    if (codeID > 0 && document)
        individu.loadIndividuLight(codeID);
    return individu;
}

void KLIndividu::reset()
{
    // Marks a change of content, so that a delayed save scheduled for the former person can tell
    // that this object no longer holds it.
    ++m_lifetime.content;
    m_lazyNote.reset();
    setDateCreation(QString());
    setDateModification(QString());
    setStored(false);
    m_codeNom = 0;
    m_codePere = 0;
    m_codeMere = 0;
    m_sexe = kSexeIndetermine;
    // Here -1 and, for the Sosa number, -2 ask for a lookup on first request; 0 would say that the
    // person is known to have none.
    m_prenomUsuelID = -1;
    m_numSosa = -2;
    // Emptying m_nomPrenomsTri with the others is what makes nomPrenomsTri() build its sort key
    // again for the next person.
    for (QString *text : { &m_nomTri, &m_prenoms, &m_prenomsUCD, &m_prenomsUCDWithoutComment, &m_prefixe,
             &m_prefixeUCD, &m_suffixe, &m_suffixeUCD, &m_surnom, &m_surnomUCD, &m_titre, &m_titreUCD,
             &m_profession, &m_professionUCD, &m_numero, &m_nomPrenomsTri })
        *text = QString();
    for (QString &champ : m_champs)
        champ = QString();
    m_sansPosterite = false;
    m_sansAlliance = false;
    m_marque = false;
    m_confidentiel = false;
    m_secondaire = false;
    m_ficheComplete = false;
    m_ficheCoherente = false;
    m_isSaving = false;
    // The setting object is created once, but its value is asked for at each reset.
    static const KLKeptIntegerSetting signatureParDefaut(QStringLiteral("KLPrefsDefaultSignature"));
    m_signature = int(signatureParDefaut.value());
    m_filiation = 0;
    m_mainEventNaissanceTri = kNoDateSortValue;
    m_mainEventDecesTri = kNoDateSortValue;
    m_storedMainEventNaissanceTri = kNoDateSortValue;
    m_storedMainEventDecesTri = kNoDateSortValue;
    m_mainEventNaissance.reset();
    m_mainEventDeces.reset();
}

void KLIndividu::loadIndividu(qint64 codeID)
{
    reset();
    // Set after the reset and before any early return, so the record keeps the requested
    // identifier even without a document or a row.
    setCodeID(codeID);
    if (!mainDocument())
        return;
    // A person a reader has read already in its scope is not read again.
    if (const KLIndividu *known = KLNameTextMemo::knownRecord<KLIndividu>(mainDocument(), codeID)) {
        *this = *known;
        return;
    }
    // Only a successful load is put in the memo, so an identifier that was not found is looked up
    // again next time.
    if (KLRequeteIndividus(mainDocument()).loadIndividu(*this, codeID))
        KLNameTextMemo::keepRecord(*this);
}

void KLIndividu::loadIndividuLight(qint64 codeID)
{
    reset();
    setCodeID(codeID);
    if (!mainDocument())
        return;
    // The memo is neither read nor fed here: a light record kept in it would be handed to
    // loadIndividu() as if it were complete.
    KLRequeteIndividus(mainDocument()).loadIndividuLight(*this, codeID);
}

// Must run after the last change to the plain texts and before the row is written, or searches
// would work on outdated forms. Both first-name forms start from m_prenoms, not from each other.
void KLIndividu::computeSearchForms()
{
    m_prefixeUCD = KLStringCat::upperCaseNoDiacritic(m_prefixe);
    m_suffixeUCD = KLStringCat::upperCaseNoDiacritic(m_suffixe);
    m_surnomUCD = KLStringCat::upperCaseNoDiacritic(m_surnom);
    m_titreUCD = KLStringCat::upperCaseNoDiacritic(m_titre);
    m_professionUCD = KLStringCat::upperCaseNoDiacritic(m_profession);
    m_prenomsUCD = strPrenomUCD();
    m_prenomsUCDWithoutComment = strPrenomUCDWithoutCommentaire();
}

// This and the next four methods differ only in two arguments of the common save: whether undo is
// registered, and whether the mode is Normal or Restore. Restore is used where the row must be
// written under the identifier the record already has.
KLResult<void> KLIndividu::saveIndividu()
{
    return saveIndividuWithUndo(false, SaveMode::Normal);
}

KLResult<void> KLIndividu::saveIndividuWithUndo()
{
    return saveIndividuWithUndo(true, SaveMode::Normal);
}

KLResult<void> KLIndividu::restoreIndividuWithUndo()
{
    return saveIndividuWithUndo(true, SaveMode::Restore);
}

KLResult<void> KLIndividu::saveIndividuKeepingID()
{
    return saveIndividuWithUndo(false, SaveMode::Restore);
}

KLResult<void> KLIndividu::saveRecord(bool withUndo)
{
    return saveIndividuWithUndo(withUndo, SaveMode::Normal);
}

// The save itself, with the first names and professions: KLIndividuSave.cpp.

KLResult<void> KLIndividu::deleteEvenement(qint64 codeID)
{
    // Without a document the caller gets an error, unlike the load methods, which return silently.
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteEvenements(mainDocument()).deleteEvenement(codeID, true);
}

// The text is compared exactly with the abbreviations of the user's language, so it must come from
// stringBySexe() in that same language. Anything else, an empty text included, normally gives the
// undetermined sex.
qint64 KLIndividu::sexeByString(const QString &text)
{
    if (text == stringBySexe(kSexeMasculin))
        return kSexeMasculin;
    if (text == stringBySexe(kSexeFeminin))
        return kSexeFeminin;
    return kSexeIndetermine;
}

QString KLIndividu::stringBySexe(qint64 sexe)
{
    if (sexe == kSexeMasculin)
        return KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ABREVIATION_SEXE_MASCULIN"));
    if (sexe == kSexeFeminin)
        return KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ABREVIATION_SEXE_FEMININ"));
    return KLStringCat::localizedStringForKey(QStringLiteral("KL_LOC_ABREVIATION_SEXE_INDETERMINE"));
}

KLCharacterSet KLIndividu::separatorsForPrenoms()
{
    // Quotes count as separators, both curly and straight, so that a usual first name written
    // between them splits into a bare word.
    return KLCharacterSet::fromCharacters(QStringLiteral(" ,(){}[]\u201C\u201D\""));
}

KLCharacterSet KLIndividu::separatorsForProfessions()
{
    return KLCharacterSet::fromCharacters(QStringLiteral(" ,/()"));
}

QString KLIndividu::strPrenomUCD() const
{
    return KLStringCat::upperCaseNoDiacritic(m_prenoms);
}

QString KLIndividu::strPrenomUCDWithoutCommentaire() const
{
    return prenomsUCDWithoutCommentaire(m_prenoms);
}

QString KLIndividu::prenomsUCDWithoutCommentaire(const QString &prenoms)
{
    QString folded = KLStringCat::upperCaseNoDiacritic(prenoms);
    // Comments are looked for in the text already folded, so each one found matches the text it is
    // removed from. The list is made once before the loop, so shortening the text does not disturb
    // it. "Jean (dit Petit) Marie" becomes "JEAN (DIT PETIT) MARIE", then "JEAN MARIE" once the
    // doubled space is reduced.
    for (const QString &comment : KLStringCat::getCommentaireInStringWithParenthese(folded, true, false))
        folded.remove(comment);
    folded = KLStringCat::removeDoubleSpaces(folded);
    // A person without any first name gets this filler too, not only one whose text is all
    // comment.
    if (folded.isEmpty())
        return QString(4, QChar(0x00FF));
    return folded;
}

bool KLIndividu::hasFlags() const
{
    // The complete and consistent states of the record are not counted as flags.
    return m_marque || m_confidentiel || m_secondaire || m_sansAlliance || m_sansPosterite;
}

QString KLIndividu::description() const
{
    // All values go into a single arg() call, which replaces the markers in one pass: a "%1" typed
    // in a name is printed as it is.
    return QStringLiteral("\nCodeID : |%1|\nNom : |%2|\nPrenom : |%3|\nSurnom : |%4|\nSuffixe : |%5|\n"
                          "Titre : |%6|\nSexe : |%7|\nProfession : |%8|\n")
        .arg(QString::number(codeID()), m_nomTri, m_prenoms, m_surnom, m_suffixe, m_titre,
            QString::number(m_sexe), m_profession);
}

// Compares the content of the record and leaves out what is cached or transient: the usual first
// name, the Sosa number, the name sort key, the resolved main events and their public sort values,
// the saving flag and the document. A new content field must be added here, or two persons that
// differ only in it would compare equal.
bool KLIndividu::operator==(const KLIndividu &o) const
{
    return codeID() == o.codeID() && dateCreation() == o.dateCreation()
        && dateModification() == o.dateModification() && m_codeNom == o.m_codeNom
        && m_codePere == o.m_codePere && m_codeMere == o.m_codeMere
        && m_codeUnionParents == o.m_codeUnionParents && m_sexe == o.m_sexe && m_nomTri == o.m_nomTri
        && m_prenoms == o.m_prenoms && m_prenomsUCD == o.m_prenomsUCD
        && m_prenomsUCDWithoutComment == o.m_prenomsUCDWithoutComment && m_prefixe == o.m_prefixe
        && m_prefixeUCD == o.m_prefixeUCD && m_suffixe == o.m_suffixe && m_suffixeUCD == o.m_suffixeUCD
        && m_surnom == o.m_surnom && m_surnomUCD == o.m_surnomUCD && m_titre == o.m_titre
        && m_titreUCD == o.m_titreUCD && m_profession == o.m_profession
        && m_professionUCD == o.m_professionUCD && m_numero == o.m_numero && m_champs == o.m_champs
        && m_sansPosterite == o.m_sansPosterite && m_sansAlliance == o.m_sansAlliance
        && m_signature == o.m_signature && m_filiation == o.m_filiation && m_marque == o.m_marque
        && m_confidentiel == o.m_confidentiel && m_secondaire == o.m_secondaire
        && m_ficheComplete == o.m_ficheComplete && m_ficheCoherente == o.m_ficheCoherente
        && m_storedMainEventNaissanceTri == o.m_storedMainEventNaissanceTri
        && m_storedMainEventDecesTri == o.m_storedMainEventDecesTri
        && m_mainEventNaissanceID == o.m_mainEventNaissanceID && m_mainEventDecesID == o.m_mainEventDecesID;
}

namespace
{

QStringList localizedWords(std::initializer_list<const char *> keys)
{
    QStringList words;
    for (const char *key : keys)
        words << KLStringCat::localizedStringForKey(QString::fromLatin1(key));
    return words;
}

// These texts are the keys inside saved archives: changing one would make the value of existing
// archives read as 0 or empty.
const QString archiveCodeID = QStringLiteral("KLArchiver_Individu_CodeID");
const QString archiveSexe = QStringLiteral("KLArchiver_Individu_Sexe");
const QString archivePrenoms = QStringLiteral("KLArchiver_Individu_Prenoms");
const QString archivePrefixe = QStringLiteral("KLArchiver_Individu_Prefixe");
const QString archiveSuffixe = QStringLiteral("KLArchiver_Individu_Suffixe");
const QString archiveSurnom = QStringLiteral("KLArchiver_Individu_Surnom");
const QString archiveProfession = QStringLiteral("KLArchiver_Individu_Profession");
const QString archiveTitre = QStringLiteral("KLArchiver_Individu_Titre");
const QString archiveNumero = QStringLiteral("KLArchiver_Individu_NumUtil");

} // namespace

const QStringList &KLIndividu::listeMotsMois()
{
    // Built on the first call and then kept, so the words stay in the language in force at that
    // moment.
    static const QStringList words = localizedWords({ "KLLOC_MOIS_INITIALE", "KLLOC_MOIS", "KLLOC_MOISS" });
    return words;
}

const QStringList &KLIndividu::listeMotsJours()
{
    static const QStringList words = localizedWords({ "KLLOC_JOUR_INITIALE", "KLLOC_JOUR", "KLLOC_JOURS" });
    return words;
}

const QStringList &KLIndividu::listeMotsAns()
{
    static const QStringList words = localizedWords({ "KLLOC_AN_INITIALE", "KLLOC_AN", "KLLOC_ANS" });
    return words;
}

QVariantMap KLIndividu::encodeWithCoder() const
{
    // The identifier and the sex are stored as 64-bit integers, which initWithCoder() reads back
    // with toLongLong(). The surname is not part of the archive.
    return {
        { archiveCodeID, QVariant::fromValue(codeID()) },
        { archiveSexe, QVariant::fromValue(m_sexe) },
        { archivePrenoms, m_prenoms },
        { archivePrefixe, m_prefixe },
        { archiveSuffixe, m_suffixe },
        { archiveSurnom, m_surnom },
        { archiveProfession, m_profession },
        { archiveTitre, m_titre },
        { archiveNumero, m_numero },
    };
}

KLIndividu KLIndividu::initWithCoder(const QVariantMap &archive)
{
    // Starts from a reset person, so fields that are not archived have their defaults; the folded
    // search forms stay empty, as they are not computed here.
    KLIndividu p;
    p.setCodeID(archive.value(archiveCodeID).toLongLong());
    p.m_sexe = archive.value(archiveSexe).toLongLong();
    p.m_prenoms = archive.value(archivePrenoms).toString();
    p.m_prefixe = archive.value(archivePrefixe).toString();
    p.m_suffixe = archive.value(archiveSuffixe).toString();
    p.m_surnom = archive.value(archiveSurnom).toString();
    p.m_profession = archive.value(archiveProfession).toString();
    p.m_titre = archive.value(archiveTitre).toString();
    p.m_numero = archive.value(archiveNumero).toString();
    // Read as no Sosa number, so that it is never computed without a file.
    p.m_numSosa = 0;
    // Zero stands for "no usual first name" and replaces the -1 of reset(), which would ask for a
    // lookup in the first-name links.
    p.m_prenomUsuelID = 0;
    return p;
}
