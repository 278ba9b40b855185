#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Plateforme/KLResult.h"

#include <QPointer>
#include <QVariantMap>

class MyDocument;

// Writes what a new row of the family entry panel was given when the row is
// completed: the person with its main birth and death and its usual first
// name, and the link, the union or the union's event the row stands for.
//
// Each operation runs in one savepoint inside one undo group of the
// document's undo manager: a step that fails rolls the file back, drops the
// undo actions of the steps before it and answers the error, so that the
// panel alerts and keeps the row as typed. On success the group joins the
// one the caller has open, so that one undo takes the whole row away.
//
// The values are the row's, keyed as the panel keeps them ("nom",
// "prenoms", "dateNaissance", "lieuNaissance", "typeEventNaissance" …);
// dates are in their GEDCOM form already, places are identifiers of the
// file's places.
class KLSaisieParenteCreation
{
public:
    struct Made {
        qint64 indiID = 0;
        // The union made for a spouse; 0 for the other rows.
        qint64 unionID = 0;
    };

    explicit KLSaisieParenteCreation(MyDocument &document);

    // A father (mother) of the centre person.
    KLResult<Made> createParent(const QVariantMap &values, bool father, const KLIndividu &centre);
    // A spouse of the centre person, their union of the row's type and, when
    // a date or a place was given, the union's main event.
    KLResult<Made> createConjoint(const QVariantMap &values, const KLIndividu &centre);
    // A child of the centre person and of autreParentID (the spouse of the
    // row's union; 0 for the child of the centre person alone, or of a
    // union without spouse).
    KLResult<Made> createEnfant(const QVariantMap &values, const KLIndividu &centre, qint64 autreParentID);
    // A spouse of the child typed in the child's row ("nomConjoint",
    // "prenomsConjoint"; only first names give the default surname) and
    // their union of type marriage.
    KLResult<Made> createConjointEnfant(const QVariantMap &values, const KLIndividu &child);

    // The sex of a new spouse of the person: 'f' for a man, 'm' otherwise.
    static qint64 sexeConjointOf(const KLIndividu &person);

private:
    template <typename Steps> KLResult<Made> inSavepoint(const char *what, Steps &&steps);
    // The person of the row: surname, first names, sex and flags, saved with
    // undo, then its main birth and death and its usual first name.
    KLResult<qint64> createPerson(
        const QVariantMap &values, const QString &nom, qint64 sexe, bool withEvents);
    // A new union of the person with the spouse.
    KLResult<qint64> unionWith(const KLIndividu &person, qint64 conjointID);
    // A main event of the owner, when a date or a place was given; its
    // identifier, 0 when none is made.
    KLResult<qint64> createMainEvent(qint64 owner, qint64 type, const QString &dateGed, qint64 lieu);

    QPointer<MyDocument> m_document;
};
