#pragma once

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLieu.h"
#include "Database/Objets DB/KLNom.h"
#include "Outils/Plateforme/KLResult.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLArbreInfo;
class KLAttributedString;
class QTextCharFormat;

// The person of a tree chart: a snapshot of one person as a box shows it,
// loaded with one query (KLRequeteIndividus::loadIndividuArbre) and then
// detached from the family file. It keeps ready-made display pieces: the
// surname split from its particle, the usual first name, the number shown
// as Sosa number, the descendancy number, the main birth and death events
// with their places, the spouses with their union event and place and the
// thumbnail of the main picture. Once loaded, neither the snapshot nor what
// it holds refers to the document, so a tree of them is saved in a tree
// file and read back without the family file.
class KLIndividuArbre : public KLIndividu
{
public:
    // An empty snapshot of no document: every field zero, no or nothing.
    KLIndividuArbre();
    // An empty person of the document (identifier 0), filled by the tree
    // query.
    explicit KLIndividuArbre(MyDocument *document);
    // Creates the snapshot of the person of the options' document and, for a
    // non-zero identifier, loads it (and its spouses when asked). The
    // document is held only while loading. Identifier 0 gives an empty
    // snapshot without surname. A query that fails gives the snapshot of a
    // missing person (logged); loadWithCodeID reports it.
    static KLIndividuArbre initWithCodeID(
        qint64 codeID, const KLArbreInfo &infos, bool loadPhoto, bool loadConjoints, bool loadSosa);
    // The same for a document given directly.
    static KLIndividuArbre initWithCodeID(qint64 codeID, MyDocument *document, const KLArbreInfo &infos,
        bool loadPhoto, bool loadConjoints, bool loadSosa);
    // The same, with the error of the person's query or of a spouse's when
    // one fails, so that a damaged file does not read as a missing person.
    static KLResult<KLIndividuArbre> loadWithCodeID(qint64 codeID, MyDocument *document,
        const KLArbreInfo &infos, bool loadPhoto, bool loadConjoints, bool loadSosa);

    // Empties the person: identifier and surname entry 0, sex '?', texts
    // empty, usual first name unknown (-1), flags off, not a spouse. The
    // other fields of the snapshot stay as they are.
    void reset();
    // Loads person, surname, main events, their places and the thumbnail
    // from the document held while loading: true when the person's row was
    // found, false without it, the error when its query failed.
    KLResult<bool> loadIndividu(qint64 codeID);
    // Loads the spouses into conjoints, in the user's order of unions; the
    // error of a spouse's query that failed.
    KLResult<void> loadUnions();
    // Recomputes arrayPrenomsArbre from the first names.
    void calculeTableauPrenoms();

    // --- Display strings ---------------------------------------------------------
    // The surname as a box shows it: format 0 "particle name", 1 "name,
    // particle", 2 "name (particle)"; the spouse-not-cited text of the sex
    // for a snapshot without surname.
    QString strNomWithFormat(int format, bool withPrefixe, bool withSuffixe) const;
    // Surname and first names on one line, in the order of the settings when
    // asked (surname first otherwise).
    QString strNomPrenomsWithPrefsOrder(bool usePrefsOrder) const;
    // The first names as a box shows them: format 2 the usual one, 0 all of
    // them with the usual one underlined when it is not the first, other
    // formats as the person's first-name formats; the nickname after them
    // when asked.
    KLAttributedString attStrPrenomsArbre(
        int format, bool avecSurnom, const QTextCharFormat &attributes) const;
    // "profession - title", or the one present.
    QString strProfessionTitre() const;
    // "(birth-death)" in the date format and symbol style.
    QString strDatesNaissanceDeces(int format, bool enGregorien, int symboleGen) const;
    // The sex icon.
    QImage iconSosa() const;
    // The resource of the sex icon.
    static QString iconSosaResource(qint64 sexe);

    // --- Archive -------------------------------------------------------------------
    // The tree-file form: the person's own keys, then the tree person's
    // ("KLArchiver_Arbre_Indi…"). Spouses are not kept.
    QVariantMap encodeWithCoder() const;
    // A snapshot of no document from its archive; a missing key reads as 0,
    // no or nothing.
    static KLIndividuArbre initWithCoder(const QVariantMap &archive);

