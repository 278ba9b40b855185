/*
 * Takes the value given to a table cell and either writes it into the records of the person or
 * union that the row shows, or keeps it in tempParams for the row being created. setObjectValue
 * routes by table and by the creation flags of the shared KLSaisieParenteEtat, then the person and
 * union setters route by column identifier. Dates, places and event kinds go into a main event,
 * which is created and linked to its owner when there is none. Those writes call markRowWrite
 * first, and postDatabaseChanged completes that mark before it announces the change.
 */
#include "MainDocument/SaisieParente/KLSaisieParenteEcriture.h"

#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLCoupleUnionConjoint.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLNom.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteNoms.h"
#include "Dates/KLDate.h"
#include "MainDocument/KLFamilyFileAlerts.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "MainDocument/SaisieParente/KLSaisieParenteContenu.h"
#include "MainDocument/SaisieParente/KLSaisieParenteEditionHost.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <optional>

namespace Col = KLSaisieParenteColonnes;

namespace
{

// The statements of one cell's write committed together: one commit instead
// of one per record. Each record's save still stands on its own as before:
// what was saved is committed even when a later save fails (its undo step is
// already recorded), and nothing is committed twice.
class KLEditTransaction
{
public:
    explicit KLEditTransaction(MyDocument &document)
    {
        // Without a connection m_transaction stays empty and done() does nothing, so the saves run
        // without a shared commit.
        if (const auto &connection = document.connection())
            m_transaction.emplace(connection);
    }
    // The early returns of the callers rely on this: leaving the scope commits what was executed
    // so far.
    ~KLEditTransaction() { done(); }
    KLEditTransaction(const KLEditTransaction &) = delete;
    KLEditTransaction &operator=(const KLEditTransaction &) = delete;
    // The argument is evaluated before the body runs, so in shown(unit.done(save)) the save
    // happens inside the transaction, the commit follows, and an alert for a failed save comes up
    // only after the commit.
    template <typename Result> Result done(Result result)
    {
        done();
        return result;
    }
    void done()
    {
        // The isActive test lets done() run twice, once by hand and once from the destructor,
        // without a second commit.
        if (m_transaction && m_transaction->isActive())
            (void)m_transaction->commit();
    }

private:
    std::optional<KLTransaction> m_transaction;
};

// Items of the kind menus: birth or baptism, death or burial, and the four
// union events.
constexpr qint64 kMenuNaissance = 2;
// Same size as the birth menu; valeurLigneEnCreation relies on this when it bounds both kinds with
// kMenuNaissance.
constexpr qint64 kMenuDeces = 2;
constexpr qint64 kMenuUnion = 4;

// Link types of a parent.
constexpr int kLienPere = 2;
constexpr int kLienMere = 5;

// Turns a result into a condition: a failure is told to the user here, so callers just stop on
// false.
bool shown(const KLResult<void> &result)
{
    if (!result)
        KLFamilyFileAlerts::show(result.error());
    return result.ok();
}

// The stored value is taken as it is; the type...ForIndex methods clamp it when it lies outside
// the menu.
qint64 userInteger(const char *key)
{
    return KLUserDefaults::standardUserDefaults().integerForKey(QString::fromLatin1(key));
}

} // namespace

KLSaisieParenteEcriture::KLSaisieParenteEcriture(
    MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteEditionHost &host)
    : m_document(document)
    , m_etat(etat)
    , m_host(host)
    , m_alive(std::make_shared<bool>(true))
{
}

KLSaisieParenteEcriture::~KLSaisieParenteEcriture() = default;

// --- Forms and indexes ----------------------------------------------------------------

qint64 KLSaisieParenteEcriture::clampedMenuIndex(qint64 index, qint64 count)
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a count of 2, -1 gives 0 and 5 gives 1; with a count of 0 the answer is 0.
    return std::clamp<qint64>(index, 0, std::max<qint64>(count - 1, 0));
}

qint64 KLSaisieParenteEcriture::typeNaissanceForIndex(qint64 index)
{
    return KLEvenement::typeEvenementMajeurNaissanceByMenuIndex(clampedMenuIndex(index, kMenuNaissance));
}

qint64 KLSaisieParenteEcriture::typeDecesForIndex(qint64 index)
{
    return KLEvenement::typeEvenementMajeurDecesByMenuIndex(clampedMenuIndex(index, kMenuDeces));
}

