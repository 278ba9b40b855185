#pragma once

#include "Database/Objets DB/KLCoupleSourceLien.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Plateforme/KLResult.h"
#include "Saisie/CreationRapide/KLFlashIndiValues.h"
#include "Saisie/CreationRapide/KLFlashUnionValues.h"

#include <QList>
#include <QPointer>

#include <initializer_list>

class MyDocument;

// Writes what the quick-entry window of a person was given when it is
// validated: the new person with its birth and death, their witnesses and
// citations, the media attached before the person existed and, for a new
// spouse, the union with its event.
//
// create() runs every step in one savepoint inside one undo group of the
// document: a step that fails rolls the file back, drops the undo actions
// of the steps before it and answers the error, so that the window alerts
// and hands nothing to the document. On success the undo group joins the
// one the window opened, and one undo takes everything away.
class KLNewIndiCreation
{
public:
    struct Created {
        qint64 indiID = 0;
        // 0 for a role that makes no union.
        qint64 unionID = 0;
    };

    explicit KLNewIndiCreation(MyDocument *document);

    // Whether the window's role makes a union with the new person: 10 a
    // spouse of the centre person, 12 a spouse of the selected child.
    static bool roleCreatesUnion(int typeIndi) { return typeIndi == 10 || typeIndi == 12; }

    // The whole validation: the person (unless chosenID, a candidate the
    // user chose, is above 0: that person is then the result and nothing of
    // indi is written and the media links of its temporary owner are
    // deleted), then, for roles 10 and 12, the union of the reference
    // person (the centre person for 10, the selected child for 12) with it;
    // unionValues is read only for those roles. After the write, tells when a
    // created person is not consistent.
    //
    // The window opens the document's undo group before and, when this
    // fails, alerts the error, ends that group itself and hands 0, 0, NO.
    KLResult<Created> create(int typeIndi, const KLIndividu &reference, const KLFlashIndiValues &indi,
        const KLFlashUnionValues &unionValues, qint64 chosenID = 0);
    // After a failed create() or createUnion(): the document refused the
    // union and has already alerted it, so the caller shows no alert of its own.
    bool refusalShown() const { return m_refusalShown; }

    // The steps create() runs, each writing with undo; the caller holds the
    // transaction and the undo group.
    KLResult<qint64> createIndividu(const KLFlashIndiValues &values);
    KLResult<qint64> createUnion(
        int typeIndi, const KLIndividu &reference, qint64 newIndiID, const KLFlashUnionValues &values);

    // After the source with this identifier was edited: every citation of
    // each list that cites it gets the source as it now is. Answers, list by
    // list, whether one matched (the window then sets that list again), and
    // posts "KLDatabaseHasChanged" once with the document's URL.
    QList<bool> miseAJourSources(qint64 sourceID, std::initializer_list<QList<KLCoupleSourceLien> *> lists);

private:
    // The file's place of a chosen place: itself above 0, the gazetteer
    // town below 0 (copied into the file when the file has no equal place),
    // 0 none.
    KLResult<qint64> placeOf(qint64 idLieu);
    // The event of the owner from the panel's values, saved with undo.
    KLResult<KLEvenement> createEvent(qint64 owner, const KLFlashEventValues &values);
    // The witnesses and citations of the values, given to the saved event.
    KLResult<void> saveLinks(const KLEvenement &event, const KLFlashEventValues &values);

    QPointer<MyDocument> m_document;
    bool m_refusalShown = false;
};