    // --- Fields ----------------------------------------------------------------------
    const std::optional<KLNom> &nomArbre() const { return m_nomArbre; }
    void setNomArbre(const std::optional<KLNom> &value) { m_nomArbre = value; }
    qint64 caseID() const { return m_caseID; }
    void setCaseID(qint64 value) { m_caseID = value; }
    QString strSosaArbre() const { return m_strSosaArbre; }
    void setStrSosaArbre(const QString &value) { m_strSosaArbre = value; }
    QString strNumDescArbre() const { return m_strNumDescArbre; }
    void setStrNumDescArbre(const QString &value) { m_strNumDescArbre = value; }
    // For a person met more than once: the number of its first occurrence.
    QString strFirstNum() const { return m_strFirstNum; }
    void setStrFirstNum(const QString &value) { m_strFirstNum = value; }
    bool firstImplexe() const { return m_firstImplexe; }
    void setFirstImplexe(bool value) { m_firstImplexe = value; }
    // The usual first name in its case; the empty text for a person without
    // first-name links; none only while loading, when no link is marked
    // usual (the snapshot then derives it from its first names).
    const std::optional<QString> &strPrenomUsuelArbre() const { return m_strPrenomUsuelArbre; }
    void setStrPrenomUsuelArbre(const std::optional<QString> &value) { m_strPrenomUsuelArbre = value; }
    QStringList arrayPrenomsArbre() const { return m_arrayPrenomsArbre; }
    void setArrayPrenomsArbre(const QStringList &value) { m_arrayPrenomsArbre = value; }
    // The principal media to show (0: none, or hidden as private).
    qint64 mainMediaId() const { return m_mainMediaId; }
    void setMainMediaId(qint64 value) { m_mainMediaId = value; }
    // The thumbnail of the main picture; a null image when none.
    QImage imagePrincipale() const { return m_imagePrincipale; }
    void setImagePrincipale(const QImage &value) { m_imagePrincipale = value; }
    const std::optional<KLEvenement> &naissanceEvent() const { return m_naissanceEvent; }
    void setNaissanceEvent(const std::optional<KLEvenement> &value) { m_naissanceEvent = value; }
    const std::optional<KLEvenement> &decesEvent() const { return m_decesEvent; }
    void setDecesEvent(const std::optional<KLEvenement> &value) { m_decesEvent = value; }
    const std::optional<KLLieu> &naissanceLieu() const { return m_naissanceLieu; }
    void setNaissanceLieu(const std::optional<KLLieu> &value) { m_naissanceLieu = value; }
    const std::optional<KLLieu> &decesLieu() const { return m_decesLieu; }
    void setDecesLieu(const std::optional<KLLieu> &value) { m_decesLieu = value; }
    // The main events are the snapshot's own: no document is asked.
    std::optional<KLEvenement> mainEventNaissance() const { return m_naissanceEvent; }
    std::optional<KLEvenement> mainEventDeces() const { return m_decesEvent; }
    // For a spouse: the union with the box's person, its main marriage event
    // and that event's place.
    int typeUnion() const { return m_typeUnion; }
    void setTypeUnion(int value) { m_typeUnion = value; }
    const std::optional<KLEvenement> &unionEvent() const { return m_unionEvent; }
    void setUnionEvent(const std::optional<KLEvenement> &value) { m_unionEvent = value; }
    const std::optional<KLLieu> &unionLieu() const { return m_unionLieu; }
    void setUnionLieu(const std::optional<KLLieu> &value) { m_unionLieu = value; }
    // The spouses in the user's order of unions; none when they were not
    // loaded.
    const std::optional<QList<KLIndividuArbre>> &conjoints() const { return m_conjoints; }
    void setConjoints(const std::optional<QList<KLIndividuArbre>> &value) { m_conjoints = value; }
    bool isConjoint() const { return m_isConjoint; }
    void setIsConjoint(bool value) { m_isConjoint = value; }

private:
    // Holds the document and the options while it loads the person of a
    // non-zero identifier (and its spouses when asked).
    KLResult<void> load(qint64 codeID, MyDocument *document, const KLArbreInfo &infos, bool loadPhoto,
        bool loadConjoints, bool loadSosa);
    // Loads an event (and, with a place, its place) detached from the
    // document; nothing for an identifier below 1.
    std::optional<KLEvenement> loadDetachedEvent(qint64 codeID) const;
    std::optional<KLLieu> loadDetachedLieu(const std::optional<KLEvenement> &event) const;

    std::optional<KLNom> m_nomArbre;
    qint64 m_caseID = 0;
    QString m_strSosaArbre;
    QString m_strNumDescArbre;
    QString m_strFirstNum;
    bool m_firstImplexe = false;
    std::optional<QString> m_strPrenomUsuelArbre = QString();
    QStringList m_arrayPrenomsArbre;
    bool m_shouldLoadPhoto = false;
    qint64 m_mainMediaId = 0;
    QImage m_imagePrincipale;
    bool m_shouldLoadSosa = false;
    // The options, held only while loading.
    const KLArbreInfo *m_infosArbre = nullptr;
    std::optional<KLEvenement> m_naissanceEvent;
    std::optional<KLEvenement> m_decesEvent;
    std::optional<KLLieu> m_naissanceLieu;
    std::optional<KLLieu> m_decesLieu;
    int m_typeUnion = 0;
    std::optional<KLEvenement> m_unionEvent;
    std::optional<KLLieu> m_unionLieu;
    std::optional<QList<KLIndividuArbre>> m_conjoints;
    bool m_isConjoint = false;
};
