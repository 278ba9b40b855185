#pragma once

#include "Doublons/KLFusionLigne.h"
#include "Outils/Plateforme/KLResult.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class KLEvenement;
class KLIndividu;
class KLUnion;
class MyDocument;

// One pair of events waiting to become merge rows, and its place in the
// order of the comparison.
class KLFusionEventSort
{
public:
    KLFusionEventSort(std::shared_ptr<KLEvenement> evtA, std::shared_ptr<KLEvenement> evtB, qint64 level);

    const std::shared_ptr<KLEvenement> &evtA() const { return m_evtA; }
    void setEvtA(std::shared_ptr<KLEvenement> value) { m_evtA = std::move(value); }
    const std::shared_ptr<KLEvenement> &evtB() const { return m_evtB; }
    void setEvtB(std::shared_ptr<KLEvenement> value) { m_evtB = std::move(value); }
    qint64 level() const { return m_level; }
    void setLevel(qint64 value) { m_level = value; }

    // The date sort value of A's event cut to an integer, else of B's.
    qint64 sortKey() const;

private:
    std::shared_ptr<KLEvenement> m_evtA;
    std::shared_ptr<KLEvenement> m_evtB;
    qint64 m_level = 0;
};

// -1, 0 or 1 as the first pair's sort key is smaller, equal or larger.
int compareFusionEventSort(const KLFusionEventSort &first, const KLFusionEventSort &second);

// The merge of two individuals without its window: A remains, B is merged
// into A and deleted. It builds the ordered rows of the comparison
// (arrayFusion), answers the merge table's questions (cell texts and
// states, clicks, the group rule) and performs the merge.
//
// The comparison (KLFusionIndividusComparaison.cpp), the media rows
// (…Medias.cpp), the event rows (…Evenements.cpp), the union rows
// (…Unions.cpp), the table (…Table.cpp) and the merge (…Merge.cpp) each
// have their own file.
class KLFusionIndividus
{
public:
    explicit KLFusionIndividus(MyDocument *document);
    ~KLFusionIndividus();
    KLFusionIndividus(const KLFusionIndividus &) = delete;
    KLFusionIndividus &operator=(const KLFusionIndividus &) = delete;

    MyDocument *mainDocument() const { return m_document; }

    // --- The pair --------------------------------------------------------------
    // Whether B may be merged into A: not A itself, not one of A's ancestors
    // or descendants, not one of A's spouses. The refusal carries the key of
    // its alert's message ("KLLOC_FUSION_IMPOSSIBLE") and of its informative
    // text as its first argument ("KLLOC_FUSION_IMPOSSIBLE_RECURSIF", or
    // "KLLOC_FUSION_IMPOSSIBLE_CONJOINT" for a spouse).
    static KLResult<void> checkCouple(MyDocument *document, qint64 codeIndiA, qint64 codeIndiB);

    // --- The comparison -------------------------------------------------------
    // Loads A and B afresh and rebuilds every row, in display order.
    void afficheFusionWithIndiA(qint64 codeIndiA, qint64 codeIndiB);
    qint64 codeIndiA() const { return m_codeIndiA; }
    qint64 codeIndiB() const { return m_codeIndiB; }
    const std::shared_ptr<KLIndividu> &indiA() const { return m_indiA; }
    const std::shared_ptr<KLIndividu> &indiB() const { return m_indiB; }
    // The headers of the columns "indiA" and "indiB".
    const QString &headerA() const { return m_headerA; }
    const QString &headerB() const { return m_headerB; }
    QList<KLFusionLigne> &arrayFusion() { return m_arrayFusion; }
    const QList<KLFusionLigne> &arrayFusion() const { return m_arrayFusion; }

    // --- The merge table --------------------------------------------------------
    // The whole text of a cell before it is cut to its column ("titre",
    // "indiA", "indiR", "indiB"): the label indented by the level, a group
    // header's select or unselect text, "…?…" for a result in conflict, an
    // empty result when nothing is taken of a row with objects.
    QString textForCell(qsizetype row, const QString &column) const;
    // The full text that a cut cell's tooltip shows (the row's own text).
    QString fullTextForCell(qsizetype row, const QString &column) const;
    // Whether a value cell draws the row's image.
    bool showsImageInCell(qsizetype row, const QString &column) const;
    // A press in a cell: the row's click and the group rule. The rows that
    // changed, as a first and a last index; none (-1, -1) when nothing did.
    std::pair<qsizetype, qsizetype> didClickInCell(qsizetype row, const QString &column);
    // The group rule on a group header (event or union): takes or drops
    // side A (when columnA) or else side B for every row of the group.
    // The index of the group's last row (the header's own when it has none).
    qsizetype selectUnderRow(qsizetype row, bool columnA, bool columnB);

    // The table's colours.
    static QColor cellWhiteColor();
    static QColor cellOrangeColor();
    static QColor cellRedColor();
    static QColor cellGreenColor();
    static QColor cellGreyColor();
    static QColor cellMediumGreyColor();
    static QColor cellLightGreyColor();