qint64 KLSaisieParenteEcriture::typeUnionEventForIndex(qint64 index)
{
    // With four items, an index of 7 becomes 3 before the type is looked up.
    return KLEvenement::typeEvenementMajeurUnionByMenuIndex(clampedMenuIndex(index, kMenuUnion));
}

QString KLSaisieParenteEcriture::texte(const QVariant &value)
{
    // A styled text held in a QVariant has no conversion by toString that this code counts on, so
    // it is unwrapped by its type first. An invalid value gives an empty text.
    if (value.metaType() == QMetaType::fromType<KLAttributedString>())
        return value.value<KLAttributedString>().string();
    return value.toString();
}

QVariant KLSaisieParenteEcriture::valeurLigneEnCreation(const QString &identifier, const QVariant &value)
{
    if (identifier == Col::nom)
        return KLNom::checkNomVide(texte(value));
    // The test by prefix lets one branch serve several date columns, which wait in the form
    // dateTextGedcomFromSaisie gives.
    if (identifier.startsWith(QLatin1String("date")))
        return KLDate::dateTextGedcomFromSaisie(texte(value));
    // The invalid value makes keepForRowInCreation leave tempParams alone, so the place id that
    // the completion put there is not overwritten by a text.
    if (identifier.startsWith(QLatin1String("lieu")))
        return {};
    // Pop-up item 3 is kept as 2, and item 1 as 0. An empty cell reads as 0, and the max turns its
    // -1 into 0.
    if (identifier == Col::lit)
        return std::max<qint64>(value.toLongLong() - 1, 0);
    // Item 2 is kept as index 1; an empty cell gives -1, clamped to 0.
    if (identifier == Col::typeEventNaissance || identifier == Col::typeEventDeces)
        return clampedMenuIndex(value.toLongLong() - 1, kMenuNaissance);
    if (identifier == Col::typeEventUnion)
        return clampedMenuIndex(value.toLongLong() - 1, kMenuUnion);
    return value;
}

// --- Announcements and delayed steps ----------------------------------------------------

void KLSaisieParenteEcriture::markRowWrite(qint64 personne, qint64 unionID)
{
    // The main event of a person (or union) shows in its own row only: the
    // tables read that row again, not the whole family.
    m_etat.ecritureDeLigne = { personne, unionID, KLSaisieParenteContenu::changementsDe(&m_document), -1 };
}

void KLSaisieParenteEcriture::postDatabaseChanged()
{
    // The row's write is done: the tables read again as it is told.
    if (m_etat.ecritureDeLigne.changementsAvant >= 0 && m_etat.ecritureDeLigne.changementsApres < 0)
        m_etat.ecritureDeLigne.changementsApres = KLSaisieParenteContenu::changementsDe(&m_document);
    m_document.postDatabaseHasChanged(nullptr);
}

void KLSaisieParenteEcriture::postDatabaseChangedLater(int delayMs)
{
    // The first request fixes the time: with one for 100 ms and a second 50 ms later, a single
    // post goes out 100 ms after the first.
    if (m_postPending)
        return;
    m_postPending = true;
    // The call may outlive this writer, so it holds a weak reference and tests it before touching
    // a member through this.
    std::weak_ptr<bool> alive = m_alive;
    m_document.deferCall(delayMs, [this, alive] {
        if (alive.expired())
            return;
        // Cleared before the post, so that a request made while the change is being announced
        // schedules a new post instead of being lost.
        m_postPending = false;
        postDatabaseChanged();
    });
}

void KLSaisieParenteEcriture::editCellLater(
    int delayMs, KLSaisieParenteTable table, int row, const QString &identifier)
{
    std::weak_ptr<bool> alive = m_alive;
    m_document.deferCall(delayMs, [this, alive, table, row, identifier] {
        if (alive.expired())
            return;
        // Column and row are checked when the delay is over, not when the call is made, because
        // the table may have been reloaded in between with fewer rows or without that column.
        const int column = m_host.columnOfIdentifier(table, identifier);
        if (column >= 0 && row >= 0 && row < m_host.numberOfRows(table))
            m_host.editCell(table, row, column);
    });
}

// --- Dispatch ---------------------------------------------------------------------------

