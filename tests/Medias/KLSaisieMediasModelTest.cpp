// What the owner's media window decides without drawing, on family files
// made from the shipped scripts: its title for every kind of owner, which
// database notices reload it, the caption and the states of previous and
// next, the file facts of the current media, and the lists it builds when
// media go missing or the list shrinks.
#include "Medias/KLSaisieMediasModel.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLMedia.h"
#include "Database/Requetes/KLRequeteMedias.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLNotificationCenter.h"
#include "Outils/Plateforme/KLNotificationNames.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLMediaRecords.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace
{

// Drives the owner's media model without a window and reads back what it would show. A test makes
// a document, seeds an owner, attaches files to it and builds a model from the document, the owner
// and a start index. The constructor is followed by reloadMedia, which fills the items; caption,
// button states and file facts then follow from the current index. Changes made to the database
// past the model show after the next reload. The titles come from a static function that needs no
// list.
QString loc(const char *key)
{
    // Outer spaces are trimmed because the expected titles join their parts with exactly one
    // space.
    return KLStringCat::localizedStringForKey(QLatin1String(key)).trimmed();
}

using Kind = KLMediaOwner::Kind;

// SetUp makes the folder for the source files but no document, since one test needs a package name
// of its own. Each test must therefore call createFamilyDocument before it uses doc(), seed or
// attach.
class KLSaisieMediasModelTest : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        files = root.filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(files));
    }

    MyDocument &doc() { return familyDocument(); }
    QString file(const QString &name) const { return files + QLatin1Char('/') + name; }

    QString picture(const QString &name, int width = 40, int height = 30)
    {
        return klPicture(file(name), QSize(width, height));
    }
    // Writes exactly the given number of bytes, so the expected size is known to the byte. The
    // content is no real document; the type shown comes with the name's extension.
    QString bytes(const QString &name, int size)
    {
        const QString path = file(name);
        writeFile(path, QByteArray(size, 'x'));
        return path;
    }
    // Returns the code of the media, not of its link to the owner. Tests that need the link look
    // it up with lienMediaIdForMedia.
    qint64 attach(qint64 owner, const QString &path) { return klAttachMedia(doc(), owner, path); }

    void seedPerson()
    {
        seed(QStringLiteral("INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES (10, 'Jean', 109);"));
    }

    QString files;
};

// --- The title ----------------------------------------------------------------------------------

