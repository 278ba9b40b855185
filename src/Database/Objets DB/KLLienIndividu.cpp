/*
 * Keeps one link in memory and turns its type into wording keys, menu positions and sentences. Two
 * constant tables supply the stems and positions, and the static lookups work from them without a
 * record. Loading and saving go through KLRequeteLiens and need a document; the save methods
 * differ only in the undo flag and mode they hand to the private save(). strType() and
 * bStrNomPrenoms() read the destination person from the document.
 */
#include "Database/Objets DB/KLLienIndividu.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{

// The wording stem of each type, and its position in the entry window's
// menu (the layouts of the role and person-link menus).
struct TypeEntry {
    qint64 type;
    const char *stem;
    // Zero-based line, used once per table: standardLines() writes items by position, so a
    // repeated value would overwrite the earlier type's line.
    qint64 menuIndex;
};

// No type sits at 9, 13 or 17, so the menu built from this table shows separators there; in the
// role table the free positions are 8 and 13.
constexpr std::array<TypeEntry, 17> personLinks { {
    { 1, "AIEUL", 0 },
    { 2, "AMI", 16 },
    { 3, "BEAUFRERE", 2 },
    { 4, "BEAUPERE", 5 },
    { 5, "CONSANGUIN", 8 },
    { 6, "COUSIN", 7 },
    { 7, "DOUBLON", 18 },
    { 8, "FRERE", 1 },
    { 9, "JUMEAU", 3 },
    { 10, "HERITIER", 14 },
    { 11, "ONCLE", 4 },
    { 12, "PARENT", 6 },
    { 13, "RECONNU", 12 },
    { 14, "TUTEUR", 15 },
    { 15, "AUTRE", 19 },
    { 16, "PARENT_ADOPTIF", 11 },
    { 17, "PARENT_BIOLOGIQUE", 10 },
} };

// The bailiff takes the free line between "named in the act" and the
// godparent, so that a bailiff's link is shown, and kept, as such.
constexpr std::array<TypeEntry, 13> roles { {
    { 101, "DECLARANT", 1 },
    { 102, "OFFCIV", 3 },
    { 103, "OFFRELIG", 7 },
    { 104, "PARRAIN", 6 },
    { 105, "PRESENT", 2 },
    { 106, "TEMOIN", 0 },
    { 107, "AUTRE", 14 },
    { 108, "NOTAIRE", 9 },
    { 109, "HUISSIER", 5 },
    { 110, "CITE_ACTE", 4 },
    { 111, "HERITIER", 10 },
    { 112, "TESTATEUR", 11 },
    { 113, "JUMEAU", 12 },
} };

template <std::size_t N> const TypeEntry *findType(const std::array<TypeEntry, N> &table, qint64 type)
{
    for (const TypeEntry &entry : table)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

// 100 only picks the table; a type such as 0, 50 or 100 is found in neither and gives null.
const TypeEntry *entryForType(qint64 type)
{
    return type < 100 ? findType(personLinks, type) : findType(roles, type);
}

// Narrower than isLienEvenement(), which accepts anything above 100: type 114 is an event link
// there but no role here.
bool isRoleType(qint64 type)
{
    return type >= KLLienIndividu::kPremierRole && type <= KLLienIndividu::kDernierRole;
}

bool isPersonLinkType(qint64 type)
{
    return type >= KLLienIndividu::kPremierLienIndi && type <= KLLienIndividu::kDernierLienIndi;
}

} // namespace

KLLienIndividu::KLLienIndividu()
    : KLLienIndividu(0, nullptr)
{
}

KLLienIndividu::KLLienIndividu(MyDocument *document)
    : KLLienIndividu(0, document)
{
}

KLLienIndividu::KLLienIndividu(qint64 codeID, MyDocument *document)
{
    // The reset has to come first, since it zeroes the identifier and the stored flag that
    // initRecord() may set. Called from this body, virtual calls reach this class's loadRecord()
    // and loadTest().
    reset();
    initRecord(codeID, document);
}

void KLLienIndividu::reset()
{
    setCodeID(0);
    setDateCreation(QStringLiteral(""));
    setDateModification(QStringLiteral(""));
    setStored(false);
    m_xrefOrigine = 0;
    m_xrefDestination = 0;
    m_typeLienIndividu = 0;
    m_tagType = 0;
    m_commentaire = QStringLiteral("");
    m_age = QStringLiteral("");
    m_titre = QStringLiteral("");
    m_nomPrenomsTri.clear();
}

void KLLienIndividu::loadLienIndividu(qint64 codeID)
{
    reset();
    // Set after the reset, which zeroes it. Without a document the object keeps this identifier,
    // with empty fields and not marked as stored.
    setCodeID(codeID);
    if (mainDocument())
        KLRequeteLiens(mainDocument()).loadLienIndividu(*this, codeID);
}

KLResult<void> KLLienIndividu::saveLienIndividu()
{
    return save(false, SaveMode::Normal);
}

KLResult<void> KLLienIndividu::saveLienIndividuWithUndo()
{
    return save(true, SaveMode::Normal);
}

KLResult<void> KLLienIndividu::restoreLienIndividuWithUndo()
{
    return save(true, SaveMode::Restore);
}

KLResult<void> KLLienIndividu::save(bool withUndo, SaveMode mode)
{
    if (!mainDocument())
        return noDocumentError();
    return KLRequeteLiens(mainDocument()).saveLienIndividu(*this, withUndo, mode);
}

