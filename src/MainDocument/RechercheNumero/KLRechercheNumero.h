#pragma once

#include "Outils/Plateforme/KLAlertService.h"
#include "Outils/Plateforme/KLResult.h"

#include <QPointer>
#include <QString>

class MyDocument;

// What the search-by-number window decides: which tab it opens on, who
// carries the number typed, and what happens once the user confirms.
//
// Two ways to find a person: by the beginning of its user number (the free
// reference of a person record), or by its Sosa number from the document's
// root person, with the parent walk for the numbers of implex ancestors,
// which the numbering does not store.
class KLRechercheNumero
{
public:
    // The tabs of the window, in their order.
    enum Onglet {
        OngletNumero = 0,
        OngletSosa = 1,
    };

    explicit KLRechercheNumero(MyDocument *document);

    MyDocument *mainDocument() const { return m_mainDocument; }
    void setMainDocument(MyDocument *document) { m_mainDocument = document; }

    // The tab the window opens on: the one used last ("KLPrefsOngletSelected",
    // kept as a boolean: false for the first tab).
    static Onglet ongletSelectionne();
    static void setOngletSelectionne(int index);

    // The Sosa number a text spells: the whole number of its leading digits
    // after blanks and an optional sign; 0 when it does not begin with a
    // number or when the number is too large to be anyone's.
    static qint64 sosaValue(const QString &text);

    // The person who carries the number in that tab, 0 when nobody does.
    // User number: the first person whose number begins with the text ("%"
    // and "_" match themselves), one whose number is the text itself first.
    // Sosa: the person of that number from the root person, or else the one
    // reached by the parent walk (numbers above 3). SearchFailed when a
    // statement fails.
    KLResult<qint64> findByNumber(const QString &text, Onglet onglet) const;

    // The confirm button: searches, makes the person found the centre person
    // and announces the change of the document in every case. True when
    // someone was found; otherwise *alert (when given) holds what to tell
    // the user.
    bool valider(const QString &text, Onglet onglet, KLAlertRequest *alert = nullptr) const;

    // The alert of a search that found nobody in that tab.
    static KLAlertRequest alerteNonTrouve(Onglet onglet);

private:
    QPointer<MyDocument> m_mainDocument;
};