void KLSaisieParenteEcriture::setObjectValue(
    KLSaisieParenteTable table, const QVariant &value, const QString &identifier, int row)
{
    // During a reload, or while a row is being abandoned, the value is dropped and the cell is not
    // reloaded either.
    if (m_etat.isLoadingData || m_etat.abandonLigneEnCours)
        return;
    KLIndiNavigation &nav = *m_document.navigation();
    // Rows below these counts show stored records. With 3 children, rows 0 to 2 are written at
    // once and row 3 goes to tempParams.
    const int nombreUnions = int(nav.unions().size());
    const int nombreEnfants = int(nav.enfants().size());

    switch (table) {
    case KLSaisieParenteTable::parents:
        // While a parent is being created, only that parent's row takes values. A value for the
        // other row is not written, and its cell just shows its stored content again.
        if (m_etat.creationParentEnCours) {
            if (m_etat.isRowInCreation(table, row, nombreUnions, nombreEnfants))
                keepForRowInCreation(identifier, value);
        } else {
            // Row 0 is the father, any other row the mother. A missing parent comes as an empty
            // optional, which individuSetObjectValue ignores.
            individuSetObjectValue(row == 0 ? nav.lePere() : nav.laMere(), value, identifier, table, row);
        }
        break;
    case KLSaisieParenteTable::conjoints:
        if (row >= 0 && row < nombreUnions) {
            // A copy, so that the pair stays usable if the write leads the navigation to rebuild
            // its list.
            const KLCoupleUnionConjoint couple = nav.unions().at(row);
            // The names belong to the spouse's own record, the other columns to the union.
            if (identifier == Col::nom || identifier == Col::prenoms)
                individuSetObjectValue(couple.conjoint(), value, identifier, table, row);
            else
                unionSetObjectValue(couple.couple(), value, identifier, row);
        } else {
            keepForRowInCreation(identifier, value);
        }
        break;
    case KLSaisieParenteTable::enfants: {
        const bool nomConjoint = identifier == Col::nomConjoint || identifier == Col::prenomsConjoint;
        // A spouse name typed for a child without a spouse opens the creation of one. If the child
        // has a spouse already, the flag stays off and the name goes to that spouse through
        // individuSetObjectValue.
        if (!m_etat.creationEnfantEnCours && !m_etat.creationConjointEnfantEnCours && nomConjoint)
            startConjointEnfantIfNeeded(row);
        // Tested after the call above, which may just have set the flag. Until that creation ends,
        // the other columns of this table are not written.
        if (m_etat.creationConjointEnfantEnCours) {
            if (nomConjoint)
                m_etat.tempParams.insert(identifier, value);
        } else if (row >= 0 && row < nombreEnfants) {
            individuSetObjectValue(nav.enfants().at(row), value, identifier, table, row);
        } else {
            keepForRowInCreation(identifier, value);
            if (identifier == Col::prenoms)
                guessSexeFromPrenoms(row, texte(value));
        }
        break;
    }
    case KLSaisieParenteTable::aucune:
        return;
    }
    // Reloaded last, so the cell shows what was really kept, such as a converted date, rather than
    // what was typed.
    m_host.reloadCell(table, row, identifier);
}

void KLSaisieParenteEcriture::keepForRowInCreation(const QString &identifier, const QVariant &value)
{
    const QVariant kept = valeurLigneEnCreation(identifier, value);
    if (kept.isValid())
        m_etat.tempParams.insert(identifier, kept);
}

void KLSaisieParenteEcriture::startConjointEnfantIfNeeded(int row)
{
    const QList<KLIndividu> &enfants = m_document.navigation()->enfants();
    if (row < 0 || row >= enfants.size())
        return;
    // This row check matters because the row being created lies past the end of the list and has
    // no child to ask.
    KLIndividu child = enfants.at(row);
    if (child.premierConjoint())
        return;
    // Emptied before the flag goes up, so that values left from an earlier creation do not end up
    // in the new spouse.
    m_etat.tempParams = QVariantMap();
    m_etat.creationConjointEnfantEnCours = true;
}

