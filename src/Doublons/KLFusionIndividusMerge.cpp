// The merge: every row applied to the family file in one transaction, then
// B deleted and A put right.
#include "Doublons/KLFusionIndividus.h"

#include "Application/KLUndoManager.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLLienMedia.h"
#include "Database/Objets DB/KLLienSource.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteEvenements.h"
#include "Database/Requetes/KLRequeteIndividus.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "Database/Requetes/KLRequeteNotes.h"
#include "Database/Requetes/KLRequeteSources.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"

#include <QVariant>

namespace
{

// Compares the whole key with case taken into account, so "codePere" does not match "codepere" or
// a longer key.
bool isKey(const QString &key, const char *name)
{
    return key == QLatin1String(name);
}

// Recognises the row that stands for the union itself, under either spelling. Dropping such a row
// deletes the union, while the other union keys concern one field or a note.
bool isUnionKey(const QString &key)
{
    return isKey(key, "_codeIDUnion") || isKey(key, "codeIDUnion");
}

// An item already gone counts as removed.
KLResult<void> removed(const KLResult<void> &result)
{
    if (!result && result.code() == KLErrorCode::RecordDeleted)
        return {};
    return result;
}

KLError failed(const QString &what)
{
    return klError(KLErrorCode::MergeFailed, QStringLiteral("KLLOC_FUSION_ECHEC"), what);
}

// Turns the plain bool of some requests into a result, so that callers can pass the failure up
// like any other.
KLResult<void> checked(bool done, const QString &what)
{
    if (!done)
        return failed(what);
    return {};
}

// --- Fields by key --------------------------------------------------------------
// A row's key names one field of a person, an event or a union; these read
// and write it. Texts are QString values, numbers and flags qint64 or bool.

int champIndex(const QString &key)
{
    // The five letters of the prefix are cut off and the rest must be a number in range: "champ3"
    // gives 3, while "champ", "champX" and an index of kNombreChamps or more give -1.
    if (!key.startsWith(QLatin1String("champ")))
        return -1;
    bool ok = false;
    const int index = key.mid(5).toInt(&ok);
    return ok && index >= 0 && index < KLIndividu::kNombreChamps ? index : -1;
}

// An unknown key, or one handled elsewhere such as "note", gives an invalid QVariant. isText then
// answers false, so a choice of both sides leaves such a key alone.
QVariant valueOf(const KLIndividu &o, const QString &k)
{
    if (const int champ = champIndex(k); champ >= 0)
        return o.champ(champ);
    if (isKey(k, "prefixe"))
        return o.prefixe();
    if (isKey(k, "suffixe"))
        return o.suffixe();
    if (isKey(k, "prenoms"))
        return o.prenoms();
    if (isKey(k, "surnom"))
        return o.surnom();
    if (isKey(k, "profession"))
        return o.profession();
    if (isKey(k, "titre"))
        return o.titre();
    if (isKey(k, "numero"))
        return o.numero();
    if (isKey(k, "codeNom"))
        return o.codeNom();
    if (isKey(k, "sexe"))
        return o.sexe();
    if (isKey(k, "filiation"))
        return o.filiation();
    if (isKey(k, "signature"))
        return o.signature();
    if (isKey(k, "codePere"))
        return o.codePere();
    if (isKey(k, "codeMere"))
        return o.codeMere();
    if (isKey(k, "sansPosterite"))
        return o.sansPosterite();
    if (isKey(k, "sansAlliance"))
        return o.sansAlliance();
    if (isKey(k, "secondaire"))
        return o.secondaire();
    if (isKey(k, "marque"))
        return o.marque();
    if (isKey(k, "confidentiel"))
        return o.confidentiel();
    return {};
}

// A null value clears the field: the empty text, 0 or false.
void setValue(KLIndividu &o, const QString &k, const QVariant &v)
{
    const QString text = v.isNull() ? QStringLiteral("") : v.toString();
    // All three forms are prepared here and each branch takes the one its field needs. A null
    // QVariant converts to 0 and false, which gives the cleared value without a special case; only
    // the text and the sex need one.
    const qint64 number = v.toLongLong();
    const bool flag = v.toBool();
    if (const int champ = champIndex(k); champ >= 0)
        o.setChamp(champ, text);
    else if (isKey(k, "prefixe"))
        o.setPrefixe(text);
    else if (isKey(k, "suffixe"))
        o.setSuffixe(text);
    else if (isKey(k, "prenoms"))
        o.setPrenoms(text);
    else if (isKey(k, "surnom"))
        o.setSurnom(text);
    else if (isKey(k, "profession"))
        o.setProfession(text);
    else if (isKey(k, "titre"))
        o.setTitre(text);
    else if (isKey(k, "numero"))
        o.setNumero(text);
    else if (isKey(k, "codeNom"))
        o.setCodeNom(number);
    else if (isKey(k, "sexe"))
        o.setSexe(v.isNull() ? KLIndividu::kSexeIndetermine : number);
    else if (isKey(k, "filiation"))
        o.setFiliation(int(number));
    else if (isKey(k, "signature"))
        o.setSignature(int(number));
    else if (isKey(k, "codePere"))
        o.setCodePere(number);
    else if (isKey(k, "codeMere"))
        o.setCodeMere(number);
    else if (isKey(k, "sansPosterite"))
        o.setSansPosterite(flag);
    else if (isKey(k, "sansAlliance"))
        o.setSansAlliance(flag);
    else if (isKey(k, "secondaire"))
        o.setSecondaire(flag);
    else if (isKey(k, "marque"))
        o.setMarque(flag);
    else if (isKey(k, "confidentiel"))
        o.setConfidentiel(flag);
}

// Counterpart for events. It also reads eventType, which the matching setValue does not write, so
// choosing B on that row leaves the type of A's event as it is.
QVariant valueOf(const KLEvenement &o, const QString &k)
{
    if (isKey(k, "dateGed"))
        return o.dateGed();
    if (isKey(k, "timeGed"))
        return o.timeGed();
    if (isKey(k, "ageSurActe"))
        return o.ageSurActe();
    if (isKey(k, "ageLui"))
        return o.ageLui();
    if (isKey(k, "ageElle"))
        return o.ageElle();
    if (isKey(k, "subdivision"))
        return o.subdivision();
    if (isKey(k, "cause"))
        return o.cause();
    if (isKey(k, "codeLieu"))
        return o.codeLieu();
    if (isKey(k, "prive"))
        return o.prive();
    if (isKey(k, "rechercheActe"))
        return o.rechercheActe();
    if (isKey(k, "eventType"))
        return o.eventType();
    return {};
}

void setValue(KLEvenement &o, const QString &k, const QVariant &v)
{
    const QString text = v.isNull() ? QStringLiteral("") : v.toString();
    if (isKey(k, "dateGed")) {
        // The event holds its date twice, as GEDCOM text and as a KLDate. The second is rebuilt
        // from the new text and the event's current time, otherwise the two would disagree.
        o.setDateGed(text);
        KLDate date;
        date.initWithGedcom(text, o.timeGed());
        o.setDate(date);
    } else if (isKey(k, "timeGed")) {
        o.setTimeGed(text);
    } else if (isKey(k, "ageSurActe")) {
        o.setAgeSurActe(text);
    } else if (isKey(k, "ageLui")) {
        o.setAgeLui(text);
    } else if (isKey(k, "ageElle")) {
        o.setAgeElle(text);
    } else if (isKey(k, "subdivision")) {
        o.setSubdivision(text);
    } else if (isKey(k, "cause")) {
        o.setCause(text);
    } else if (isKey(k, "codeLieu")) {
        o.setCodeLieu(v.toLongLong());
    } else if (isKey(k, "prive")) {
        o.setPrive(v.toBool());
    } else if (isKey(k, "rechercheActe")) {
        o.setRechercheActe(v.toInt());
    }
}

// Only texts can be joined when both sides are chosen. For numbers and flags the callers do
// nothing, and A's value stays.
bool isText(const QVariant &v)
{
    return v.typeId() == QMetaType::QString;
}

// What the two selections of a row ask for: A leaves A's data, B takes B's value, Both joins them
// where that makes sense, and Neither clears the field or deletes the object.
enum class Choix { Neither, A, B, Both };

Choix choixOf(const KLFusionLigne &ligne)
{
    if (ligne.indiASelected() && ligne.indiBSelected())
        return Choix::Both;
    if (ligne.indiASelected())
        return Choix::A;
    if (ligne.indiBSelected())
        return Choix::B;
    return Choix::Neither;
}

// B's spouse place in a union becomes A's.
void giveUnionToA(KLUnion &u, qint64 codeA, qint64 codeB)
{
    // Only one place is changed, the husband's being tested first. A union in which B holds
    // neither place is left as it is.
    if (u.epouxID() == codeB)
        u.setEpouxID(codeA);
    else if (u.epouseID() == codeB)
        u.setEpouseID(codeA);
}

// Keeps undo registration off while the merge runs, and the document's
// views from reloading on the notices of the services it calls.
class MergeScope
{
public:
    // Must be created before the first write and outlive the last one; fusionne() gives it a block
    // of its own for that.
    explicit MergeScope(MyDocument *document)
        : m_document(document)
    {
        // A document may have no undo manager, so both ends of the scope test for it.
        if (KLUndoManager *undo = m_document->undoManager())
            undo->disableUndoRegistration();
        m_document->setLockMaj(true);
    }
    // Runs on every way out of the block, early returns on failure included, so neither the lock
    // nor the disabled undo can outlast the merge.
    ~MergeScope()
    {
        m_document->setLockMaj(false);
        if (KLUndoManager *undo = m_document->undoManager())
            undo->enableUndoRegistration();
    }
    // A copy would run the destructor too, and lift the lock while the merge is still going on.
    MergeScope(const MergeScope &) = delete;
    MergeScope &operator=(const MergeScope &) = delete;

private:
    MyDocument *m_document;
};

} // namespace