void KLLienIndividu::swapIndis()
{
    // The origin of a role is an event and its destination a person, so exchanging them would mix
    // two kinds of identifier.
    if (isLienEvenement())
        return;
    // The type stays, so in an oriented link the other person now holds the first role. Only
    // memory changes until a save.
    std::swap(m_xrefOrigine, m_xrefDestination);
}

QString KLLienIndividu::keyStemForType(qint64 type)
{
    const TypeEntry *entry = entryForType(type);
    return entry ? QString::fromLatin1(entry->stem) : QString();
}

bool KLLienIndividu::isOrientedType(qint64 type)
{
    // Person-link types only, so a role gives false. 12 (PARENT) is not listed and counts as alike
    // from both ends.
    static constexpr std::array<qint64, 8> oriented { 1, 4, 10, 11, 13, 14, 16, 17 };
    return std::find(oriented.begin(), oriented.end(), type) != oriented.end();
}

QString KLLienIndividu::strTypeRole(qint64 type, qint64 sexe, const QString &titre)
{
    if (!isRoleType(type))
        return QStringLiteral("");
    if (type == kAutreEvenement && !titre.isEmpty())
        return titre;
    // Type 106 held by a woman gives KLLOC_LIEN_TYPE_TEMOIN_FEM; a holder of unknown sex gets the
    // _MASC key.
    return KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_LIEN_TYPE_") + keyStemForType(type)
        + (sexe == KLIndividu::kSexeFeminin ? QStringLiteral("_FEM") : QStringLiteral("_MASC")));
}

QString KLLienIndividu::strType() const
{
    // Tested before the person is read, so a person link costs no database access.
    if (!isRoleType(m_typeLienIndividu))
        return QStringLiteral("");
    qint64 sexe = KLIndividu::kSexeMasculin;
    if (m_xrefDestination > 0 && mainDocument())
        sexe = KLIndividu::initLightWithCodeID(m_xrefDestination, mainDocument()).sexe();
    return strTypeRole(m_typeLienIndividu, sexe, m_titre);
}

QString KLLienIndividu::strTypeLienIndiWithIndiLieId(const KLIndividu &indiLie) const
{
    if (m_typeLienIndividu == kAutreIndi && !m_titre.isEmpty())
        return m_titre;
    // Any person other than the destination is taken for the origin; the caller must pass one of
    // the two ends.
    return indiLie.codeID() == m_xrefDestination ? indiLie.lienIndiIndiSens2(m_typeLienIndividu)
                                                 : indiLie.lienIndiIndiSens1(m_typeLienIndividu);
}

QString KLLienIndividu::strLiensIndi(
    const QString &indi1, const QString &indi2, qint64 sexe, bool intervertir) const
{
    if (indi1.isEmpty() || indi2.isEmpty())
        return QStringLiteral("");
    // Swapping changes only the direction of the wording: 2 reads the link from the destination, 1
    // from the origin.
    const QString wording
        = KLIndividu::lienIndiIndiForSexe(m_typeLienIndividu, sexe, intervertir ? 2 : 1, true);
    // The three texts go in with a single arg() call, so a name that contains "%2" is not itself
    // replaced.
    return QStringLiteral("%1 %2 %3").arg(indi1, wording, indi2);
}

qint64 KLLienIndividu::temoinMenuIndexForType(qint64 type)
{
    // The range test keeps the menus apart: type 8 has position 1 in the person-link menu, which
    // is DECLARANT in this one. The fallback 0 is also the real position of TEMOIN, so 0 does not
    // prove that the type is unknown.
    const TypeEntry *entry = isRoleType(type) ? entryForType(type) : nullptr;
    return entry ? entry->menuIndex : 0;
}

qint64 KLLienIndividu::lienIndiMenuIndexForType(qint64 type)
{
    // Same guard the other way round: role 109 has position 5, which is BEAUPERE in this menu.
    const TypeEntry *entry = isPersonLinkType(type) ? entryForType(type) : nullptr;
    return entry ? entry->menuIndex : 0;
}

qint64 KLLienIndividu::temoinMenuIndexByType() const
{
    return temoinMenuIndexForType(m_typeLienIndividu);
}

qint64 KLLienIndividu::lienIndiMenuIndexByType() const
{
    return lienIndiMenuIndexForType(m_typeLienIndividu);
}

QString KLLienIndividu::bStrNomPrenoms() const
{
    if (!mainDocument() || m_xrefDestination <= 0)
        return QStringLiteral("");
    return KLIndividu(m_xrefDestination, mainDocument()).strNomPrenomsWithPrefsOrder(true);
}

QString KLLienIndividu::bStrNomPrenomsTri() const
{
    // An empty cache means "not computed yet", so a person without a name is read again on each
    // call.
    if (m_nomPrenomsTri.isEmpty())
        m_nomPrenomsTri = KLStringCat::upperCaseNoDiacritic(bStrNomPrenoms());
    return m_nomPrenomsTri;
}

QString KLLienIndividu::description() const
{
    return QStringLiteral(
        "Lien %1 : origine %2, destination %3\nCommentaire : %4\nAge : %5\nRôle : %6\nTitre : %7\n")
        .arg(codeID())
        .arg(m_xrefOrigine)
        .arg(m_xrefDestination)
        .arg(m_commentaire, m_age, strType(), m_titre);
}