void KLSaisieParenteEcriture::guessSexeFromPrenoms(int row, const QString &prenoms)
{
    const QString trimmed = KLStringCat::stringByTrimmingWhiteSpace(prenoms);
    if (trimmed.isEmpty())
        return;
    const QStringList parts = KLStringCat::componentsSeparatedByCharactersInSet(
        trimmed, KLIndividu::separatorsForPrenoms(), true);
    // Only the first of the first names decides the sex; the others are not looked up.
    const QString first = parts.isEmpty() ? QString() : parts.first();
    // The file's entry, else the reference first names; nothing is created.
    qint64 sexe = first.isEmpty() ? 0 : KLRequeteNoms(&m_document).sexeOfPrenom(first);
    // Whatever the lookup gives besides the two known sexes, including the 0 of an empty first
    // name, counts as undetermined.
    if (sexe != KLIndividu::kSexeMasculin && sexe != KLIndividu::kSexeFeminin)
        sexe = KLIndividu::kSexeIndetermine;
    m_etat.tempParams.insert(Col::sexe, KLIndividu::stringBySexe(sexe));
    // setObjectValue reloads just the first-names cell, so the two cells changed by the guess are
    // reloaded here.
    m_host.reloadCell(KLSaisieParenteTable::enfants, row, Col::sexe);
    m_host.reloadCell(KLSaisieParenteTable::enfants, row, QStringLiteral("iconSosa"));
    m_host.checkDoublons(trimmed, Col::prenoms);
    // A known sex needs no entry: the editing goes on with the birth date.
    if (sexe != KLIndividu::kSexeIndetermine)
        editCellLater(200, KLSaisieParenteTable::enfants, row, Col::dateNaissance);
}

// --- Persons ----------------------------------------------------------------------------

void KLSaisieParenteEcriture::individuSetObjectValue(std::optional<KLIndividu> person, const QVariant &value,
    const QString &identifier, KLSaisieParenteTable table, int row)
{
    // A code below 1 means the person has no record to write to.
    if (!person || person->codeID() < 1)
        return;
    KLIndividu &p = *person;
    // A cell left as it was (Tab through a row) saves nothing and leaves
    // no undo step; first names already compare themselves.
    if (identifier == Col::nom) {
        // The comparison ignores outer spaces: "Martin " over a stored "Martin" saves nothing.
        if (texte(value).trimmed() != p.bNomSave())
            (void)p.setBNomSave(texte(value));
    } else if (identifier == Col::prenoms) {
        (void)p.setBPrenomsSave(texte(value));
    } else if (identifier == Col::sexe) {
        if (texte(value) != p.bSexeSave())
            (void)p.setBSexeSave(texte(value));
    } else if (identifier == Col::dateNaissance || identifier == Col::lieuNaissance) {
        // The mark notes the change count before the write, so it has to be set ahead of the save.
        // The 0 stands for no union.
        markRowWrite(p.codeID(), 0);
        writeMainEvent(p, false, identifier == Col::dateNaissance, value, table, row);
    } else if (identifier == Col::dateDeces || identifier == Col::lieuDeces) {
        markRowWrite(p.codeID(), 0);
        writeMainEvent(p, true, identifier == Col::dateDeces, value, table, row);
    } else if (identifier == Col::typeEventNaissance || identifier == Col::typeEventDeces) {
        markRowWrite(p.codeID(), 0);
        writeMainEventType(p, identifier == Col::typeEventDeces, value);
    } else if (identifier == Col::lit) {
        // Left unmarked, because moving a child to another union changes parent links and not a
        // main event of its row.
        writeLit(p, value);
    } else if (identifier == Col::secondaire) {
        (void)p.setBSecondaireSave(value.toBool());
    } else if (identifier == Col::sansAlliance) {
        (void)p.setBSansAllianceSave(value.toBool());
    } else if (identifier == Col::sansPosterite) {
        (void)p.setBSansPosteriteSave(value.toBool());
    } else if (identifier == Col::nomConjoint || identifier == Col::prenomsConjoint) {
        std::optional<KLIndividu> conjoint = p.premierConjoint();
        // Creating a spouse is the work of startConjointEnfantIfNeeded; here a missing one just
        // ends the write.
        if (!conjoint)
            return;
        if (identifier == Col::nomConjoint) {
            if (texte(value).trimmed() != conjoint->bNomSave())
                (void)conjoint->setBNomSave(texte(value));
        } else {
            (void)conjoint->setBPrenomsSave(texte(value));
        }
    }
}

qint64 KLSaisieParenteEcriture::shownKindIndex(
    KLSaisieParenteTable table, int row, const QString &identifier, const char *defaultKey) const
{
    // The pop-up of the row shows its menu index plus 1; without one, the
    // stored default.
    const QVariant shownValue = m_host.cellValue(table, row, identifier);
    bool ok = false;
    const qint64 value = shownValue.toLongLong(&ok);
    // A shown 2 gives index 1. An empty cell, a text or a 0 gives the stored default, which may be
    // out of the menu and is clamped by the caller's type lookup.
    return ok && value > 0 ? value - 1 : userInteger(defaultKey);
}