// Checks first, then writes inside one transaction, then refreshes the document. An error before
// the commit returns at once, and the steps after the block, such as clearing the undo history or
// moving the navigation, are not reached.
KLResult<void> KLFusionIndividus::fusionne()
{
    if (!m_document || !m_indiA || !m_indiB)
        return failed(QStringLiteral("no pair"));
    if (auto pair = checkCouple(m_document, m_codeIndiA, m_codeIndiB); !pair)
        return pair;
    // An unsettled conflict stops the merge before anything is written. A locked row does not
    // count, even if its type is still a conflict.
    for (const KLFusionLigne &ligne : std::as_const(m_arrayFusion)) {
        if (!ligne.isLocked() && ligne.cellTypeR() == KLFusionLigne::kConflit)
            return klError(KLErrorCode::MergeConflict, QStringLiteral("KLLOC_FUSION_MESSAGE_TITRE"),
                QString(), { QStringLiteral("KLLOC_FUSION_MESSAGE_COMMENT") });
    }

    // The rows are applied by a walk that carries its state in these members. They are reset here
    // because an earlier run that stopped midway can have left values in them.
    m_lastEventDeleted = 0;
    setCurrentEvt(nullptr);
    setCurrentUnion(nullptr);
    m_currentProprietaire = 0;
    m_pending.clear();
    m_skipGroupLevel = -1;
    m_keptEventsA.clear();
    // Collected before any row is applied, because one event of A can stand in several pairs. If
    // event 10 is paired with 20 in a dropped row and with 21 in a kept one, the dropped row,
    // coming first, must already know that 10 stays.
    for (const KLFusionLigne &ligne : std::as_const(m_arrayFusion)) {
        const auto event = klFusionObjet<KLEvenement>(ligne.objectA());
        if (event && isKey(ligne.strKVC(), "eventType") && ligne.indiASelected())
            m_keptEventsA << event->codeID();
    }

    // Set inside the block and used after it; 0 means that no numbering has to be computed again.
    qint64 newRoot = 0;
    {
        // Declared before the transaction, so it is destroyed after it: the views stay locked
        // until the transaction has ended, whether or not it was committed.
        MergeScope scope(m_document);
        KLTransaction transaction(m_document->connection());
        if (!transaction)
            return failed(QStringLiteral("begin"));
        if (auto applied = applyRows(); !applied)
            return applied;
        // The numbering's root after the merge: A when B was the root.
        const qint64 sosaB = m_indiB->numSosa();
        if (sosaB == 1) {
            newRoot = m_codeIndiA;
            KLRequeteIndividus requete(m_document);
            if (!requete.setNum1Sosa(m_codeIndiA))
                return failed(QStringLiteral("root person"));
        } else if (sosaB != 0 || m_indiA->numSosa() != 0) {
            // Either person had a number in the tree, so the numbering is computed again from the
            // present root. When neither had one, newRoot stays 0 and the step is skipped.
            newRoot = m_document->deCujusID();
        }
        // Deletes B, so B's number had to be read before this call.
        if (auto finished = finish(); !finished)
            return finished;
        if (!transaction.commit())
            return failed(QStringLiteral("commit"));
    }

    // No step of the undo history may write the rows of B again.
    if (KLUndoManager *undo = m_document->undoManager())
        undo->removeAllActions();
    // Done after the commit, outside the transaction, on the family as it stands once B is gone.
    if (newRoot > 0)
        m_document->calculSosaWithDeCujusID(newRoot);
    // Posted once the scope has closed, because the document's views do not reload while the lock
    // is on.
    KLNotificationCenter::defaultCenter().post(
        KLDatabaseHasChanged, this, { { QStringLiteral("KLDOCUMENT_URL"), m_document->fileURL() } });
    // B leaves the history; A becomes the centre person.
    if (KLIndiNavigation *navigation = m_document->navigation()) {
        navigation->removeIndiFromHisto(m_codeIndiB, m_codeIndiA);
        navigation->loadPCWithCodeID(m_codeIndiA, false);
    }
    m_document->updateChangeCount(MyDocument::ChangeKind::Done);
    return {};
}