TEST_F(KLSaisieMediasModelTest, TheTitleNamesThePackageTheKindOfOwnerAndTheOwner)
{
    // A "%" of the package name stays as it is, whatever follows it.
    ASSERT_TRUE(createFamilyDocument(QStringLiteral("Fam %1 100%")));
    // The owners have distinct codes, so a title that looked in the wrong table would not land on
    // another owner seeded here. The lower-case "jean" and "tisserand" are expected with a capital
    // in the title.
    seed(QStringLiteral("INSERT INTO Noms (CodeID, Nom) VALUES (1, 'MARTIN');"
                        "INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES (10, 1, 'Jean', 109), "
                        "(11, 1, 'Anne', 102);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES (20, 10, 11, 1);"
                        "INSERT INTO Evenements (CodeID, CodeProprietaire, EventType) VALUES (30, 10, 1);"
                        "INSERT INTO Lieux (CodeID, Ville) VALUES (40, 'Lyon');"
                        "INSERT INTO Prenoms (CodeID, Prenom) VALUES (50, 'jean');"
                        "INSERT INTO Sources (CodeID, Titre) VALUES (60, 'Registre paroissial');"
                        "INSERT INTO Professions (CodeID, NomProfession) VALUES (70, 'tisserand');"));
    const QString package = QFileInfo(doc().packagePath()).fileName();
    // Makes sure the package name kept its percent signs; without them the title checks would not
    // exercise that case.
    ASSERT_TRUE(package.contains(QLatin1String("%1 100%")));
    // A single arg call does not look for markers in the text it inserts, so the "%1" of the
    // package name survives. A second arg on the result would replace it, which is why the
    // expected titles are joined and not formatted.
    const QString de = loc("KLLOC_MEDIAS_SAISIE_DE").arg(package);
    const QString du = loc("KLLOC_MEDIAS_SAISIE_DU").arg(package);
    ASSERT_TRUE(de.contains(package) && du.contains(package));
    // If the two prefixes read the same, a title with the wrong one would pass unnoticed.
    ASSERT_NE(de, du);

    const struct {
        Kind kind;
        qint64 codeID;
        // Refers to de or du above, which outlive the table.
        const QString &prefix;
        const char *kindKey; // null: the title says no kind
        const char *inOwner; // a text of the owner's description
    } cases[] = {
        { Kind::Individu, 10, de, nullptr, "Jean" },
        { Kind::Union, 20, de, "KLLOC_UNION_SAISIE", "Anne" },
        { Kind::Lieu, 40, du, "KLLOC_LIEU", "Lyon" },
        { Kind::Nom, 1, du, "KLLOC_NOM", "MARTIN" },
        { Kind::Prenom, 50, du, "KLLOC_PRENOM", "Jean" },
        { Kind::Source, 60, de, "KLLOC_SOURCE_SAISIE", "Registre paroissial" },
        { Kind::Profession, 70, de, "KLLOC_PROFESSION_SAISIE", "Tisserand" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inOwner);
        const KLSaisieMediasModel::Titles t = KLSaisieMediasModel::titles(doc(), { c.kind, c.codeID });
        // The expected window title is built from titreOwner itself, so this check is what ties
        // the title to the seeded owner.
        EXPECT_TRUE(t.titreOwner.contains(QLatin1String(c.inOwner))) << qPrintable(t.titreOwner);
        // Without a kind the list has two parts, so no double space appears. A place reads:
        // prefix, a space, the word for a place, a space, its description.
        const QString expected = c.kindKey ? QStringList { c.prefix, loc(c.kindKey), t.titreOwner }.join(u' ')
                                           : QStringList { c.prefix, t.titreOwner }.join(u' ');
        EXPECT_EQ(t.windowTitle, expected);
    }

    // An event: the prefix, the event label, the event, "of" and its owner.
    const KLEvenement event(30, &doc());
    const KLSaisieMediasModel::Titles t = KLSaisieMediasModel::titles(doc(), { Kind::Evenement, 30 });
    EXPECT_EQ(t.titreOwner, event.strTypeAndSurcharge());
    // The comparison above would also hold for two empty texts.
    EXPECT_FALSE(t.titreOwner.isEmpty());
    EXPECT_EQ(t.windowTitle,
        QStringList({ de, loc("KLLOC_EVENEMENT_SAISIE"), t.titreOwner,
                        loc("KLLOC_MEDIAS_SAISIE_EVENEMENT_DE"), event.strProprietaire() })
            .join(u' '));
    // The expected title takes strProprietaire from the event, so this check confirms that the
    // owner found is person 10.
    EXPECT_TRUE(t.windowTitle.endsWith(QLatin1String("Jean"))) << qPrintable(t.windowTitle);
}

// --- Reloading ----------------------------------------------------------------------------------

TEST_F(KLSaisieMediasModelTest, OnlyNoticesOfItsOwnDocumentOrOfNoDocumentReload)
{
    ASSERT_TRUE(createFamilyDocument());
    seedPerson();
    attach(10, picture(QStringLiteral("a.png")));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    ASSERT_EQ(model.items().size(), 1);
    // Attached after the load, so the list size tells whether a reload took place: 1 means the old
    // list, 2 a fresh one.
    attach(10, picture(QStringLiteral("b.png")));

    // The notice carries the URL of a different package. The package need not exist, because what
    // counts is that the URL is not this document's.
    const KLNotification foreign { KLDatabaseHasChanged, nullptr,
        { { KLDOCUMENT_URL, QUrl::fromLocalFile(root.filePath(QStringLiteral("Autre.kinloom"))) } } };
    EXPECT_FALSE(model.reloadMedia(&foreign));
    EXPECT_EQ(model.items().size(), 1) << "another document's change leaves the list";

    const KLNotification bare { KLDatabaseHasChanged, nullptr, {} };
    EXPECT_TRUE(model.reloadMedia(&bare));
    EXPECT_EQ(model.items().size(), 2) << "a notice without user information reloads";
    // The caption is the current index plus one over the list size, here 0 + 1 of 2.
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("1/2"));

    attach(10, picture(QStringLiteral("c.png")));
    // A notice that has user information but not the document's URL names no document, so it
    // counts like a bare one.
    const KLNotification other { KLDatabaseHasChanged, nullptr, { { QStringLiteral("Autre"), 1 } } };
    EXPECT_TRUE(model.reloadMedia(&other)) << "user information without the URL";
    const KLNotification own { KLDatabaseHasChanged, nullptr, { { KLDOCUMENT_URL, doc().fileURL() } } };
    EXPECT_TRUE(model.reloadMedia(&own));
    EXPECT_EQ(model.items().size(), 3);

    // After invalidate the list and the current media are gone, and a notice that reloaded before
    // is now refused.
    model.invalidate();
    EXPECT_FALSE(model.reloadMedia(&bare)) << "nothing after invalidate";
    EXPECT_TRUE(model.items().isEmpty());
    EXPECT_EQ(model.currentMedia(), nullptr);
}