void KLSaisieParenteEcriture::writeMainEvent(KLIndividu &person, bool deces, bool dateColumn,
    const QVariant &value, KLSaisieParenteTable table, int row)
{
    const std::optional<KLEvenement> main = deces ? person.mainEventDeces() : person.mainEventNaissance();
    // An event with no code counts as missing, even when the optional holds one.
    const bool existed = main && main->codeID() > 0;
    KLEvenement event = existed ? *main : KLEvenement(&m_document);
    if (!existed) {
        // A new main event has the kind its row shows.
        const qint64 index = deces
            ? shownKindIndex(table, row, Col::typeEventDeces, "KLPrefsDefaultEventDeces")
            : shownKindIndex(table, row, Col::typeEventNaissance, "KLPrefsDefaultEventNaissance");
        // Owner and kind are set now because writeDateOrPlace saves the event, and the save must
        // already carry them.
        event.setCodeProprietaire(person.codeID());
        event.setEventType(deces ? typeDecesForIndex(index) : typeNaissanceForIndex(index));
    }
    // A new event and its person's link to it are written as one unit.
    KLEditTransaction unit(m_document);
    // The event is saved first, since its code is needed for the link below. On false nothing is
    // announced, and the destructor of unit closes the transaction.
    if (!writeDateOrPlace(event, existed, dateColumn, value))
        return;
    if (!existed && !shown(unit.done(setMainEventAndSave(person, deces, event.codeID()))))
        return;
    // For an existing event this is the commit; after a link it has nothing left to do. It
    // precedes the post so that the tables read committed data.
    unit.done();
    postDatabaseChanged();
}

bool KLSaisieParenteEcriture::writeDateOrPlace(
    KLEvenement &event, bool existed, bool dateColumn, const QVariant &value)
{
    if (dateColumn) {
        const QString typed = texte(value);
        if (!existed && KLStringCat::stringByTrimmingWhiteSpace(typed).isEmpty())
            return false; // no event for an empty date
        // The texts are compared as they are, so emptying the date of an existing event is a
        // change and gets saved.
        if (existed && typed == event.bDateSave())
            return false;
        return event.setBDateSave(typed).ok();
    }
    // The place chosen by the completion (or a drop); none after a refused
    // place.
    if (m_etat.idLieu < 0 || (existed && event.codeLieu() == m_etat.idLieu))
        return false;
    event.setCodeLieu(m_etat.idLieu);
    return shown(event.saveEvenementWithUndo());
}

KLResult<void> KLSaisieParenteEcriture::setMainEventAndSave(KLIndividu &person, bool deces, qint64 eventID)
{
    // The event must have been saved before, as its code is what the person keeps.
    if (deces)
        person.setMainEventDecesID(eventID);
    else
        person.setMainEventNaissanceID(eventID);
    return person.saveIndividuWithUndo();
}

void KLSaisieParenteEcriture::writeMainEventType(KLIndividu &person, bool deces, const QVariant &value)
{
    const qint64 type
        = deces ? typeDecesForIndex(value.toLongLong() - 1) : typeNaissanceForIndex(value.toLongLong() - 1);
    std::optional<KLEvenement> main = deces ? person.mainEventDeces() : person.mainEventNaissance();
    if (main && main->codeID() > 0) {
        // Choosing the kind already stored leaves no undo step and announces nothing.
        if (main->eventType() == type)
            return;
        main->setEventType(type);
        if (!shown(main->saveEvenementWithUndo()))
            return;
    } else {
        KLEvenement event(&m_document);
        event.setEventType(type);
        event.setCodeProprietaire(person.codeID());
        KLEditTransaction unit(m_document);
        // The order of the two tests matters: the link is reached only after a successful save,
        // and event.codeID() is read only then, when the event has its code.
        if (!shown(event.saveEvenementWithUndo())
            || !shown(unit.done(setMainEventAndSave(person, deces, event.codeID()))))
            return;
    }
    postDatabaseChanged();
}