// Goes through A's children one at a time: each check receives a callback that starts the next, so
// a check may finish later without blocking. The closures capture the document and shared copies
// but not this object. With no children, done is called at once.
void KLFusionIndividus::checkAutresParents(std::function<void()> done)
{
    auto parent = std::make_shared<KLIndividu>(m_codeIndiA, m_document);
    auto enfants = std::make_shared<QList<KLIndividu>>(parent->enfants());
    // The step function lives in shared storage that it captures itself, which keeps it alive
    // between callbacks. That circle has to be broken by hand at the end of the chain.
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    MyDocument *document = m_document;
    *next = [document, parent, enfants, next, done](qsizetype index) {
        if (index >= enfants->size()) {
            // The chain is over: let go of itself. Releasing it destroys
            // this very closure, so nothing of it is touched afterwards.
            const std::function<void()> finished = done;
            *next = nullptr;
            // Called through the local copy, because the captured one went away with the closure.
            // An empty done is allowed.
            if (finished)
                finished();
            return;
        }
        // The callback tests *next before calling it, as the chain may have been released in the
        // meantime and calling an empty std::function throws.
        document->checkAutreParentApresAjoutParent(*parent, enfants->at(index), [next, index]() {
            if (*next)
                (*next)(index + 1);
        });
    };
    (*next)(0);
}

// Changes the event that the following rows work on. The changed flag belongs to the current
// event, so it falls when another object takes over and stays when the same one is set again.
// Whoever replaces a changed event must save it first.
void KLFusionIndividus::setCurrentEvt(const std::shared_ptr<KLEvenement> &event)
{
    if (event != m_currentEvt)
        m_currentEvtChanged = false;
    m_currentEvt = event;
}

// Same rule as for the event: the flag is dropped only when the union is a different object, so a
// pending change survives setting the same union again.
void KLFusionIndividus::setCurrentUnion(const std::shared_ptr<KLUnion> &unionRecord)
{
    if (unionRecord != m_currentUnion)
        m_currentUnionChanged = false;
    m_currentUnion = unionRecord;
}

