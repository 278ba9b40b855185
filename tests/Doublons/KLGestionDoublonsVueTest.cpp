// What the duplicates window decides without its widgets: the row kept
// selected across a rebuild, the counts, the changes of the file it follows,
// and where a double click or a summary's link leads.
#include "Doublons/KLGestionDoublonsVue.h"
#include "KLDoublonsFixture.h"
#include "MainDocument/KLNavigationItem.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

namespace
{

class KLGestionDoublonsVueTest : public KLDoublonsFixture
{
protected:
    // Jean Martin three times (three pairs); Paul and Marie Dupont, a
    // couple, and a union without husband.
    void SetUp() override
    {
        KLDoublonsFixture::SetUp();
        for (qint64 id : { 1, 2, 3 })
            person(id, 1, { 21 }, 'm', 1800 * kAn);
        person(7, 2, { 23 }, 'm', 1750 * kAn);
        person(8, 2, { 24 }, 'f', 1755 * kAn);
        unionOf(500, 7, 8);
        unionOf(501, 0, 8);
    }
    void search(KLGestionDoublonsVue &vue)
    {
        // The connection goes with the flag it sets, so that a later search
        // reaches no dead flag.
        bool ended = false;
        const QMetaObject::Connection connection
            = QObject::connect(&vue.moteur(), &KLGestionDoublons::finRecherche, [&] { ended = true; });
        const bool started = vue.moteur().rechercheDoublonsForPatronyme(QString(), true);
        const bool done = started && klWaitFor([&] { return ended; }, 60000);
        QObject::disconnect(connection);
        ASSERT_TRUE(started);
        ASSERT_TRUE(done);
    }
};

TEST_F(KLGestionDoublonsVueTest, TheSelectedPairStaysSelectedWhileItIsShownAndTheCountsFollow)
{
    KLGestionDoublonsVue vue(&doc());
    EXPECT_EQ(
        vue.texteCompte(), KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_DOUBLON_TROUVE_AUCUN")));
    EXPECT_EQ(vue.construitListe(-1, false), -1) << "no pairs: no row";
    ASSERT_NO_FATAL_FAILURE(search(vue));
    EXPECT_EQ(vue.construitListe(-1, false), 0) << "the first row";
    ASSERT_EQ(vue.arrayResultats().size(), 3);
    EXPECT_EQ(vue.texteCompte(), QStringLiteral("3/3"));
    const KLDoublonItemPtr last = vue.paire(2);
    EXPECT_FALSE(vue.paire(3));
    EXPECT_EQ(vue.arrayResultats().indexOf(last), 2);

    // Reversed, the same pair object moves and stays selected.
    vue.tri = KLTriTableauDoublon(1, true);
    const int row = vue.construitListe(2, false);
    EXPECT_EQ(vue.paire(row), last);

    // A person gone: after a change of the file only the pair without him
    // is left; the selected pair went with him, so the first row.
    const qint64 gone = last->idIndi1();
    ASSERT_TRUE(doc().connection()->executeUpdate(
        QStringLiteral("DELETE FROM Individus WHERE CodeID = ?"), { QVariant::fromValue(gone) }));
    EXPECT_EQ(vue.construitListe(row, true), 0);
    ASSERT_EQ(vue.arrayResultats().size(), 1);
    EXPECT_NE(vue.paire(0)->idIndi1(), gone);
    EXPECT_NE(vue.paire(0)->idIndi2(), gone);
    EXPECT_EQ(vue.texteCompte(), QStringLiteral("1/1"));

    // Filters that keep nothing: "0/total", no row.
    vue.filtreStr = QStringLiteral("zzz");
    EXPECT_EQ(vue.construitListe(0, false), -1);
    EXPECT_EQ(vue.texteCompte(), QStringLiteral("0/1"));
    vue.initFiltreRecherche();
    EXPECT_TRUE(vue.filtreStr.isEmpty());
    EXPECT_EQ(vue.nbEtoile, 1);
    EXPECT_EQ(vue.withNonDoublon, 2);
    EXPECT_TRUE(vue.commencePar);
}

TEST_F(KLGestionDoublonsVueTest, ChangesOfTheFileDoubleClicksAndLinks)
{
    KLGestionDoublonsVue vue(&doc());
    ASSERT_NO_FATAL_FAILURE(search(vue));
    vue.construitListe(-1, false);
    const KLDoublonItemPtr first = vue.paire(0);
    ASSERT_TRUE(first);

    const QUrl url = doc().fileURL();
    const struct {
        const char *what;
        QVariantMap info;
        bool locked;
        bool followed;
    } changes[] = {
        { "this document's", { { KLDOCUMENT_URL, url } }, false, true },
        { "without a document", {}, false, true },
        { "another document's", { { KLDOCUMENT_URL, QUrl::fromLocalFile(QStringLiteral("/autre")) } }, false,
            false },
        { "while the updates are locked", { { KLDOCUMENT_URL, url } }, true, false },
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        doc().setLockMaj(c.locked);
        EXPECT_EQ(vue.suitChangement(KLNotification { KLDatabaseHasChanged, nullptr, c.info }), c.followed);
        doc().setLockMaj(false);
    }

    // Columns 1 and 2 of the selected row only.
    const struct {
        int colonne, ligne, selection;
        qint64 indi;
    } clicks[] = {
        { 1, 0, 0, first->idIndi1() },
        { 2, 0, 0, first->idIndi2() },
        { 3, 0, 0, 0 },
        { 4, 0, 0, 0 },
        { 2, 1, 0, 0 },
        { 2, 0, -1, 0 },
        { 1, 7, 7, 0 },
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(testing::Message() << c.colonne << " " << c.ligne << " " << c.selection);
        EXPECT_EQ(vue.individuPourDoubleClic(c.colonne, c.ligne, c.selection), c.indi);
    }

    // A person's link, a union's (its husband), a union without husband,
    // another kind.
    const struct {
        KLNavigationItem item;
        qint64 indi;
    } links[] = {
        { KLNavigationItem(8, KLNavigationItem::kTypeIndividu), 8 },
        { KLNavigationItem(500, KLNavigationItem::kTypeUnion), 7 },
        { KLNavigationItem(501, KLNavigationItem::kTypeUnion), 0 },
        { KLNavigationItem(8, KLNavigationItem::kTypeEvenement), 0 },
        { KLNavigationItem(0, KLNavigationItem::kTypeIndividu), 0 },
    };
    for (const auto &l : links) {
        SCOPED_TRACE(l.item.encodeForUrl().toStdString());
        EXPECT_EQ(vue.individuPourLien(l.item.encodeForUrl()), l.indi);
    }
    EXPECT_EQ(vue.individuPourLien(QStringLiteral("https://example.org")), 0);
}

} // namespace