    // --- Media, event and union rows ------------------------------------------------
    void traiteLiensMediasA(
        const QList<qint64> &liensMediasA, const QList<qint64> &liensMediasB, qint64 level);
    void addLienMediaWithIdA(qint64 idA, qint64 idB, qint64 level);
    KLResult<void> majMediaPrincipal(const QList<qint64> &liensMedias);
    KLResult<void> controlMainMedias();
    void addEventA(
        const std::shared_ptr<KLEvenement> &eventA, const std::shared_ptr<KLEvenement> &eventB, qint64 level);
    void addUnionA(
        const std::shared_ptr<KLUnion> &unionA, const std::shared_ptr<KLUnion> &unionB, qint64 level);

    // --- The merge ---------------------------------------------------------------
    // Applies every row in one transaction without undo: A keeps what was
    // taken, B is deleted, the flags, the main media and the numbering are
    // put right, A becomes the centre person and the undo history is
    // emptied. A row still in conflict is refused (MergeConflict, with the
    // keys "KLLOC_FUSION_MESSAGE_TITRE" and "KLLOC_FUSION_MESSAGE_COMMENT"),
    // so is a pair that checkCouple refuses; any failed step rolls
    // everything back (MergeFailed). Nothing changes on a refusal.
    KLResult<void> fusionne();
    // After a merge: asks, for each child of A that lacks a parent, whether
    // a spouse of A is its other parent (the document's own questions), one
    // after the other; done is called at the end.
    void checkAutresParents(std::function<void()> done);

    // The working fields of the merge in progress.
    const std::shared_ptr<KLEvenement> &currentEvt() const { return m_currentEvt; }
    const std::shared_ptr<KLUnion> &currentUnion() const { return m_currentUnion; }
    qint64 currentProprietaire() const { return m_currentProprietaire; }
    qint64 lastEventDeleted() const { return m_lastEventDeleted; }

    // A test's hook: the merge fails at the row of that index, as a failed
    // statement would (a negative index: never).
    void setFailAtRowForTest(qsizetype row) { m_failAtRow = row; }

private:
    // The flags of the rows that the builders set together.
    static constexpr int None = 0;
    static constexpr int Lockable = KLFusionLigne::kLockableFlag;
    static constexpr int Concat = KLFusionLigne::kConcatenableFlag;
    static constexpr int Linkable = KLFusionLigne::kLinkableFlag;
    static constexpr int Note = KLFusionLigne::kNoteFlag;

    // Comparison parts.
    void addSectionHeader(const QString &key, bool withIndividus = false);
    void addValueRow(KLFusionLigne &ligne);
    void addIdentityRows();
    void addChampsUtilisateurRows();
    void addEventRows();
    void addUnionEventRows(const std::shared_ptr<KLUnion> &unionA, const std::shared_ptr<KLUnion> &unionB);
    void addParentRows();
    void addUnionRows();
    void addRelationRows();

    // Merge parts.
    KLResult<void> applyRows();
    KLResult<void> finish();
    KLResult<void> saveCurrentEvent(const KLFusionLigne &ligne);
    KLResult<void> saveCurrentUnion(const KLFusionLigne &ligne);
    KLResult<void> applyIndividu(const KLFusionLigne &ligne);
    KLResult<void> applyEvent(const KLFusionLigne &ligne);
    KLResult<void> applyLienMedia(const KLFusionLigne &ligne);
    KLResult<void> applyLienSource(const KLFusionLigne &ligne);
    KLResult<void> applyLienIndividu(const KLFusionLigne &ligne);
    KLResult<void> applyUnion(const KLFusionLigne &ligne);
    KLResult<void> applyEnfant(const KLFusionLigne &ligne);
    KLResult<void> deleteDataForObject(const KLFusionObjet &objet, const QString &strKVC);
    // Deletions that wait for the end of their block (an event or union
    // header and its rows), so that what the block keeps has moved first.
    KLResult<void> flushPendingDeletions(qint64 level);
    KLResult<void> deleteEventNow(qint64 codeID);
    KLResult<void> deleteUnionNow(const KLUnion &unionRecord);
    KLResult<void> giveNote(qint64 fromOwner, qint64 toOwner);

    MyDocument *m_document = nullptr;
    QList<KLFusionLigne> m_arrayFusion;
    qint64 m_codeIndiA = 0;
    qint64 m_codeIndiB = 0;
    std::shared_ptr<KLIndividu> m_indiA;
    std::shared_ptr<KLIndividu> m_indiB;
    QString m_headerA;
    QString m_headerB;

    std::shared_ptr<KLEvenement> m_currentEvt;
    std::shared_ptr<KLUnion> m_currentUnion;
    // Whether the merge changed the current event or union since it was
    // last written: an unchanged one is not written again.
    bool m_currentEvtChanged = false;
    bool m_currentUnionChanged = false;
    void setCurrentEvt(const std::shared_ptr<KLEvenement> &event);
    void setCurrentUnion(const std::shared_ptr<KLUnion> &unionRecord);
    qint64 m_currentProprietaire = 0;
    qint64 m_lastEventDeleted = 0;

    struct PendingDeletion {
        qint64 level = 0;
        bool isUnion = false;
        std::shared_ptr<KLEvenement> event;
        std::shared_ptr<KLUnion> unionRecord;
    };
    QList<PendingDeletion> m_pending;
    // The events of A that an event header keeps: a dropped pair of such an
    // event leaves it and its rows alone.
    QList<qint64> m_keptEventsA;
    qsizetype m_skipGroupLevel = -1;
    qsizetype m_failAtRow = -1;
};