// Applies the rows in list order, which matters: a row for an event or a union sets the current
// objects and the owner that the rows below it use. Before each row, the event or union it leaves
// is saved and the deletions now due are carried out.
KLResult<void> KLFusionIndividus::applyRows()
{
    for (qsizetype i = 0; i < m_arrayFusion.size(); ++i) {
        // Stops before row m_failAtRow is applied, with the earlier rows already written in the
        // open transaction. A negative value matches no row.
        if (i == m_failAtRow)
            return failed(QStringLiteral("row %1").arg(i));
        const KLFusionLigne &ligne = m_arrayFusion.at(i);
        // Passes over the rows beneath a dropped pair. With a skip level of 1, rows of level 2 and
        // 3 are ignored; the next row of level 1 or 0 ends the skip and is itself applied.
        if (m_skipGroupLevel >= 0) {
            if (ligne.level() > m_skipGroupLevel)
                continue;
            m_skipGroupLevel = -1;
        }
        // Saving comes before the deletions, so changes to the object being left are stored before
        // anything queued is removed.
        if (auto saved = saveCurrentEvent(ligne); !saved)
            return saved;
        if (auto saved = saveCurrentUnion(ligne); !saved)
            return saved;
        if (auto flushed = flushPendingDeletions(ligne.level()); !flushed)
            return flushed;

        const auto individuA = klFusionObjet<KLIndividu>(ligne.objectA());
        // A child row also holds a KLIndividu, but applyIndividu works on A and B themselves, so
        // child rows are kept out and go to applyEnfant below.
        if (individuA && !isKey(ligne.strKVC(), "enfant")) {
            if (auto done = applyIndividu(ligne); !done)
                return done;
        }
        if (klFusionObjet<KLEvenement>(ligne.objectA()) || klFusionObjet<KLEvenement>(ligne.objectB())) {
            if (auto done = applyEvent(ligne); !done)
                return done;
        }
        // The three link steps are called for each row and return at once when it holds no link of
        // their kind.
        if (auto done = applyLienMedia(ligne); !done)
            return done;
        if (auto done = applyLienSource(ligne); !done)
            return done;
        if (auto done = applyLienIndividu(ligne); !done)
            return done;
        if (klFusionObjet<KLUnion>(ligne.objectA()) || klFusionObjet<KLUnion>(ligne.objectB())) {
            if (auto done = applyUnion(ligne); !done)
                return done;
        }
        // A child needs a union to hang on. After a dropped union m_currentUnion is null, and its
        // child rows are passed over.
        if (isKey(ligne.strKVC(), "enfant") && m_currentUnion) {
            if (auto done = applyEnfant(ligne); !done)
                return done;
        }
    }
    return {};
}

// Closes the current event when the row no longer concerns it. The event is written once for its
// whole block, and only if a row changed it. A media row closes it too, which does no harm to the
// media: its owner comes from m_currentProprietaire, which stays set.
KLResult<void> KLFusionIndividus::saveCurrentEvent(const KLFusionLigne &ligne)
{
    if (!m_currentEvt)
        return {};
    const KLFusionObjet current = m_currentEvt;
    if (klFusionSameObjet(current, ligne.objectA()) || klFusionSameObjet(current, ligne.objectB()))
        return {};
    // The citations and witnesses of the event belong to it.
    const KLFusionObjet &side = klFusionHasObjet(ligne.objectA()) ? ligne.objectA() : ligne.objectB();
    if (klFusionObjet<KLLienIndividu>(side) || klFusionObjet<KLLienSource>(side))
        return {};
    // An event waiting for deletion is not written.
    if (m_currentEvt->codeID() == m_lastEventDeleted)
        return {};
    if (m_currentEvtChanged) {
        if (auto saved = m_currentEvt->saveEvenement(); !saved)
            return saved;
    }
    setCurrentEvt(nullptr);
    return {};
}

// Writes the current union when a row leaves it. Unlike the event, it is not cleared, so only the
// flag is lowered to avoid saving it again at each following row.
KLResult<void> KLFusionIndividus::saveCurrentUnion(const KLFusionLigne &ligne)
{
    if (!m_currentUnion)
        return {};
    const KLFusionObjet current = m_currentUnion;
    if (klFusionSameObjet(current, ligne.objectA()) || klFusionSameObjet(current, ligne.objectB()))
        return {};
    // The union stays current: union events moved from B still take it as owner.
    if (!m_currentUnionChanged)
        return {};
    m_currentUnionChanged = false;
    return m_currentUnion->saveUnionWithoutUndo();
}

// Moves the note in the database from one owner code to the other.
KLResult<void> KLFusionIndividus::giveNote(qint64 fromOwner, qint64 toOwner)
{
    // Taking B's note replaces the owner's own: an owner keeps one note.
    KLRequeteNotes notes(m_document);
    // Code 0 means the owner has no note, and there is nothing to delete before the move.
    if (const qint64 own = notes.codeIDNoteWithProprietaire(toOwner); own != 0) {
        if (!notes.deleteNote(own))
            return failed(QStringLiteral("note of %1").arg(toOwner));
    }
    return notes.moveNotes(fromOwner, toOwner);
}

