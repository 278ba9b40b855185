#pragma once

#include "Database/Objets DB/KLRecord.h"

#include <QString>

class KLIndividu;
class MyDocument;

// One row of "LiensIndividus", which holds two kinds of link told apart by
// the type:
// - a link between two persons (types 1 to 17), from an origin person to a
//   destination person, worded from either end (KLIndividu::lienIndiIndiSens1
//   and its siblings);
// - the role of a person in an event (types 101 to 113), from the event
//   (origin) to the person who holds the role (destination).
// Saving announces nothing: the caller posts the change.
class KLLienIndividu : public KLRecord
{
public:
    // Person links.
    static constexpr qint64 kAieul = 1;
    static constexpr qint64 kAmi = 2;
    static constexpr qint64 kDoublon = 7;
    static constexpr qint64 kFrere = 8;
    static constexpr qint64 kAutreIndi = 15;
    static constexpr qint64 kPremierLienIndi = 1;
    static constexpr qint64 kDernierLienIndi = 17;
    // Event roles.
    static constexpr qint64 kDeclarant = 101;
    static constexpr qint64 kTemoin = 106;
    static constexpr qint64 kAutreEvenement = 107;
    static constexpr qint64 kHuissier = 109;
    static constexpr qint64 kPremierRole = 101;
    static constexpr qint64 kDernierRole = 113;

    KLLienIndividu();
    explicit KLLienIndividu(MyDocument *document);
    // The link of the identifier, loaded when the identifier is not 0.
    KLLienIndividu(qint64 codeID, MyDocument *document);

    // Identifier, ends, type and tag type 0, texts and the sort-name cache
    // empty; the document stays.
    void reset();
    void loadLienIndividu(qint64 codeID);
    // Writes the link (a new one gets an identifier; a stale one is
    // refused); with undo, the action that reverts it is registered once
    // the row is written.
    KLResult<void> saveLienIndividu();
    KLResult<void> saveLienIndividuWithUndo();
    // The save of an undo: puts the row back even when it was deleted.
    KLResult<void> restoreLienIndividuWithUndo();

    bool isXrefOrigine(qint64 codeID) const { return codeID == m_xrefOrigine; }
    bool isXrefDestination(qint64 codeID) const { return codeID == m_xrefDestination; }
    bool isLienEvenement() const { return m_typeLienIndividu > 100; }
    // The stem of the type's wording keys ("FRERE" for 8, "TEMOIN" for 106),
    // empty for a type outside the two tables.
    static QString keyStemForType(qint64 type);
    // A person link whose two ends have different roles (a grandfather and
    // his grandson, an adoptive parent and the adopted child): the origin
    // holds the first role. False for a link worded alike from both ends.
    static bool isOrientedType(qint64 type);
    // A person link turns round; a role is left as it is.
    void swapIndis();

    // The name of a role, in the gender of its holder (a woman: feminine,
    // anyone else or nobody: masculine); a titled "other" role shows its
    // title. Empty for a person link or an unknown type.
    QString strType() const;
    // The name of a role type for a holder of the sex, without any record;
    // the title stands for the "other" role when it is not empty.
    static QString strTypeRole(qint64 type, qint64 sexe, const QString &titre = {});
    // The name of a person link as seen from one of its two persons: what
    // that person is to the other one, in its gender; a titled "other" link
    // shows its title. Empty for a role or an unknown type.
    QString strTypeLienIndiWithIndiLieId(const KLIndividu &indiLie) const;
    // A sentence of written documents: the first name, the written wording
    // of the link's type for a person of the sex (read from the destination
    // when swapped), the second name; empty when a name is missing. The
    // names keep their order.
    QString strLiensIndi(const QString &indi1, const QString &indi2, qint64 sexe, bool intervertir) const;

    // Positions of the link's type in the role menu and in the person-link
    // menu of the entry window (0 for a type without an item of its own).
    qint64 temoinMenuIndexByType() const;
    qint64 lienIndiMenuIndexByType() const;
    static qint64 temoinMenuIndexForType(qint64 type);
    static qint64 lienIndiMenuIndexForType(qint64 type);

    // The destination person's names in the order of the name-order setting,
    // read on every call; its sort form, kept once computed until the next
    // reset; the identifier as text.
    QString bStrNomPrenoms() const;
    QString bStrNomPrenomsTri() const;
    QString bStrCodeID() const { return QString::number(codeID()); }
    QString description() const;

    qint64 xrefOrigine() const { return m_xrefOrigine; }
    void setXrefOrigine(qint64 value) { m_xrefOrigine = value; }
    qint64 xrefDestination() const { return m_xrefDestination; }
    void setXrefDestination(qint64 value) { m_xrefDestination = value; }
    qint64 typeLienIndividu() const { return m_typeLienIndividu; }
    void setTypeLienIndividu(qint64 value) { m_typeLienIndividu = value; }
    qint64 tagType() const { return m_tagType; }
    void setTagType(qint64 value) { m_tagType = value; }
    const QString &commentaire() const { return m_commentaire; }
    void setCommentaire(const QString &value) { m_commentaire = value; }
    const QString &age() const { return m_age; }
    void setAge(const QString &value) { m_age = value; }
    const QString &titre() const { return m_titre; }
    void setTitre(const QString &value) { m_titre = value; }

protected:
    LoadTest loadTest() const override { return LoadTest::NonZero; }
    void loadRecord(qint64 codeID) override { loadLienIndividu(codeID); }
    KLResult<void> saveRecord(bool withUndo) override { return save(withUndo, SaveMode::Normal); }

private:
    KLResult<void> save(bool withUndo, SaveMode mode);

    qint64 m_xrefOrigine = 0;
    qint64 m_xrefDestination = 0;
    qint64 m_typeLienIndividu = 0;
    qint64 m_tagType = 0;
    QString m_commentaire;
    QString m_age;
    QString m_titre;
    mutable QString m_nomPrenomsTri;
};
