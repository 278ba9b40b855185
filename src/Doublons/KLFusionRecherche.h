#pragma once

#include "Outils/Plateforme/KLResult.h"

#include <QList>
#include <QPointer>
#include <QString>

class MyDocument;

// The search page of the merge window without its widgets: A is the
// document's centre person; the candidates for B are either A's potential
// duplicates (the one-person duplicate search, most stars first) or all the
// individuals that the surname and first-name fields select (same sex as A
// or unknown, A left out, sorted by surname, first names, birth and death).
// It answers the states of the page's controls and the choice of B.
class KLFusionRecherche
{
public:
    // Which list the pop-up shows.
    enum Liste { kDoublonsPotentiels = 0, kTousLesIndividus = 1 };

    explicit KLFusionRecherche(MyDocument *document);

    MyDocument *mainDocument() const { return m_document; }
    // The centre person's identifier (0 without one).
    qint64 codeIndiA() const;
    // The page's heading naming A ("KLLOC_FUSION_RECHERCHER" with A's name
    // and short dates in the settings' order).
    QString labelRechercherDoublon() const;

    // The potential duplicates of A. None found: all the individuals
    // instead, the pop-up on its second item and disabled, the not-found
    // label shown, for good.
    void showDoublonsPotentiels();
    // All the individuals for the texts of the two fields: the surname
    // filter for any text that is not empty (spaces too), the first-name
    // filter when the text holds more than spaces.
    void showAllIndi(const QString &nom, const QString &prenoms);
    // The pop-up's choice: 0 the potential duplicates, 1 all the
    // individuals; any other index does nothing.
    void showDoublons(int index, const QString &nom, const QString &prenoms);

    const QList<qint64> &arrayCodesIndi() const { return m_arrayCodesIndi; }
    Liste liste() const { return m_liste; }
    bool popupEnabled() const { return m_popupEnabled; }
    bool labelDoublonsNonTrouvesVisible() const { return m_labelNonTrouves; }
    bool searchFieldsEnabled() const { return m_liste == kTousLesIndividus; }

    // The choice of the candidate of that row as B: refused (the error's
    // key and the informative key as its first argument) for A itself, an
    // ancestor, a descendant or a spouse of A; nothing for a row outside
    // the list (-1 without selection).
    KLResult<qint64> prepareFusion(int row) const;

private:
    QPointer<MyDocument> m_document;
    QList<qint64> m_arrayCodesIndi;
    Liste m_liste = kDoublonsPotentiels;
    bool m_popupEnabled = true;
    bool m_labelNonTrouves = false;
};