// Applies one row about the persons themselves. Plain fields change only in the A held in memory
// and are stored by finish(); notes and parent links are written at once.
KLResult<void> KLFusionIndividus::applyIndividu(const KLFusionLigne &ligne)
{
    KLIndividu &a = *m_indiA;
    const KLIndividu &b = *m_indiB;
    const QString &key = ligne.strKVC();
    // Media and source rows that follow are attached to A until an event or union row sets another
    // owner.
    m_currentProprietaire = a.codeID();
    switch (choixOf(ligne)) {
    case Choix::Both:
        if (isKey(key, "prenoms")) {
            a.setPrenoms(KLFusionLigne::fusionPrenoms(a.prenoms(), b.prenoms()));
        } else if (isKey(key, "note")) {
            KLNote &note = a.note();
            // The note is a record of its own, which saving the person later is not relied on to
            // store; hence the save right here.
            if (auto joined = note.appendNote(m_indiB->note()); !joined)
                return joined;
            // Two fathers or two mothers cannot be joined, so with both sides chosen A's parents
            // stay.
            return note.saveNote();
        } else if (!isKey(key, "codePere") && !isKey(key, "codeMere")) {
            const QVariant va = valueOf(a, key);
            if (isText(va)) {
                // The row is const here, so the joining is done on a copy and the list keeps its
                // row as it was.
                KLFusionLigne scratch = ligne;
                setValue(a, key, scratch.fusionStrings(va.toString(), valueOf(b, key).toString()));
            }
        }
        return {};
    case Choix::B: {
        if (isKey(key, "note"))
            return giveNote(b.codeID(), a.codeID());
        setValue(a, key, valueOf(b, key));
        if (isKey(key, "codePere") || isKey(key, "codeMere")) {
            // Parents are more than two fields: the request also sets the person's link to the
            // parents' union in the database.
            KLRequeteUnions unions(m_document);
            auto linked = isKey(key, "codePere") ? unions.addLienPereID(b.codePere(), a.codeID())
                                                 : unions.addLienMereID(b.codeMere(), a.codeID());
            if (!linked)
                return linked;
            // A is saved as a whole in finish(). Without reading these three fields back, that
            // save would overwrite what the request has just stored with the old values.
            const KLIndividu stored(a.codeID(), m_document);
            a.setCodePere(stored.codePere());
            a.setCodeMere(stored.codeMere());
            a.setCodeUnionParents(stored.codeUnionParents());
        }
        return {};
    }
    case Choix::A:
        return {};
    case Choix::Neither:
        return deleteDataForObject(m_indiA, key);
    }
    return {};
}

// Handles three shapes of row: a pair, an event of A alone and an event of B alone. In a pair A's
// event receives the data; an event of B alone keeps its own code and only changes owner.
KLResult<void> KLFusionIndividus::applyEvent(const KLFusionLigne &ligne)
{
    const QString &key = ligne.strKVC();
    const auto a = klFusionObjet<KLEvenement>(ligne.objectA());
    const auto b = klFusionObjet<KLEvenement>(ligne.objectB());
    if (a && b) {
        setCurrentEvt(a);
        // An event of the person has no union as owner, so the union left over from earlier rows
        // must not be used for what follows.
        if (a->isIndividualEvent())
            setCurrentUnion(nullptr);
        m_currentProprietaire = a->codeID();
        const Choix choix = choixOf(ligne);
        // Field changes are only in memory and need the flag to be saved on leaving the event. A
        // note is written directly and does not need it.
        if (choix != Choix::A && !isKey(key, "note"))
            m_currentEvtChanged = true;
        switch (choix) {
        case Choix::Both:
            if (isKey(key, "note")) {
                KLNote &note = a->note();
                if (auto joined = note.appendNote(b->note()); !joined)
                    return joined;
                return note.saveNote();
            } else {
                const QVariant va = valueOf(*a, key);
                if (isText(va)) {
                    KLFusionLigne scratch = ligne;
                    setValue(*a, key, scratch.fusionStrings(va.toString(), valueOf(*b, key).toString()));
                }
            }
            return {};
        case Choix::B:
            if (isKey(key, "note"))
                return giveNote(b->codeID(), a->codeID());
            setValue(*a, key, valueOf(*b, key));
            return {};
        case Choix::A:
            return {};
        case Choix::Neither:
            // A dropped pair leaves alone an event of A that another pair keeps.
            if (isKey(key, "eventType") && m_keptEventsA.contains(a->codeID())) {
                // Skips the rows beneath this pair, which would otherwise clear fields of the kept
                // event. Setting the current event to null also drops the changed flag raised
                // above.
                m_skipGroupLevel = ligne.level();
                setCurrentEvt(nullptr);
                return {};
            }
            return deleteDataForObject(a, key);
        }
        return {};
    }
    if (a) {
        setCurrentEvt(a);
        if (a->isIndividualEvent())
            setCurrentUnion(nullptr);
        m_currentProprietaire = a->codeID();
        // A refused field is cleared in memory, which the flag gets saved. A refused eventType row
        // queues the whole event for deletion and closes it, so the event is not saved afterwards.
        if (!ligne.indiASelected()) {
            m_currentEvtChanged = true;
            if (auto done = deleteDataForObject(a, key); !done)
                return done;
            if (isKey(key, "eventType"))
                setCurrentEvt(nullptr);
        }
        return {};
    }
    // Only the eventType row opens an event of B. Its other rows act on the event already current,
    // and do nothing once that one was dropped.
    if (isKey(key, "eventType"))
        setCurrentEvt(b);
    if (!ligne.indiBSelected()) {
        if (m_currentEvt) {
            if (auto done = deleteDataForObject(m_currentEvt, key); !done)
                return done;
        }
        if (isKey(key, "eventType"))
            setCurrentEvt(nullptr);
    }
    // The event is still wanted, so it is taken from B: an individual event goes to A, a union
    // event to the union kept. It must no longer belong to B when finish() deletes B.
    if (m_currentEvt) {
        m_currentEvtChanged = true;
        if (m_currentEvt->isIndividualEvent()) {
            setCurrentUnion(nullptr);
            m_currentEvt->setCodeProprietaire(m_codeIndiA);
        } else if (m_currentUnion) {
            m_currentEvt->setCodeProprietaire(m_currentUnion->codeID());
        }
        // The event's code does not change with its owner, so the media and sources in the rows
        // below attach to that code.
        m_currentProprietaire = m_currentEvt->codeID();
    }
    return {};
}