TEST_F(KLSaisieMediasModelTest, OneMediaReadsOneOfOneWithPreviousAndNextOff)
{
    ASSERT_TRUE(createFamilyDocument());
    seedPerson();
    const qint64 only = attach(10, picture(QStringLiteral("seul.png"), 64, 48));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("1/1"));
    EXPECT_TRUE(model.bHasMedia());
    // bHasMedia needs one media, bHasMedias more than one.
    EXPECT_FALSE(model.bHasMedias());
    EXPECT_FALSE(model.bEnablePrevious());
    EXPECT_FALSE(model.bEnableNext());
    ASSERT_NE(model.currentMedia(), nullptr);
    EXPECT_EQ(model.currentMedia()->codeID(), only);
    ASSERT_EQ(model.items().size(), 1);
    // An item carries the code of the link between this media and this owner, besides the code of
    // the media.
    EXPECT_EQ(model.items().first().codeIDLienMedia(), KLRequeteMedias(&doc()).lienMediaIdForMedia(only, 10));
    EXPECT_EQ(model.items().first().path(), model.currentMedia()->filePathInPackage());
    // The package keeps the flat picture's own PNG bytes, smaller than a JPEG.
    EXPECT_EQ(model.bFileType(), QStringLiteral("png"));
    EXPECT_EQ(model.bImageSize(), QStringLiteral("64 x 48"));
    // The link of the current media tells whether it is the main image.
    EXPECT_FALSE(model.bPrincipal());
    EXPECT_TRUE(model.bEnablePrincipal());
    // The link is changed past the model, so a reload comes before its principal state is read
    // again.
    ASSERT_TRUE(klShown(KLRequeteMedias(&doc()).changeImagePrincipale(only, 10, false)));
    ASSERT_TRUE(model.reloadMedia());
    EXPECT_TRUE(model.bPrincipal());
    // The command is offered for a media that is not yet the main image, so it goes off once the
    // link is marked.
    EXPECT_FALSE(model.bEnablePrincipal());
    // With one media, the next index is 1, which lies past the end and becomes 0.
    model.clickNext();
    EXPECT_EQ(model.currentMediaIndex(), 0) << "past the end falls back to the first";
}

TEST_F(KLSaisieMediasModelTest, PreviousAndNextWalkTheListAndStopAtItsEnds)
{
    ASSERT_TRUE(createFamilyDocument());
    seedPerson();
    for (const char *name : { "a.png", "b.png", "c.png" })
        attach(10, picture(QLatin1String(name)));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    ASSERT_TRUE(model.reloadMedia());
    EXPECT_TRUE(model.bHasMedias());
    // The rows run in order on the same model, each from the position the previous one left: 1/3,
    // 2/3, 3/3, 2/3, 1/3. Moving or removing a row changes what the later ones must expect.
    const struct {
        void (KLSaisieMediasModel::*step)();
        const char *caption;
        bool previous;
        bool next;
    } steps[] = {
        { &KLSaisieMediasModel::clickNext, "2/3", true, true },
        { &KLSaisieMediasModel::clickNext, "3/3", true, false },
        { &KLSaisieMediasModel::clickPrevious, "2/3", true, true },
        { &KLSaisieMediasModel::clickPrevious, "1/3", false, true },
    };
    for (const auto &s : steps) {
        (model.*s.step)();
        SCOPED_TRACE(s.caption);
        EXPECT_EQ(model.strXxxOnXxx(), QLatin1String(s.caption));
        EXPECT_EQ(model.bEnablePrevious(), s.previous);
        EXPECT_EQ(model.bEnableNext(), s.next);
        ASSERT_NE(model.currentMedia(), nullptr);
        // The index and the loaded media must move together; a step that changed just the index
        // would still give the right caption.
        EXPECT_EQ(model.currentMedia()->codeID(), model.items().at(model.currentMediaIndex()).codeIDMedia());
    }
}

