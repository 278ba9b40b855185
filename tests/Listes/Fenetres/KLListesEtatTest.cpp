/*
 * Checks the rules of a list window apart from any window, document or database: its title, which
 * notices concern it, when it searches, how a selection is found again and what the save question
 * offers. The search rules live in an object fed with requests, visibility changes and ends of
 * search; a true result tells the caller to start a search now. The remaining rules are static
 * functions tested on plain values.
 */
#include "Listes/Fenetres/KLListesEtat.h"

#include "Outils/Categories/KLStringCat.h"

#include <gtest/gtest.h>

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

TEST(KLListesEtatTest, TitleCountsNoOneOrManyElements)
{
    EXPECT_EQ(KLListesEtat::titre(QStringLiteral("Famille"), QStringLiteral("Standard")),
        QStringLiteral("Famille - Standard"));
    EXPECT_EQ(KLListesEtat::titreAvecCompte(QStringLiteral("Famille"), QStringLiteral("Standard"), 0),
        QStringLiteral("Famille - Standard (%1)").arg(loc("KLLOC_LISTES_AUCUN_ELEMENT")));
    EXPECT_EQ(KLListesEtat::titreAvecCompte(QStringLiteral("Famille"), QStringLiteral("Standard"), 1),
        QStringLiteral("Famille - Standard (1 %1)").arg(loc("KLLOC_LISTES_ELEMENT")));
    EXPECT_EQ(KLListesEtat::titreAvecCompte(QStringLiteral("Famille"), QStringLiteral("Standard"), 25),
        QStringLiteral("Famille - Standard (25 %1)").arg(loc("KLLOC_LISTES_ELEMENTS")));
}

