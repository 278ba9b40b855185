/*
 * Turns drags of persons and places over the entry panel into reorderings, links, a change of
 * centre person or place edits. While a drag hovers, the validate methods choose the drop action
 * and leave marks in the shared KLSaisieParenteEtat, which the later drop reads: the row the drag
 * began on, whether a place is dragged, and which place column is lit. A drop from elsewhere first
 * completes the edit in progress, then reads the payload again, since completing a row can change
 * the family. Place writes may wait for the answer to an alert and the selection of a new union
 * waits for a timer, so those callbacks check a shared flag that the destructor turns off.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteDrop.h"

#include "Application/KLUndoManager.h"
#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Requetes/KLRequeteUnions.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauDropRules.h"
#include "MainDocument/Palettes/KLPaletteLieuxModel.h"
#include "MainDocument/SaisieParente/KLSaisieParenteDropHost.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEcriture.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/KLIndividuDrag.h"

#include <QMimeData>
#include <QTimer>

namespace Col = KLSaisieParenteColonnes;

namespace KLSaisieParenteDrag
{

void write(QMimeData *data, qint64 codeID, const QString &path)
{
    KLIndividuDrag::write(data, QLatin1String(kType), codeID, path);
}

// Walks the accepted types in order and stops at the first one the data offers. The genre comes
// from the type's name, not from the payload: the places palette's type gives a place, the others
// a person.
std::optional<Glisse> read(const QMimeData *data, bool depot)
{
    if (!data)
        return std::nullopt;
    const QString lieux = QLatin1String(KLPaletteLieuxModel::kDragType);
    // Both orders start with the person types of KLIndividuDrag. They differ in the last two
    // places: a hover looks for a place before the panel's own row type, a drop looks for the row
    // type first. This matters just for data that carries both.
    QStringList types = KLIndividuDrag::typesByPreference();
    if (depot)
        types << QLatin1String(kType) << lieux;
    else
        types << lieux << QLatin1String(kType);
    for (const QString &type : std::as_const(types)) {
        if (!data->hasFormat(type))
            continue;
        // The first type found decides; what it holds may not be made good
        // by another type of the same drag.
        const std::optional<KLIndividuDrag::Payload> payload = KLIndividuDrag::readFirstOf(data, { type });
        if (!payload)
            return std::nullopt;
        return Glisse { type == lieux ? Genre::lieu : Genre::individu, payload->codeID(), payload->path };
    }
    return std::nullopt;
}

std::optional<Glisse> readOwn(const QMimeData *data)
{
    const std::optional<KLIndividuDrag::Payload> payload
        = KLIndividuDrag::readFirstOf(data, { QLatin1String(kType) });
    if (!payload)
        return std::nullopt;
    return Glisse { Genre::individu, payload->codeID(), payload->path };
}

// Returns the part of the list that the move touches, with the neighbour beyond the target as an
// anchor, rather than the whole list.
QList<qint64> ordreApresDeplacement(const QList<qint64> &liste, int s, int t)
{
    const int n = int(liste.size());
    // Dropping row s above itself (t == s) or above the row after it (t == s + 1) changes nothing,
    // so the answer is empty, as for positions out of range.
    if (s < 0 || s >= n || t < 0 || t == s || t == s + 1)
        return {};
    const qint64 moved = liste.at(s);
    QList<qint64> ordre;
    // Downward move: the rows between the source and the target, target included, close up and the
    // moved one goes just before the last of them. With 10, 20, 30, 40, s = 0 and t = 2, the loop
    // takes 20, 30 and the insertion gives 20, 10, 30. With t = 4, below the last row, the loop
    // stops at index 3 and the result is 20, 30, 40, 10.
    if (s < t) {
        const int last = qMin(t, n - 1);
        for (int i = s + 1; i <= last; ++i)
            ordre << liste.at(i);
        // Just above the row on which the drop fell, or after the last one.
        if (t < n)
            ordre.insert(ordre.size() - 1, moved);
        else
            ordre << moved;
    } else {
        // Upward move: the loop starts one row above the target, so that the moved element is also
        // placed after its new upper neighbour. With 10, 20, 30, 40, s = 3 and t = 2, it takes 20,
        // 30 and inserts at 1, giving 20, 40, 30. With t = 0 there is no upper neighbour: 10, 20,
        // 30 are taken and 40 goes first.
        for (int i = qMax(t - 1, 0); i <= s - 1; ++i)
            ordre << liste.at(i);
        ordre.insert(t > 0 ? 1 : 0, moved);
    }
    return ordre;
}

} // namespace KLSaisieParenteDrag

using KLSaisieParenteDrag::Genre;
using KLSaisieParenteDrag::Glisse;

namespace
{

constexpr qint64 kSexeMasculin = 'm';
constexpr qint64 kSexeFeminin = 'f';
// Boxes of the family core that the links are checked against.
constexpr qint32 kCasePere = 3;
constexpr qint32 kCaseMere = 4;
constexpr qint32 kCaseConjoint = 11;
constexpr qint32 kCaseEnfant = 12;
// Roles of MyDocument::addLien.
constexpr int kLienPere = 2;
constexpr int kLienMere = 5;
constexpr int kLienEnfant = 11;

// Alerts on failure and passes the outcome on, so that a caller can show the error and stop in one
// expression.
bool shown(const KLResult<void> &result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
    return result.ok();
}

// The document's linking flag, set for the time of one drop.
class LinkingExisting
{
public:
    // Tied to scope so that the early returns of dropIndividuOnTable also clear the flag. The
    // destructor sets false instead of restoring an earlier value, so two of these must not
    // overlap on one document.
    explicit LinkingExisting(MyDocument &document)
        : m_document(document)
    {
        m_document.setDidLinkExistingIndi(true);
    }
    ~LinkingExisting() { m_document.setDidLinkExistingIndi(false); }
    LinkingExisting(const LinkingExisting &) = delete;
    LinkingExisting &operator=(const LinkingExisting &) = delete;

private:
    MyDocument &m_document;
};

} // namespace

// Keeps references to its four arguments, which must therefore outlive it. m_alive is the sole
// lasting owner of the flag; the callbacks take weak pointers to it.
KLSaisieParenteDrop::KLSaisieParenteDrop(MyDocument &document, KLSaisieParenteEtat &etat,
    KLSaisieParenteDropHost &host, KLSaisieParenteEcriture &ecriture)
    : m_document(document)
    , m_etat(etat)
    , m_host(host)
    , m_ecriture(ecriture)
    , m_alive(std::make_shared<bool>(true))
{
}

// A callback still pending after this finds the flag expired, or false if something holds it at
// that moment, and returns before touching a member.
KLSaisieParenteDrop::~KLSaisieParenteDrop()
{
    *m_alive = false;
}

// Identifiers have meaning just within one file, so a drag whose path names another file is
// refused, even when its number exists here too.
std::optional<Glisse> KLSaisieParenteDrop::readOfThisFile(const QMimeData *data, bool depot) const
{
    std::optional<Glisse> glisse = KLSaisieParenteDrag::read(data, depot);
    if (!glisse || !KLIndividuDrag::isSameFile(glisse->path, m_document.fileURL().toLocalFile()))
        return std::nullopt;
    return glisse;
}

// Blanks around the text are trimmed, so a surname made of spaces counts as not typed, as does a
// missing entry.
bool KLSaisieParenteDrop::surnameTyped() const
{
    return !KLStringCat::stringByTrimmingWhiteSpace(m_etat.tempParams.value(Col::nom).toString()).isEmpty();
}

bool KLSaisieParenteDrop::writeRow(KLSaisieParenteTable table, int row, QMimeData *data)
{
    KLIndiNavigation &nav = *m_document.navigation();
    // Kept for acceptOwnDrop, which gets no source row of its own. It is set before the checks, so
    // a refused row is recorded too.
    m_etat.initialDragPosition = row;
    qint64 codeID = 0;
    switch (table) {
    case KLSaisieParenteTable::parents:
        // While a parent is being created, the one row that may be dragged is the row in creation,
        // 0 for the father and 1 for the mother, and it needs a surname. The other parent, even if
        // saved, is refused until then.
        if (m_etat.creationParentEnCours) {
            const int enCreation = m_etat.creationPereEnCours ? 0 : 1;
            if (!surnameTyped() || row != enCreation)
                return false;
        } else {
            const std::optional<KLIndividu> &parent = row == 0 ? nav.lePere() : nav.laMere();
            if (row < 0 || row > 1 || !parent || parent->codeID() < 1)
                return false;
            codeID = parent->codeID();
        }
        break;
    case KLSaisieParenteTable::conjoints:
        // Saved unions fill rows 0 to size - 1, and the row in creation, if there is one, sits at
        // index size. With two unions, row 2 is draggable only during a creation with a surname
        // typed, and its codeID stays 0. The children table follows the same layout.
        if (row >= 0 && row < nav.unions().size())
            codeID = nav.unions().at(row).conjoint().codeID();
        else if (!(m_etat.creationUnionEnCours && row == nav.unions().size() && surnameTyped()))
            return false;
        break;
    case KLSaisieParenteTable::enfants:
        if (row >= 0 && row < nav.enfants().size())
            codeID = nav.enfants().at(row).codeID();
        else if (!(m_etat.creationEnfantEnCours && row == nav.enfants().size() && surnameTyped()))
            return false;
        break;
    case KLSaisieParenteTable::aucune:
        return false;
    }
    // A value below 1 is written as 0, the mark for a row without a saved person.
    KLSaisieParenteDrag::write(data, qMax<qint64>(codeID, 0), m_document.fileURL().toLocalFile());
    return true;
}

// Checks the drag's type and file, not the table or the target row, which acceptOwnDrop judges.
Qt::DropAction KLSaisieParenteDrop::validateOwnDrop(const QMimeData *data) const
{
    if (m_host.fauxModalEnCours())
        return Qt::IgnoreAction;
    const std::optional<Glisse> glisse = KLSaisieParenteDrag::readOwn(data);
    if (!glisse || !KLIndividuDrag::isSameFile(glisse->path, m_document.fileURL().toLocalFile()))
        return Qt::IgnoreAction;
    return Qt::CopyAction;
}

bool KLSaisieParenteDrop::acceptOwnDrop(KLSaisieParenteTable table, int t)
{
    const int s = m_etat.initialDragPosition;
    // A row left in place counts as accepted without saving anything. The test comes before the
    // edit is ended, so a row being typed stays open.
    if (t == s || t == s + 1)
        return true;
    if (table != KLSaisieParenteTable::conjoints && table != KLSaisieParenteTable::enfants)
        return false;
    const bool enfants = table == KLSaisieParenteTable::enfants;
    KLIndiNavigation &nav = *m_document.navigation();
    // Taken before the edit is completed, because s and t are positions in the lists as they were
    // at the drop. For unions it holds the union's identifier, not the spouse's, since the order
    // belongs to the unions.
    QList<qint64> copie;
    if (enfants) {
        for (const KLIndividu &enfant : nav.enfants())
            copie << enfant.codeID();
    } else {
        for (const KLCoupleUnionConjoint &pair : nav.unions())
            copie << pair.couple().codeID();
    }
    if (s < 0 || t < 0 || t > copie.size())
        return false;

    QList<qint64> ordre;
    qint64 moved = 0;
    if (s >= copie.size()) {
        // The row being created: made first, then placed.
        if (!m_host.endEditionAndCreationIfNeeded())
            return false;
        moved = enfants ? m_etat.lastCreatedIndiID : m_etat.lastCreatedUnionID;
        if (moved < 1)
            return false;
        // Here the whole list is saved, not a neighbourhood. With 10, 20 stored, s = 2 and t = 1,
        // completing the row makes 30 and the insertion gives 10, 30, 20. Removing the identifier
        // first keeps it from appearing twice, and the qMin keeps the insertion within the
        // shortened list.
        ordre = copie;
        ordre.removeAll(moved);
        ordre.insert(qMin<qsizetype>(t, ordre.size()), moved);
    } else {
        if (!m_host.endEditionAndCreationIfNeeded())
            return false;
        // The identifier is looked up in the copy, not in the navigation, whose list may have
        // changed when the edit ended.
        moved = copie.at(s);
        ordre = KLSaisieParenteDrag::ordreApresDeplacement(copie, s, t);
    }
    KLRequeteUnions requete(&m_document);
    if (!shown(enfants ? requete.saveOrdreEnfants(ordre) : requete.saveOrdreUnions(ordre)))
        return false;
    // The family is reloaded before the search, because the moved element's row comes from the new
    // order; its identifier is what survives the reload.
    nav.reloadNoyau();
    const int row = enfants ? nav.indexOfChildById(moved) : nav.indexOfUnionWithUnionID(moved);
    if (row >= 0)
        m_host.selectRowAlone(table, row);
    m_host.focusTable(table);
    return true;
}

bool KLSaisieParenteDrop::accepteIndividu(KLSaisieParenteTable table, qint64 codeID)
{
    // A row without a saved person links nobody.
    if (codeID < 1)
        return false;
    KLIndiNavigation &nav = *m_document.navigation();
    switch (table) {
    case KLSaisieParenteTable::parents: {
        // During the creation of a parent, a place that already has a parent is not tried: with a
        // father present, just the mother's box is checked. Otherwise both boxes are asked and one
        // acceptance is enough.
        const bool tryPere = !(m_etat.creationParentEnCours && nav.lePere());
        const bool tryMere = !(m_etat.creationParentEnCours && nav.laMere());
        return (tryPere && KLNoyauDropRules::canAddLienWithID(m_document, codeID, kCasePere))
            || (tryMere && KLNoyauDropRules::canAddLienWithID(m_document, codeID, kCaseMere));
    }
    case KLSaisieParenteTable::conjoints:
        return KLNoyauDropRules::canAddLienWithID(m_document, codeID, kCaseConjoint);
    case KLSaisieParenteTable::enfants:
        return KLNoyauDropRules::canAddLienWithID(m_document, codeID, kCaseEnfant);
    case KLSaisieParenteTable::aucune:
        break;
    }
    return false;
}

Qt::DropAction KLSaisieParenteDrop::validateDropOnTable(KLSaisieParenteTable table, const QMimeData *data)
{
    KLIndiNavigation &nav = *m_document.navigation();
    if (!nav.indiCentral())
        return Qt::IgnoreAction;
    // Cleared first, so that a refusal or a person's drag leaves no place cell lit; it is set
    // again at the end, once a place has passed the checks.
    m_etat.isDraggingLieu = false;
    const std::optional<Glisse> glisse = readOfThisFile(data, false);
    if (!glisse)
        return Qt::IgnoreAction;
    if (glisse->genre == Genre::individu) {
        if (accepteIndividu(table, glisse->codeID))
            return Qt::CopyAction;
        if (table == KLSaisieParenteTable::parents)
            m_host.redrawTable(table);
        return Qt::IgnoreAction;
    }
    // A person may be dropped anywhere on the table, but a place needs a row to go to.
    const int row = m_host.rowUnderMouse(table);
    if (row < 0)
        return Qt::IgnoreAction;
    if (table == KLSaisieParenteTable::parents) {
        const bool hasParent = row == 0 ? bool(nav.lePere()) : bool(nav.laMere());
        if (!hasParent && !m_etat.isRowInCreation(table, row, 0, 0))
            return Qt::IgnoreAction;
    }
    // From here highlightsLieuCell may light a cell and record its column, which dropLieuOnTable
    // then uses.
    m_etat.isDraggingLieu = true;
    return Qt::CopyAction;
}

Qt::DropAction KLSaisieParenteDrop::validateDropOnIdentite(const QMimeData *data)
{
    if (!m_document.navigation()->indiCentral())
        return Qt::IgnoreAction;
    m_etat.isDraggingLieu = false;
    const std::optional<Glisse> glisse = readOfThisFile(data, false);
    if (!glisse)
        return Qt::IgnoreAction;
    if (glisse->genre == Genre::lieu)
        return m_host.lieuFieldUnderDrag() != 0 ? Qt::CopyAction : Qt::IgnoreAction;
    // The highlight set here is removed by draggingExitedIdentite or at the end of the drop.
    m_host.setDrawGradientDragOver(true);
    return Qt::MoveAction;
}

void KLSaisieParenteDrop::draggingExitedIdentite()
{
    m_host.setDrawGradientDragOver(false);
}

void KLSaisieParenteDrop::didDropOnIdentite(const QMimeData *data)
{
    // Unfinished typing is saved before the centre person can change; if that fails, the drop is
    // abandoned and the row kept.
    if (!m_document.navigation()->indiCentral() || !m_host.endEditionAndCreationIfNeeded())
        return;
    const std::optional<Glisse> glisse = readOfThisFile(data, true);
    if (!glisse)
        return;
    if (glisse->genre == Genre::lieu) {
        // Field 1 is the birth place; another value is taken as the death place.
        dropLieuOnIdentite(glisse->codeID, m_host.lieuFieldUnderDrag() != 1);
        return;
    }
    if (!m_host.endEditionAndCreationIfNeeded())
        return;
    qint64 codeID = glisse->codeID;
    // The row in creation, just completed, stands for the person it made.
    if (codeID < 1 && m_etat.lastCreatedIndiID > 0)
        codeID = m_etat.lastCreatedIndiID;
    if (codeID > 0)
        m_document.navigation()->loadPCWithCodeID(codeID, false);
    m_host.setDrawGradientDragOver(false);
}

void KLSaisieParenteDrop::dropLieuOnIdentite(qint64 lieuID, bool deces)
{
    const std::optional<KLIndividu> &pc = m_document.navigation()->indiCentral();
    if (!pc || lieuID < 1)
        return;
    // Works on copies of the person and of the event, because the write below may run after an
    // alert, when the navigation may hold someone else.
    KLIndividu person = *pc;
    const std::optional<KLEvenement> main = deces ? person.mainEventDeces() : person.mainEventNaissance();
    const bool existed = main && main->codeID() > 0;
    KLEvenement event(&m_document);
    if (existed) {
        event = *main;
    } else {
        // A new event takes the type chosen in the panel's list for birth or death, and the person
        // as its owner.
        event.setEventType(deces
                ? KLSaisieParenteEcriture::typeDecesForIndex(m_host.indexPopTypeDeces())
                : KLSaisieParenteEcriture::typeNaissanceForIndex(m_host.indexPopTypeNaissance()));
        event.setCodeProprietaire(person.codeID());
    }
    std::weak_ptr<bool> alive = m_alive;
    // Mutable because saving changes the captured event, whose identifier is read afterwards.
    auto write = [this, alive, person, event, existed, deces, lieuID](bool ok) mutable {
        if (!ok || alive.expired() || !*alive.lock())
            return;
        // One group makes the new event and its choice as main event a single undo. It is closed
        // on failure too, so that the undo manager's groups stay balanced.
        KLUndoManager *undo = m_document.undoManager();
        if (undo)
            undo->beginUndoGrouping();
        event.setCodeLieu(lieuID);
        bool saved = shown(event.saveEvenementWithUndo());
        if (saved && existed)
            m_ecriture.postDatabaseChanged();
        else if (saved)
            saved = shown(KLSaisieParenteEcriture::setMainEventAndSave(person, deces, event.codeID()));
        if (undo)
            undo->endUndoGrouping();
        if (!saved)
            return;
        m_ecriture.postDatabaseChanged();
        m_host.focusField(deces ? KLSaisieParenteChamps::decesLieu : KLSaisieParenteChamps::naisLieu);
    };
    // Asks before replacing a place already set; an event without a place, or a new one, is
    // written directly.
    if (existed && event.codeLieu() > 0)
        m_document.alertAddLieuForEvent(event, person, write);
    else
        write(true);
}

void KLSaisieParenteDrop::didDropOnTable(KLSaisieParenteTable table, const QMimeData *data)
{
    if (!m_document.navigation()->indiCentral() || !m_host.endEditionAndCreationIfNeeded())
        return;
    const std::optional<Glisse> glisse = readOfThisFile(data, true);
    if (!glisse)
        return;
    if (glisse->genre == Genre::lieu)
        dropLieuOnTable(table, glisse->codeID);
    else
        dropIndividuOnTable(table, glisse->codeID);
}

void KLSaisieParenteDrop::dropLieuOnTable(KLSaisieParenteTable table, qint64 lieuID)
{
    KLIndiNavigation &nav = *m_document.navigation();
    const int row = m_host.rowUnderMouse(table);
    if (row < 0 || lieuID < 1)
        return;
    std::weak_ptr<bool> alive = m_alive;
    const auto isAlive = [alive] { return !alive.expired() && *alive.lock(); };

    if (table == KLSaisieParenteTable::conjoints) {
        // Beyond the saved unions there is nothing to write to, so the place joins the row's typed
        // values and its cell is opened.
        if (row >= nav.unions().size()) {
            m_etat.tempParams.insert(Col::lieu, lieuID);
            m_host.reloadCell(table, row, Col::lieu);
            m_host.selectRowAlone(table, row);
            m_host.editCellSelectingText(table, row, Col::lieu);
            return;
        }
        const KLUnion union_ = nav.unions().at(row).couple();
        auto write = [this, isAlive, union_, row, lieuID](bool ok) {
            if (!ok || !isAlive())
                return;
            // The value passed on the next line is empty; the place travels in the shared state
            // and has to be set before the call.
            m_etat.idLieu = lieuID;
            m_ecriture.unionSetObjectValue(union_, QVariant(), Col::lieu, row);
            m_document.navigation()->selectUnionByIndex(row);
        };
        const KLEvenement event = union_.mainEventMariage();
        if (event.codeID() > 0 && event.codeLieu() > 0)
            m_document.alertAddLieuForEvent(event, union_, write);
        else
            write(true);
        return;
    }
    if (table != KLSaisieParenteTable::parents && table != KLSaisieParenteTable::enfants)
        return;

    // Uses the column lit during the hover instead of the mouse position, so the place goes to the
    // cell the user saw highlighted.
    const QString colonne
        = m_etat.mouseOverLieuNaissance ? QString(Col::lieuNaissance) : QString(Col::lieuDeces);
    std::optional<KLIndividu> person;
    if (table == KLSaisieParenteTable::parents)
        person = row == 0 ? nav.lePere() : nav.laMere();
    else if (row < nav.enfants().size())
        person = nav.enfants().at(row);
    m_host.focusTable(table);
    // Without a saved person, the place can just be added to the typed values of a row in
    // creation; on another row the drop does nothing.
    if (!person || person->codeID() < 1) {
        if (!m_etat.isRowInCreation(table, row, int(nav.unions().size()), int(nav.enfants().size())))
            return;
        m_etat.tempParams.insert(colonne, lieuID);
        m_host.reloadCell(table, row, colonne);
        m_host.editCellSelectingText(table, row, colonne);
        return;
    }
    auto write = [this, isAlive, person, table, row, colonne, lieuID](bool ok) {
        if (!ok || !isAlive())
            return;
        m_etat.idLieu = lieuID;
        m_ecriture.individuSetObjectValue(person, QVariant(), colonne, table, row);
        if (table == KLSaisieParenteTable::parents)
            m_host.selectRowAlone(table, row);
        else
            m_document.navigation()->selectChildByIndex(row);
    };
    KLIndividu owner = *person;
    const std::optional<KLEvenement> event
        = m_etat.mouseOverLieuNaissance ? owner.mainEventNaissance() : owner.mainEventDeces();
    if (event && event->codeID() > 0 && event->codeLieu() > 0)
        m_document.alertAddLieuForEvent(*event, owner, write);
    else
        write(true);
}

void KLSaisieParenteDrop::dropIndividuOnTable(KLSaisieParenteTable table, qint64 codeID)
{
    // A row without a saved person (a union without spouse, the row in
    // creation) links nobody.
    if (codeID < 1 || !accepteIndividu(table, codeID))
        return;
    KLIndiNavigation &nav = *m_document.navigation();
    LinkingExisting linking(m_document);
    switch (table) {
    case KLSaisieParenteTable::parents: {
        const KLIndividu person(codeID, &m_document);
        // The dropped person's sex picks the role, not the row under the mouse; with a sex other
        // than these two, no link is made.
        if (person.sexe() == kSexeMasculin)
            m_document.addLien(codeID, kLienPere);
        else if (person.sexe() == kSexeFeminin)
            m_document.addLien(codeID, kLienMere);
        break;
    }
    case KLSaisieParenteTable::conjoints: {
        const qint64 pc = nav.indiCentralID();
        const bool pcEstEpoux = nav.indiCentral()->sexe() == kSexeMasculin;
        // The man of the pair goes first when it is the centre person: centre 5 of sex 'm' and
        // dropped 9 give (5, 9), a centre of another sex gives (9, 5). A refusal leaves the file
        // unchanged.
        if (!m_document.alertAddExistingUnionForEpoux(pcEstEpoux ? pc : codeID, pcEstEpoux ? codeID : pc))
            return;
        const qint64 unionID = m_document.addUnion(codeID);
        if (unionID < 1)
            return;
        m_ecriture.postDatabaseChanged();
        std::weak_ptr<bool> alive = m_alive;
        // Captures the union's identifier and not its row, which is looked up when the timer
        // fires. By then the linking flag has been cleared.
        QTimer::singleShot(m_selectUnionDelayMs, [this, alive, unionID] {
            if (!alive.expired() && *alive.lock())
                selectUnion(unionID, Col::date);
        });
        break;
    }
    case KLSaisieParenteTable::enfants:
        m_document.addLien(codeID, kLienEnfant);
        break;
    case KLSaisieParenteTable::aucune:
        break;
    }
}

// Besides answering, it records the lit column in the state, so asking about a cell has an effect
// on the later drop.
bool KLSaisieParenteDrop::highlightsLieuCell(KLSaisieParenteTable table, bool dragOverTable, int row,
    int hoveredRow, const QString &identifier, double mouseX, double bordLieuNaissance)
{
    if (!m_etat.isDraggingLieu || !dragOverTable || row < 0 || row != hoveredRow
        || !identifier.startsWith(QLatin1String("lieu")))
        return false;
    if (table == KLSaisieParenteTable::conjoints)
        return true;
    // With the border at 200, a mouse at 150 lights the birth place and records true; at 250 that
    // cell is refused and the death place is lit, recording false.
    if (identifier == Col::lieuNaissance) {
        if (mouseX > bordLieuNaissance)
            return false;
        m_etat.mouseOverLieuNaissance = true;
        return true;
    }
    if (identifier == Col::lieuDeces) {
        if (mouseX < bordLieuNaissance)
            return false;
        m_etat.mouseOverLieuNaissance = false;
        return true;
    }
    return false;
}

void KLSaisieParenteDrop::selectUnion(qint64 unionID, const QString &identifier)
{
    KLIndiNavigation &nav = *m_document.navigation();
    const int row = nav.indexOfUnionWithUnionID(unionID);
    if (row < 0)
        return;
    // The union is selected before its cell opens, so the edit starts on the selected row.
    nav.selectUnionByIndex(row);
    if (!identifier.isEmpty())
        m_host.editCellSelectingText(KLSaisieParenteTable::conjoints, row, identifier);
}
