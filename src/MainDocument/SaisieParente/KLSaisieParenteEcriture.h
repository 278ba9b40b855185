#pragma once

// Writes what the user gives a cell of the family entry panel's tables: into
// the person or union the row shows, at once, each change its own undo step
// announced with "KLDatabaseHasChanged"; or, for the row being created, into
// the panel's values of that row (tempParams), which the row's completion
// turns into records.

#include "MainDocument/SaisieParente/KLSaisieParenteEtat.h"
#include "Outils/Plateforme/KLResult.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class KLEvenement;
class KLIndividu;
class KLSaisieParenteEditionHost;
class KLUnion;
class MyDocument;

class KLSaisieParenteEcriture
{
public:
    KLSaisieParenteEcriture(
        MyDocument &document, KLSaisieParenteEtat &etat, KLSaisieParenteEditionHost &host);
    ~KLSaisieParenteEcriture();
    KLSaisieParenteEcriture(const KLSaisieParenteEcriture &) = delete;
    KLSaisieParenteEcriture &operator=(const KLSaisieParenteEcriture &) = delete;

    // The value of a cell: a text, a pop-up's item index (the kind pop-ups
    // and "lit": the menu index plus 1) or a check box's 0 or 1. Nothing
    // while the panel reloads; otherwise the cell is reloaded at the end.
    void setObjectValue(
        KLSaisieParenteTable table, const QVariant &value, const QString &identifier, int row);

    // One column of a person (none: nothing), or of a union; the table and
    // row say where the value was typed (the kind pop-up shown there).
    void individuSetObjectValue(std::optional<KLIndividu> person, const QVariant &value,
        const QString &identifier, KLSaisieParenteTable table, int row);
    void unionSetObjectValue(KLUnion union_, const QVariant &value, const QString &identifier, int row);

    // The form in which a column's value waits for the row being created;
    // an invalid value when the column keeps nothing there (places come
    // from the completion).
    static QVariant valeurLigneEnCreation(const QString &identifier, const QVariant &value);
    // A menu index kept within a menu of that many items.
    static qint64 clampedMenuIndex(qint64 index, qint64 count);
    // The main event types of the kind menus for a pop-up value (menu index
    // plus 1) or a stored default index; out-of-menu indexes are clamped.
    static qint64 typeNaissanceForIndex(qint64 index);
    static qint64 typeDecesForIndex(qint64 index);
    static qint64 typeUnionEventForIndex(qint64 index);
    // The plain text of a cell value (a styled first-names text included).
    static QString texte(const QVariant &value);
    // Makes the event the person's main birth (death) event and saves the
    // person with undo.
    static KLResult<void> setMainEventAndSave(KLIndividu &person, bool deces, qint64 eventID);

    // "KLDatabaseHasChanged" for the document now; and once more a little
    // later, the requests of one moment merged into one post.
    void postDatabaseChanged();
    void postDatabaseChangedLater(int delayMs);
    // The table becomes the focus and the cell starts editing after the
    // delay (nothing once this writer is gone).
    void editCellLater(int delayMs, KLSaisieParenteTable table, int row, const QString &identifier);

private:
    // A write whose change stays within the row of this person or union.
    void markRowWrite(qint64 personne, qint64 unionID);
    void keepForRowInCreation(const QString &identifier, const QVariant &value);
    void guessSexeFromPrenoms(int row, const QString &prenoms);
    void startConjointEnfantIfNeeded(int row);
    void writeMainEvent(KLIndividu &person, bool deces, bool dateColumn, const QVariant &value,
        KLSaisieParenteTable table, int row);
    // The date or the chosen place into the main event; false when nothing
    // was written.
    bool writeDateOrPlace(KLEvenement &event, bool existed, bool dateColumn, const QVariant &value);
    void writeMainEventType(KLIndividu &person, bool deces, const QVariant &value);
    void writeLit(const KLIndividu &child, const QVariant &value);
    void writeUnionEventType(KLUnion &union_, const QVariant &value);
    void writeUnionMainEvent(KLUnion &union_, bool dateColumn, const QVariant &value, int row);
    qint64 shownKindIndex(
        KLSaisieParenteTable table, int row, const QString &identifier, const char *defaultKey) const;

    MyDocument &m_document;
    KLSaisieParenteEtat &m_etat;
    KLSaisieParenteEditionHost &m_host;
    // Dropped with this writer, so that its delayed calls then do nothing.
    std::shared_ptr<bool> m_alive;
    bool m_postPending = false;
};