TEST(KLListesEtatTest, OnlyNoticesOfItsOwnUnlockedDocumentSearch)
{
    const QUrl own = QUrl::fromLocalFile(QStringLiteral("/familles/Famille.kmw"));
    const QUrl other = QUrl::fromLocalFile(QStringLiteral("/familles/Autre.kmw"));
    const QString key = QStringLiteral("KLDOCUMENT_URL");
    struct Case {
        QVariantMap userInfo;
        bool lockMaj;
        bool concerne;
    };
    // A notice is refused only if it names another document or the lock is on. With no URL at all,
    // or just an unrelated key, it counts as the window's own, and the lock overrides even a
    // matching URL.
    const Case cases[] = {
        { { { key, own } }, false, true },
        { { { key, other } }, false, false },
        { {}, false, true },
        { { { QStringLiteral("autre"), 1 } }, false, true },
        { { { key, own } }, true, false },
        { {}, true, false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KLListesEtat::concerneDocument(c.userInfo, own, c.lockMaj), c.concerne)
            << c.userInfo.size();
}

TEST(KLListesEtatTest, RequestsDuringASearchBringExactlyOneMore)
{
    KLListesEtat etat;
    etat.visibiliteChangee(true);
    ASSERT_TRUE(etat.demandeRecherche());
    // Still false during the first search; it turns true once a search has ended.
    EXPECT_FALSE(etat.doRecherche());
    // Two requests during one search leave a single pending one, not two.
    EXPECT_FALSE(etat.demandeRecherche());
    EXPECT_FALSE(etat.demandeRecherche());
    EXPECT_TRUE(etat.isRechercheEnAttente());
    EXPECT_TRUE(etat.rechercheTerminee()); // the one more
    EXPECT_TRUE(etat.doRecherche());
    // rechercheTerminee() has already put the state back to searching when it returns true, so the
    // caller starts the search without asking again.
    EXPECT_TRUE(etat.isRechercheEnCours());
    EXPECT_FALSE(etat.rechercheTerminee()); // nothing after it
    EXPECT_FALSE(etat.isRechercheEnCours());
    EXPECT_TRUE(etat.demandeRecherche());
}

TEST(KLListesEtatTest, AHiddenWindowOnlyMarksItselfStaleAndSearchesWhenShown)
{
    KLListesEtat etat;
    etat.visibiliteChangee(true);
    EXPECT_TRUE(etat.changementBase());
    EXPECT_FALSE(etat.visibiliteChangee(false));
    // No search for a hidden window: the change is remembered as staleness instead.
    EXPECT_FALSE(etat.changementBase());
    EXPECT_TRUE(etat.isPerimee());
    // Showing a stale window starts the search and clears the mark in the same call.
    EXPECT_TRUE(etat.visibiliteChangee(true));
    EXPECT_TRUE(etat.isRechercheEnCours());
    EXPECT_FALSE(etat.isPerimee());

    // Hidden while a search with one more pending runs: stale, searched when shown.
    EXPECT_FALSE(etat.demandeRecherche());
    EXPECT_FALSE(etat.visibiliteChangee(false));
    // The pending request is not run while hidden; it is turned into staleness and waits for the
    // next showing.
    EXPECT_FALSE(etat.rechercheTerminee());
    EXPECT_TRUE(etat.isPerimee());
    EXPECT_TRUE(etat.visibiliteChangee(true));
    // Shown while a search runs: no second one.
    EXPECT_FALSE(etat.visibiliteChangee(false));
    // The search started on showing is still running and nothing has changed since, so hiding and
    // showing again asks for nothing.
    EXPECT_FALSE(etat.visibiliteChangee(true));
}

TEST(KLListesEtatTest, SelectionIsFoundAgainByIdentifierGroupNumberOrCaption)
{
    // The rows before and after a search share a caption, a group and one record at new places,
    // while record 12 has gone.
    KLListeLignes avant;
    avant.appendIntitule(QStringLiteral("1870-1879"));
    avant.appendRecord(12);
    avant.appendGroupe(-5);
    avant.appendRecord(14);
    KLListeLignes apres;
    apres.appendGroupe(-5);
    apres.appendRecord(14);
    apres.appendIntitule(QStringLiteral("1880-1889"));
    apres.appendIntitule(QStringLiteral("1870-1879"));
    apres.appendRecord(16);

    struct Case {
        qsizetype row;
        qsizetype found;
    };
    const Case cases[] = {
        { 0, 3 }, // a caption, by its text
        { 1, -1 }, // a record no longer listed
        { 2, 0 }, // a group number
        { 3, 1 }, // a record
        { -1, -1 }, // no selection
        { 9, -1 },
    };
    for (const Case &c : cases) {
        // The entry is taken from the old rows and looked up in the new ones. Rows -1 and 9 lie
        // outside the four old rows and give an entry that matches nothing.
        const KLListesEtat::Entree entree = KLListesEtat::entreeAt(avant, c.row);
        EXPECT_EQ(KLListesEtat::ligneDeEntree(apres, entree), c.found) << c.row;
    }
    // A caption that reads as a number is still a caption.
    KLListeLignes chiffres;
    // Record 1900 comes first on purpose: a lookup that mixed numbers and texts would return row 0
    // instead of 1.
    chiffres.appendRecord(1900);
    chiffres.appendIntitule(QStringLiteral("1900"));
    const KLListesEtat::Entree intitule = KLListesEtat::entreeAt(chiffres, 1);
    EXPECT_EQ(intitule.sorte, KLListesEtat::Entree::Sorte::Intitule);
    EXPECT_EQ(KLListesEtat::ligneDeEntree(chiffres, intitule), 1);
}

TEST(KLListesEtatTest, SaveProposalHasThreeAnswers)
{
    const KLAlertRequest request = KLListesEtat::propositionSauvegarde(QStringLiteral("Mes cousins"));
    EXPECT_EQ(request.messageText, loc("KLLOC_LISTE_ENREGISTREMENT"));
    EXPECT_TRUE(request.informativeText.contains(QStringLiteral("Mes cousins")));
    // The placeholder must have been replaced by the list's name.
    EXPECT_FALSE(request.informativeText.contains(QStringLiteral("%1")));
    EXPECT_EQ(request.defaultButton, loc("KLLOC_OUI_CAP"));
    EXPECT_EQ(request.alternateButton, loc("KLLOC_NON_CAP"));
    EXPECT_EQ(request.otherButton, loc("KLLOC_ANNULER"));

    EXPECT_EQ(KLListesEtat::reponse(KLAlertButton::Default), KLListesEtat::Reponse::Enregistrer);
    EXPECT_EQ(KLListesEtat::reponse(KLAlertButton::Alternate), KLListesEtat::Reponse::NePasEnregistrer);
    EXPECT_EQ(KLListesEtat::reponse(KLAlertButton::Other), KLListesEtat::Reponse::Annuler);
    // Only cancelling forbids leaving. Whether the save then succeeds is not decided here.
    EXPECT_TRUE(KLListesEtat::peutQuitter(KLListesEtat::Reponse::Enregistrer));
    EXPECT_TRUE(KLListesEtat::peutQuitter(KLListesEtat::Reponse::NePasEnregistrer));
    EXPECT_FALSE(KLListesEtat::peutQuitter(KLListesEtat::Reponse::Annuler));
}

} // namespace