// --- File facts -------------------------------------------------------------------------------

TEST_F(KLSaisieMediasModelTest, TheFactsGiveKilobytesRoundedDownAndDashesForAMissingFile)
{
    ASSERT_TRUE(createFamilyDocument());
    seedPerson();
    // 1500 bytes are one whole kilobyte of 1024, and 1023 bytes are none, so the texts start with
    // "1" and "0". Dividing by 1000 would give 1 for both.
    attach(10, bytes(QStringLiteral("acte.pdf"), 1500));
    attach(10, bytes(QStringLiteral("petit.pdf"), 1023));
    // This file is never written, yet attaching still gives the owner a media and a link.
    const qint64 lost = attach(10, file(QStringLiteral("jamais-la.jpg")));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    model.setTypeTriMedia(KLSaisieMediasModel::TriParNom);
    ASSERT_TRUE(model.reloadMedia());
    ASSERT_EQ(model.items().size(), 3);
    const QString kb = loc("KLLOC_ABREVIATION_KILO_OCTET");
    ASSERT_FALSE(kb.isEmpty());

    QMap<QString, QStringList> facts;
    for (qint64 i = 0; i < 3; ++i) {
        // The three facts describe the current media, so each one is selected before they are
        // read. Keying them by file name makes the checks independent of the list order.
        model.selectMediaAtIndex(i);
        ASSERT_NE(model.currentMedia(), nullptr);
        facts[model.currentMedia()->fileName()]
            = { model.bFileType(), model.bFileSize(), model.bImageSize() };
    }
    EXPECT_EQ(facts.value(QStringLiteral("acte.pdf")),
        QStringList({ QStringLiteral("pdf"), QStringLiteral("1 ") + kb, QStringLiteral("-") }));
    EXPECT_EQ(facts.value(QStringLiteral("petit.pdf")),
        QStringList({ QStringLiteral("pdf"), QStringLiteral("0 ") + kb, QStringLiteral("-") }));
    const KLMedia missing(lost, &doc());
    // mid(1) skips the type and compares the size in bytes and the size in pixels.
    EXPECT_EQ(
        facts.value(missing.fileName()).mid(1), QStringList({ QStringLiteral("-"), QStringLiteral("-") }))
        << "a file that is not there";
    EXPECT_FALSE(model.bPrincipal()) << "a missing picture that is not the main image";
}

// --- Lists that change --------------------------------------------------------------------------