// A link on A's side is already in place and is only removed if refused. A link of B alone is
// given to the current owner, so the row must come after the one that set that owner.
KLResult<void> KLFusionIndividus::applyLienMedia(const KLFusionLigne &ligne)
{
    if (klFusionObjet<KLLienMedia>(ligne.objectA())) {
        if (!ligne.indiASelected())
            return deleteDataForObject(ligne.objectA(), ligne.strKVC());
        return {};
    }
    const auto lien = klFusionObjet<KLLienMedia>(ligne.objectB());
    if (!lien)
        return {};
    if (!ligne.indiBSelected())
        return deleteDataForObject(lien, ligne.strKVC());
    lien->setXrefProprietaire(m_currentProprietaire);
    return lien->saveLienMedia();
}

// Same course as for the media links, for citations: A's stay or go, B's move to the current
// owner.
KLResult<void> KLFusionIndividus::applyLienSource(const KLFusionLigne &ligne)
{
    if (klFusionObjet<KLLienSource>(ligne.objectA())) {
        if (!ligne.indiASelected())
            return deleteDataForObject(ligne.objectA(), ligne.strKVC());
        return {};
    }
    const auto lien = klFusionObjet<KLLienSource>(ligne.objectB());
    if (!lien)
        return {};
    if (!ligne.indiBSelected())
        return deleteDataForObject(lien, ligne.strKVC());
    lien->setXrefProprietaire(m_currentProprietaire);
    return lien->saveLienSource();
}

// Witness links of events and links between two persons share one type but are moved in different
// ways. Links on A's side are kept as they are or deleted.
KLResult<void> KLFusionIndividus::applyLienIndividu(const KLFusionLigne &ligne)
{
    if (klFusionObjet<KLLienIndividu>(ligne.objectA())) {
        if (!ligne.indiASelected())
            return deleteDataForObject(ligne.objectA(), ligne.strKVC());
        return {};
    }
    const auto lien = klFusionObjet<KLLienIndividu>(ligne.objectB());
    if (!lien)
        return {};
    if (!ligne.indiBSelected())
        return deleteDataForObject(lien, ligne.strKVC());
    // If B is the person named by the link, A takes that place. Otherwise the link names someone
    // else at an event, and its origin is set to the event being built.
    if (lien->isLienEvenement()) {
        if (lien->xrefDestination() == m_codeIndiB)
            lien->setXrefDestination(m_codeIndiA);
        else if (m_currentEvt)
            lien->setXrefOrigine(m_currentEvt->codeID());
    } else {
        // B can stand at either end, so both are tested: a link from B to person 30 becomes one
        // from A to 30, and one from 30 to B becomes one from 30 to A.
        if (lien->xrefOrigine() == m_codeIndiB)
            lien->setXrefOrigine(m_codeIndiA);
        if (lien->xrefDestination() == m_codeIndiB)
            lien->setXrefDestination(m_codeIndiA);
        // A link between A and B would join A to itself.
        if (lien->xrefOrigine() == lien->xrefDestination())
            return removed(KLRequeteLiens(m_document).deleteLienIndividu(lien->codeID(), false));
    }
    return lien->saveLienIndividu();
}

// Decides which union is current for the event and child rows that follow, and which one is
// deleted. Unions on union-key rows are only queued here, since the rows beneath may still need to
// move their events and children.
KLResult<void> KLFusionIndividus::applyUnion(const KLFusionLigne &ligne)
{
    const QString &key = ligne.strKVC();
    const auto a = klFusionObjet<KLUnion>(ligne.objectA());
    const auto b = klFusionObjet<KLUnion>(ligne.objectB());
    if (a && b) {
        switch (choixOf(ligne)) {
        case Choix::Both:
            // On the union's own row this queues B's union. A's union is made current straight
            // after, so what follows is attached to it.
            if (auto done = deleteDataForObject(b, key); !done)
                return done;
            setCurrentUnion(a);
            m_currentProprietaire = a->codeID();
            if (isKey(key, "note")) {
                KLNote &note = a->note();
                if (auto joined = note.appendNote(b->note()); !joined)
                    return joined;
                return note.saveNote();
            }
            return {};
        case Choix::A:
            if (!m_currentUnion)
                setCurrentUnion(a);
            return {};
        case Choix::B:
            if (!m_currentUnion)
                setCurrentUnion(b);
            if (isKey(key, "note"))
                return giveNote(b->codeID(), m_currentUnion->codeID());
            // B's place goes to A in B's union, and the flag has the current union written when
            // the walk leaves it.
            giveUnionToA(*b, m_codeIndiA, m_codeIndiB);
            m_currentUnionChanged = true;
            // B's union was preferred, so A's is the one queued for deletion.
            if (isUnionKey(key))
                return deleteDataForObject(a, key);
            if (isKey(key, "typeUnion"))
                m_currentUnion->setTypeUnion(b->typeUnion());
            return {};
        case Choix::Neither:
            if (auto done = deleteDataForObject(a, key); !done)
                return done;
            if (isUnionKey(key))
                setCurrentUnion(nullptr);
            return {};
        }
        return {};
    }
    // A union of A alone needs no change of spouse. Refusing its own row queues it and leaves no
    // current union, so its child rows are passed over.
    if (a) {
        m_currentProprietaire = a->codeID();
        setCurrentUnion(a);
        if (!ligne.indiASelected()) {
            m_currentUnionChanged = true;
            if (auto done = deleteDataForObject(a, key); !done)
                return done;
            if (isUnionKey(key))
                setCurrentUnion(nullptr);
        }
        return {};
    }
    // B's union is kept whole: only the spouse changes and its code stays, so it becomes both the
    // current union and the owner for the next rows.
    if (ligne.indiBSelected()) {
        giveUnionToA(*b, m_codeIndiA, m_codeIndiB);
        m_currentProprietaire = b->codeID();
        setCurrentUnion(b);
        m_currentUnionChanged = true;
        return {};
    }
    if (auto done = deleteDataForObject(b, key); !done)
        return done;
    if (isUnionKey(key))
        setCurrentUnion(nullptr);
    return {};
}