void KLSaisieParenteEcriture::writeLit(const KLIndividu &child, const QVariant &value)
{
    KLIndiNavigation &nav = *m_document.navigation();
    const QList<KLCoupleUnionConjoint> unions = nav.unions();
    const qint64 parentConjoint = nav.parentConjointIDForEnfant(child);
    // Counted like the pop-up less 1: 0 is no other parent and 2 is the second union.
    const int current = parentConjoint > 0 ? nav.indexOfUnionWithConjointID(parentConjoint) + 1 : 0;
    const qint64 chosen = value.toLongLong() - 1;
    // With 2 unions, chosen may be 0 to 2. Item 3 gives 2 and takes unions.at(1); item 4 gives 3
    // and is ignored.
    if (chosen == current || chosen < 0 || chosen > unions.size())
        return;
    const bool pcIsFather = child.codePere() == nav.indiCentralID();
    const qint64 childID = child.codeID();
    const qint64 newParentID = chosen > 0 ? unions.at(chosen - 1).conjoint().codeID() : 0;
    MyDocument *document = &m_document;
    // Codes and the document pointer are captured by value, so the link can still be made if the
    // removal answers after this method has returned.
    auto link = [document, childID, newParentID, pcIsFather] {
        // The chosen spouse takes the side the central person does not hold: mother when that
        // person is the child's father, otherwise father. For chosen 0 there is nothing to link.
        if (newParentID > 0)
            document->addLienToIndi(newParentID, childID, pcIsFather ? kLienMere : kLienPere);
    };
    if (current > 0) {
        const KLIndividu former(unions.at(current - 1).conjoint().codeID(), &m_document);
        // The new link waits for the former one to be removed. When the removal does not take
        // place, the child keeps its former parent and gains no second one.
        m_document.supprLienEnfant(KLIndividu(childID, &m_document), former, false, [link](bool removed) {
            if (removed)
                link();
        });
    } else {
        link();
    }
}

// --- Unions -----------------------------------------------------------------------------

void KLSaisieParenteEcriture::unionSetObjectValue(
    KLUnion union_, const QVariant &value, const QString &identifier, int row)
{
    if (union_.codeID() < 1)
        return;
    // Only these three columns touch the union's main event; the type of union is stored on the
    // union itself and is not marked.
    if (identifier == Col::typeEventUnion || identifier == Col::date || identifier == Col::lieu)
        markRowWrite(0, union_.codeID());
    // This value is a plain menu index: no 1 is taken off, unlike for the event kind.
    if (identifier == QLatin1String("typeUnion"))
        (void)union_.setBTypeUnionSave(int(KLUnion::typeUnionByMenuIndex(value.toLongLong())));
    else if (identifier == Col::typeEventUnion)
        writeUnionEventType(union_, value);
    else if (identifier == Col::date || identifier == Col::lieu)
        writeUnionMainEvent(union_, identifier == Col::date, value, row);
}

void KLSaisieParenteEcriture::writeUnionEventType(KLUnion &union_, const QVariant &value)
{
    const qint64 type = typeUnionEventForIndex(value.toLongLong() - 1);
    KLEvenement main = union_.mainEventMariage();
    // mainEventMariage gives an event in every case, so a missing one is told by its code.
    if (main.codeID() < 1) {
        KLEvenement event(&m_document);
        event.setEventType(type);
        event.setCodeProprietaire(union_.codeID());
        KLEditTransaction unit(m_document);
        if (!shown(event.saveEvenementWithUndo()))
            return;
        // Possible only after the save above, which gives the event its code. The union is then
        // saved in the same transaction.
        union_.setMainEventMariageID(event.codeID());
        if (!shown(unit.done(union_.saveUnionWithUndo())))
            return;
    } else {
        if (main.eventType() == type)
            return;
        main.setEventType(type);
        if (!shown(main.saveEvenementWithUndo()))
            return;
    }
    postDatabaseChanged();
}

void KLSaisieParenteEcriture::writeUnionMainEvent(
    KLUnion &union_, bool dateColumn, const QVariant &value, int row)
{
    KLEvenement event = union_.mainEventMariage();
    const bool existed = event.codeID() > 0;
    if (!existed) {
        event = KLEvenement(&m_document);
        event.setCodeProprietaire(union_.codeID());
        // The row in the spouses table supplies the kind of a new event, with the stored default
        // as fallback.
        event.setEventType(typeUnionEventForIndex(shownKindIndex(
            KLSaisieParenteTable::conjoints, row, Col::typeEventUnion, "KLPrefsDefaultEventUnion")));
    }
    KLEditTransaction unit(m_document);
    // False covers an unchanged value, an empty date for a new event and a failed save; the union
    // is then left as it was.
    if (!writeDateOrPlace(event, existed, dateColumn, value))
        return;
    if (!existed) {
        union_.setMainEventMariageID(event.codeID());
        if (!shown(unit.done(union_.saveUnionWithUndo())))
            return;
    }
    // Needed for an existing event, whose save has not been committed yet; the post follows the
    // commit.
    unit.done();
    postDatabaseChanged();
}