TEST_F(KLSaisieMediasModelTest, AnIndexPastTheEndFallsBackToTheFirstMedia)
{
    ASSERT_TRUE(createFamilyDocument());
    seedPerson();
    const qint64 first = attach(10, picture(QStringLiteral("a.png")));
    const qint64 second = attach(10, picture(QStringLiteral("b.png")));
    // The start index 7 is kept until a list is loaded; with two media it lies past the end and
    // becomes 0.
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 7);
    ASSERT_TRUE(model.reloadMedia());
    EXPECT_EQ(model.currentMediaIndex(), 0);
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("1/2"));

    // On the second media, which is then detached: the list shrinks under it.
    model.selectMediaAtIndex(1);
    ASSERT_EQ(model.currentMedia()->codeID(), model.items().at(1).codeIDMedia());
    // The code is read from the list, so the test does not assume which of the two pictures comes
    // second.
    const qint64 shown = model.items().at(1).codeIDMedia();
    KLRequeteMedias requete(&doc());
    // The link is deleted past the model, whose list still holds two items until the reload. Index
    // 1 is then past the end of a one-item list and falls back to 0.
    ASSERT_TRUE(requete.deleteLienMediaSansNouveauPrincipal(requete.lienMediaIdForMedia(shown, 10)));
    ASSERT_TRUE(model.reloadMedia());
    ASSERT_EQ(model.items().size(), 1);
    EXPECT_EQ(model.currentMediaIndex(), 0);
    EXPECT_EQ(model.currentMedia()->codeID(), shown == first ? second : first);
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("1/1"));

    // The last one goes too: nothing is current and the facts are dashes.
    requete.deleteLiensMediaForProprietaireID(10);
    ASSERT_TRUE(model.reloadMedia());
    EXPECT_FALSE(model.bHasMedia());
    EXPECT_EQ(model.currentMedia(), nullptr);
    // The index stays 0 when the list is empty, so the caption formula gives 0 + 1 over 0.
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("1/0"));
    EXPECT_EQ(model.bFileSize(), QStringLiteral("-"));
    EXPECT_EQ(model.bImageSize(), QStringLiteral("-"));
    EXPECT_EQ(model.bFileType(), QStringLiteral("png")) << "the type of the last media shown stays";
    EXPECT_FALSE(model.bEnablePrevious() || model.bEnableNext() || model.bEnablePrincipal());
}

TEST_F(KLSaisieMediasModelTest, AMediaWhoseRecordNoLongerLoadsIsLeftOut)
{
    ASSERT_TRUE(createFamilyDocument());
    seedPerson();
    attach(10, picture(QStringLiteral("a.png")));
    // The middle one of three is chosen, so its removal must close a gap in the list.
    const qint64 gone = attach(10, picture(QStringLiteral("b.png")));
    attach(10, picture(QStringLiteral("c.png")));
    // Its row goes, its link stays behind.
    seed(QStringLiteral("DELETE FROM Medias WHERE CodeID = %1;").arg(gone));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    // A link without a media record does not make the reload fail; the item is skipped.
    ASSERT_TRUE(model.reloadMedia());
    ASSERT_EQ(model.items().size(), 2);
    for (const KLImageObjectItem &item : model.items())
        EXPECT_NE(item.codeIDMedia(), gone);
    // The total counts the items listed, not the three links still stored.
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("1/2"));
}

TEST_F(KLSaisieMediasModelTest, AnotherOwnerKeepsTheSortOrderAndGetsItsOwnTitle)
{
    ASSERT_TRUE(createFamilyDocument());
    seed(QStringLiteral(
        "INSERT INTO Individus (CodeID, Prenoms, Sexe) VALUES (10, 'Jean', 109), (11, 'Anne', 102);"));
    attach(10, picture(QStringLiteral("x.png")));
    // Attached in the order z, m, a: by name they read a, m, z.
    for (const char *name : { "z.pdf", "m.pdf", "a.pdf" })
        attach(11, bytes(QLatin1String(name), 10));
    KLSaisieMediasModel model(&doc(), { Kind::Individu, 10 }, 0);
    model.setTypeTriMedia(KLSaisieMediasModel::TriParNom);
    ASSERT_TRUE(model.reloadMedia());
    // changeOwner loads the new owner's list itself, as no reload follows. Its second argument is
    // the index to show: 2 in a list of three reads "3/3".
    model.changeOwner({ Kind::Individu, 11 }, 2);
    EXPECT_EQ(model.typeTriMedia(), KLSaisieMediasModel::TriParNom);
    QStringList names;
    for (const KLImageObjectItem &item : model.items())
        names << item.title();
    EXPECT_EQ(
        names, QStringList({ QStringLiteral("a.pdf"), QStringLiteral("m.pdf"), QStringLiteral("z.pdf") }));
    EXPECT_EQ(model.strXxxOnXxx(), QStringLiteral("3/3"));
    EXPECT_TRUE(model.titreOwner().contains(QLatin1String("Anne")));
    EXPECT_TRUE(model.currentTitles().windowTitle.endsWith(model.titreOwner()));
}

} // namespace