// Called only with a current union, as applyRows checks. A child of A's side stays linked, or is
// detached if refused; a child of B's side is moved to A and saved at once.
KLResult<void> KLFusionIndividus::applyEnfant(const KLFusionLigne &ligne)
{
    if (const auto enfant = klFusionObjet<KLIndividu>(ligne.objectA())) {
        if (!ligne.indiASelected())
            return deleteDataForObject(enfant, ligne.strKVC());
        return {};
    }
    const auto enfant = klFusionObjet<KLIndividu>(ligne.objectB());
    if (!enfant)
        return {};
    if (!ligne.indiBSelected())
        return deleteDataForObject(enfant, ligne.strKVC());
    // Only the place B held is changed, so the other parent stays. Both places are tested because
    // B may be the father or the mother.
    if (enfant->codePere() == m_codeIndiB)
        enfant->setCodePere(m_codeIndiA);
    if (enfant->codeMere() == m_codeIndiB)
        enfant->setCodeMere(m_codeIndiA);
    // The child follows the union that is kept.
    enfant->setCodeUnionParents(m_currentUnion->codeID());
    return enfant->saveIndividu();
}

// Removes what a refused row stands for, chosen by object and then by key. Links go at once,
// events and unions are queued, notes are deleted in the database, and other fields are cleared in
// memory for a later save. An empty key or a row side without object does nothing.
KLResult<void> KLFusionIndividus::deleteDataForObject(const KLFusionObjet &objet, const QString &key)
{
    if (key.isEmpty() || !klFusionHasObjet(objet))
        return {};
    // No other media is made the main one at this point; controlMainMedias settles that once all
    // rows are applied.
    if (const auto lien = klFusionObjet<KLLienMedia>(objet)) {
        KLRequeteMedias medias(m_document);
        medias.deleteLienMediaSansNouveauPrincipal(lien->codeID());
        return {};
    }
    if (const auto lien = klFusionObjet<KLLienIndividu>(objet))
        return removed(KLRequeteLiens(m_document).deleteLienIndividu(lien->codeID(), false));
    if (const auto lien = klFusionObjet<KLLienSource>(objet))
        return removed(KLRequeteSources(m_document).deleteLienSource(lien->codeID(), false));
    const auto event = klFusionObjet<KLEvenement>(objet);
    if (event && isKey(key, "eventType")) {
        // Deleted once the rows of its block have moved what they keep.
        m_lastEventDeleted = event->codeID();
        PendingDeletion pending;
        // Fallback level for an event that no eventType row holds; the search below normally
        // replaces it.
        pending.level = m_skipGroupLevel >= 0 ? m_skipGroupLevel : 0;
        // The level of the event's own row marks where its block ends. For an event at level 1 the
        // rows of level 2 still run before the deletion, and the next row of level 1 or 0 triggers
        // it.
        for (const KLFusionLigne &ligne : std::as_const(m_arrayFusion)) {
            if (isKey(ligne.strKVC(), "eventType")
                && (klFusionSameObjet(ligne.objectA(), objet) || klFusionSameObjet(ligne.objectB(), objet))) {
                pending.level = ligne.level();
                break;
            }
        }
        pending.event = event;
        // The queue holds a shared pointer, so the object stays alive even when it is no longer
        // the current one.
        m_pending << pending;
        return {};
    }
    // Tested before the notes and fields, because a union key means the union itself. The level is
    // 0, so the deletion waits for the next row of level 0 or for finish().
    if (isUnionKey(key)) {
        const auto unionRecord = klFusionObjet<KLUnion>(objet);
        if (!unionRecord)
            return {};
        PendingDeletion pending;
        pending.level = 0;
        pending.isUnion = true;
        pending.unionRecord = unionRecord;
        m_pending << pending;
        return {};
    }
    // The code under which the object's note is filed, whichever of the three types it is.
    qint64 owner = 0;
    if (const auto individu = klFusionObjet<KLIndividu>(objet))
        owner = individu->codeID();
    else if (event)
        owner = event->codeID();
    else if (const auto unionRecord = klFusionObjet<KLUnion>(objet))
        owner = unionRecord->codeID();
    // The note is looked up by owner, and having none is not an error.
    if (isKey(key, "note")) {
        KLRequeteNotes notes(m_document);
        if (const qint64 note = notes.codeIDNoteWithProprietaire(owner); note != 0)
            return checked(notes.deleteNote(note), QStringLiteral("note %1").arg(note));
        return {};
    }
    if (const auto individu = klFusionObjet<KLIndividu>(objet)) {
        // Refusing a child deletes nobody: the person stays in the file without parents and
        // without a parents' union. The object here is the child, not A, so finish() would not
        // save it and it is saved now.
        if (isKey(key, "enfant")) {
            individu->setCodePere(0);
            individu->setCodeMere(0);
            individu->setCodeUnionParents(0);
            return individu->saveIndividu();
        }
        if (isKey(key, "codePere") || isKey(key, "codeMere")) {
            KLRequeteUnions unions(m_document);
            // Code 0 takes the parent away through the same request that sets one.
            auto unlinked = isKey(key, "codePere") ? unions.addLienPereID(0, individu->codeID())
                                                   : unions.addLienMereID(0, individu->codeID());
            if (!unlinked)
                return unlinked;
            // Read back for the same reason as in applyIndividu: the later save of A must carry
            // the stored parents, not the old ones.
            const KLIndividu stored(individu->codeID(), m_document);
            individu->setCodePere(stored.codePere());
            individu->setCodeMere(stored.codeMere());
            individu->setCodeUnionParents(stored.codeUnionParents());
            return {};
        }
        // A person always keeps a surname entry (two persons without
        // surname take none from each other).
        if (!isKey(key, "codeNom"))
            setValue(*individu, key, QVariant());
        return {};
    }
    if (event) {
        // Clears only the object in memory; applyEvent raises the changed flag that gets it saved.
        setValue(*event, key, QVariant());
        return {};
    }
    if (const auto unionRecord = klFusionObjet<KLUnion>(objet)) {
        if (isKey(key, "typeUnion")) {
            unionRecord->setTypeUnion(0);
            // The flag speaks for the current union alone, so it is raised only when that is the
            // union changed here.
            if (unionRecord == m_currentUnion)
                m_currentUnionChanged = true;
        }
    }
    return {};
}

KLResult<void> KLFusionIndividus::deleteEventNow(qint64 codeID)
{
    return removed(KLRequeteEvenements(m_document).deleteEvenement(codeID, false));
}

// Passes on which of the two merged persons is in the union. A is looked for before B, because a
// union of B may already have been given to A; 0 is passed when neither has a place in it.
KLResult<void> KLFusionIndividus::deleteUnionNow(const KLUnion &u)
{
    qint64 partner = 0;
    if (u.epouxID() == m_codeIndiA)
        partner = u.epouxID();
    else if (u.epouseID() == m_codeIndiA)
        partner = u.epouseID();
    else if (u.epouxID() == m_codeIndiB)
        partner = u.epouxID();
    else if (u.epouseID() == m_codeIndiB)
        partner = u.epouseID();
    return removed(KLRequeteUnions(m_document).deleteUnion(u.codeID(), false, partner));
}

// Carries out the deletions whose block has ended, those whose level is at or above the row's in
// the tree. With 0 and 1 queued, a row of level 1 deletes the second and keeps the first; a
// negative level empties the queue.
KLResult<void> KLFusionIndividus::flushPendingDeletions(qint64 level)
{
    QList<PendingDeletion> remaining;
    for (const PendingDeletion &pending : std::as_const(m_pending)) {
        if (level >= 0 && level > pending.level) {
            remaining << pending;
            continue;
        }
        auto done = pending.isUnion ? deleteUnionNow(*pending.unionRecord)
                                    : deleteEventNow(pending.event->codeID());
        if (!done)
            return done;
        // Without this, later rows could attach children or events to the deleted union, or save
        // it again.
        if (pending.isUnion && m_currentUnion == pending.unionRecord)
            setCurrentUnion(nullptr);
    }
    m_pending = remaining;
    return {};
}

// Closes the walk, still inside the transaction of fusionne(). The order matters: open objects are
// saved, queued deletions carried out, A stored, and only then B deleted.
KLResult<void> KLFusionIndividus::finish()
{
    // The walk saves an object when a later row leaves it, so one still open after the last row
    // has to be saved here. An event due for deletion is left out.
    if (m_currentEvt && m_currentEvtChanged && m_currentEvt->codeID() != m_lastEventDeleted) {
        if (auto saved = m_currentEvt->saveEvenement(); !saved)
            return saved;
    }
    if (m_currentUnion && m_currentUnionChanged) {
        if (auto saved = m_currentUnion->saveUnionWithoutUndo(); !saved)
            return saved;
    }
    // No further row will come to end a block, so whatever is still queued goes now.
    if (auto flushed = flushPendingDeletions(-1); !flushed)
        return flushed;
    KLIndividu &a = *m_indiA;
    // A is stored before B's deletion so that the deletion finds the chosen values in the
    // database.
    if (auto saved = a.saveIndividu(); !saved)
        return saved;
    // By now the links, events, unions and children to be kept have been moved to A, so they no
    // longer hang on B.
    if (auto deleted = KLRequeteIndividus(m_document).deleteIndividu(m_codeIndiB, false); !deleted)
        return deleted;
    // A's row as the deletion of B left it (counters, parents), with the
    // choices applied.
    if (a.hasEnfants() && a.sansPosterite())
        a.setSansPosterite(false);
    // A may have received B's unions, and a person with a union cannot keep the flag that says
    // there is none. The flag for descendants above follows the same rule.
    if (a.sansAlliance() && a.nombreUnions() > 0)
        a.setSansAlliance(false);
    if (auto saved = a.saveIndividu(); !saved)
        return saved;
    // Comes last, because links moved from B may have brought a second main media and deleted ones
    // may have taken the only one away.
    return controlMainMedias();
}
