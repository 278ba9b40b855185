// Writes the seed corpus of the fuzzing targets: small valid inputs made by
// the program itself (its writers, its shipped models, its export's files),
// one file each under <folder>/<target>/. Run by hand when a reader's format
// changes:
//   KINLOOM_FUZZ_SEEDS=$PWD/fuzz/corpus build/asan/fuzz/kinloom_fuzz_seeds
// Without the variable every test is skipped.

#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Moteur SQL/KLDatabase.h"
#include "Database/Requetes/Requester/KLPedigreeFixture.h"
#include "Imports-Exports/Exports/GEDCOM/KLExportGedcomFamily.h"
#include "Imports-Exports/Exports/Kinloom/KLExportKinloom.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLKeyedArchive.h"
#include "Outils/Categories/KLPropertyList.h"
#include "Outils/Plateforme/KLRtfWriter.h"
#include "Synchronisation/KLSynchroMessages.h"
#include "support/KLArbreFirstTheme.h"
#include "support/KLArbreTestPersons.h"
#include "support/KLRecordingArbreHost.h"
#include "support/KLXversKLTesselWriter.h"

#include "KLFuzzSeedWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include <sqlite3.h>

namespace
{

// Reads from the Qt resources linked into the program, so the path is relative to :/data/ and not
// to the working directory. EXPECT cannot end the test from here: a missing resource marks it
// failed and the caller goes on with empty bytes.
QByteArray resource(const QString &path)
{
    QFile file(QStringLiteral(":/data/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The binary form of a keyed archive in its XML form.
QByteArray binaryForm(const QByteArray &xml, const QStringList &classes)
{
    // Parses the XML and writes the parsed archive again, so the binary seed holds the same
    // content as the XML one beside it. The limits come to 67108864 for 64 << 20 and 16777216 for
    // 1 << 24.
    const KLResult<KLKeyedArchive> archive = KLKeyedArchive::fromXml(
        xml, classes, KLKeyedArchive::Limits { 64 << 20, 1 << 24, 1 << 24, 1 << 24 });
    EXPECT_TRUE(archive.ok()) << archive.error().detail.toStdString();
    const KLResult<QByteArray> binary
        = archive.value().toData(KLKeyedArchive::Sharing::EqualValues, KLKeyedArchive::Format::Binary);
    EXPECT_TRUE(binary.ok());
    return binary.value();
}

// The selector goes in as a raw byte, not as a digit: withSelector(1, "ab") gives the three bytes
// 01 61 62. Callers must pass the number itself, 1 and not '1'.
QByteArray withSelector(char selector, const QByteArray &bytes)
{
    return QByteArray(1, selector) + bytes;
}

// Draws one small translucent picture and encodes it in the given Qt format. All the picture seeds
// show the same 24 x 16 image, so they differ by their encoding alone.
QByteArray pictureData(const char *format)
{
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(QColor(40, 90, 160, 200));
    {
        // The inner block ends the painter before the image is saved: an image should not be read
        // while a painter is still active on it. The line runs from corner to corner, (0, 0) to
        // (23, 15).
        QPainter painter(&image);
        painter.setPen(Qt::yellow);
        painter.drawLine(0, 0, 23, 15);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Some formats come from Qt plugins, TIFF among them. Where the plugin is not installed save()
    // returns false, the test is marked failed and the caller still gets whatever data holds.
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return data;
}

TEST(KLFuzzSeeds, PropertyLists)
{
    KL_FUZZ_SEEDS_ASKED();
    // The first half builds a bare property list node by node and the second a keyed archive
    // through the encoder. Each is written once as XML and once as binary, which gives the target
    // four files.
    KLPropertyListNode root;
    root.type = KLPropertyListNode::Type::Dictionary;
    KLPropertyListNode list;
    list.type = KLPropertyListNode::Type::Array;
    list.items.push_back(KLPropertyListNode::string(QStringLiteral("Élise")));
    list.items.push_back(KLPropertyListNode::integerNode(-42));
    KLPropertyListNode real;
    real.type = KLPropertyListNode::Type::Real;
    real.real = 12.5;
    list.items.push_back(real);
    KLPropertyListNode yes;
    yes.type = KLPropertyListNode::Type::Bool;
    yes.boolean = true;
    list.items.push_back(yes);
    KLPropertyListNode data;
    data.type = KLPropertyListNode::Type::Data;
    // The length is given because the first byte is zero: built from the literal alone, the array
    // would stop there and be empty.
    data.data = QByteArray("\x00\x01\xfe\xff", 4);
    list.items.push_back(data);
    root.entries.emplace_back(QStringLiteral("liste"), list);
    // A UID is a type of the binary property list format with no XML element of its own, so the
    // two files cannot hold this entry in the same way.
    root.entries.emplace_back(QStringLiteral("ref"), KLPropertyListNode::uid(1));
    klWriteFuzzSeed("plist", QStringLiteral("values.xml.plist"), KLPropertyList::write(root));
    klWriteFuzzSeed("plist", QStringLiteral("values.bin.plist"),
        KLPropertyList::write(root, KLPropertyList::Format::Binary));

    KLKeyedArchive info;
    info.setClassName(QStringLiteral("KLArbreInfo"));
    info.encodeString(QStringLiteral("Nom"), QStringLiteral("Arbre de Léa"));
    info.encodeInt(QStringLiteral("Type"), 6);
    info.encodeDouble(QStringLiteral("Espace"), 12.5);
    info.encodeBool(QStringLiteral("Prive"), true);
    info.encodeColor(QStringLiteral("Couleur"), QColor(10, 20, 30, 40));
    info.encodeFont(QStringLiteral("Police"), QFont(QStringLiteral("DejaVu Sans"), 11));
    info.encodeStringList(QStringLiteral("Mots"), { QStringLiteral("un"), QStringLiteral("deux") });
    KLKeyedArchive top;
    // The same info is encoded three times, once as the root and twice in the array. This gives
    // Sharing::EqualValues below equal objects to work on.
    top.encodeObject(QStringLiteral("root"), info);
    top.encodeObjectArray(QStringLiteral("copies"), { info, info });
    for (KLKeyedArchive::Format format : { KLKeyedArchive::Format::Xml, KLKeyedArchive::Format::Binary }) {
        const KLResult<QByteArray> bytes = top.toData(KLKeyedArchive::Sharing::EqualValues, format);
        ASSERT_TRUE(bytes.ok());
        klWriteFuzzSeed("plist",
            format == KLKeyedArchive::Format::Xml ? QStringLiteral("archive.xml.plist")
                                                  : QStringLiteral("archive.bin.plist"),
            bytes.value());
    }
}

// Trees of four kinds over a small pedigree.
class KLFuzzTreeSeeds : public KLPedigreeFixture
{
protected:
    // GoogleTest does not run the test body after a skip in SetUp, but it does call TearDown. Both
    // methods therefore make the same check, and the base fixture is torn down only when it was
    // set up.
    void SetUp() override
    {
        if (klFuzzSeedsFolder().isEmpty())
            GTEST_SKIP() << "KINLOOM_FUZZ_SEEDS names no folder";
        KLPedigreeFixture::SetUp();
        familyDocument().setCentrePersonNavigation(&centre);
        // The numbers after the sex are the parents. 100 and 101 have 110, 110 and 120 have 130,
        // 130 and 131 have 140: four generations in one line. The unions below pair the same
        // couples, so a changed parent needs its union changed too.
        addPersons({ { 100, 'm' }, { 101, 'f' }, { 110, 'm', 100, 101 }, { 120, 'f' }, { 130, 'm', 110, 120 },
            { 131, 'f' }, { 140, 'm', 130, 131 } });
        addUnion(170, 100, 101);
        addUnion(172, 110, 120);
        addUnion(174, 130, 131);
        setBirth(140, 900, QStringLiteral("12 MAR 1950"));
    }
    // The document was given a pointer to centre, a member of this class, which is destroyed
    // before the members of the base class. The pointer is taken back while the document still
    // stands, then the base cleans up.
    void TearDown() override
    {
        if (klFuzzSeedsFolder().isEmpty())
            return;
        familyDocument().setCentrePersonNavigation(nullptr);
        KLPedigreeFixture::TearDown();
    }

    // Sets the centre person, describes the chart, has KLArbre build it from the document, moves
    // some boxes, lays the chart out again and returns its file bytes. Each call makes its own
    // chart, but they share the document and centre, so the id must be set before the chart is
    // loaded.
    QByteArray treeFile(int type, qint64 person, qint64 ascendance, qint64 descendance)
    {
        centre.id = person;
        KLArbreInfo infos;
        infos.setTypeArbre(type);
        infos.setMainDocument(&familyDocument());
        infos.loadTheme(klFirstTheme(type));
        infos.setEtendue({ ascendance, descendance });
        infos.setShowPrivate(true);
        infos.setPrintInfos(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        // Declared before the chart, which is given its address: locals are destroyed in reverse
        // order, so the host outlives the chart.
        KLRecordingArbreHost host;
        std::unique_ptr<KLArbre> arbre = KLArbre::arbreForType(nullptr, &host, infos);
        EXPECT_TRUE(arbre);
        // ASSERT needs a function that returns void, so this one expects and then returns by hand.
        // Without the return the next line would go through a null pointer.
        if (!arbre)
            return {};
        EXPECT_TRUE(arbre->loadArbreFromDocument().ok());
        // Every other box moved a little and the last one turned, as a user
        // arranges a chart.
        const auto &cases = arbre->arrCasesIndi();
        // The boxes at 1, 3, 5 and so on move by 3.5, 10.5, 17.5 across and by -2.25 down, so no
        // two get the same offset. Box 0 stays, and a chart of one box moves none.
        for (qsizetype i = 1; i < cases.size(); i += 2)
            cases[i]->setDeplacementRelatif(QSizeF(3.5 * double(i), -2.25));
        // back() must not be called on an empty list. With four boxes the last, at 3, is both
        // moved and turned; with three, the last is turned only.
        if (!cases.isEmpty())
            cases.back()->changeRotationAngle(15);
        // The moves and the rotation are made first, then the chart is rebuilt, and only then are
        // its bytes taken. dataArbre() returns its bytes in a result held here, so they are still
        // there after invalidate().
        arbre->construireArbreApresChangement({});
        arbre->setIsLoaded(true);
        const KLResult<QByteArray> data = arbre->dataArbre();
        arbre->invalidate();
        EXPECT_TRUE(data.ok());
        return data.value();
    }

    KLFixedCentrePerson centre;
};

TEST_F(KLFuzzTreeSeeds, TreeFiles)
{
    struct Kind {
        int type;
        qint64 person;
        qint64 ascendance;
        qint64 descendance;
    };
    // The extents fit the pedigree of SetUp. From 140, three generations up end at 100; from 100,
    // three down end at 140; from 130, two up and one down reach both ends. A shorter pedigree
    // would leave these charts with generations to spare.
    for (const Kind &k :
        { Kind { 0, 140, 3, 0 }, Kind { 6, 130, 2, 1 }, Kind { 17, 100, 0, 3 }, Kind { 15, 140, 3, 0 } })
        klWriteFuzzSeed("arbre", QStringLiteral("type-%1.kinloomtree").arg(k.type),
            treeFile(k.type, k.person, k.ascendance, k.descendance));
}

TEST(KLFuzzSeeds, ThemesModelsAndPresets)
{
    KL_FUZZ_SEEDS_ASKED();
    const QString themes = QStringLiteral("Arbres/Modeles/plist/Themes/");
    for (const char *theme : { "Ascendance/Complet/KLLOC_ARBRE_THEME_CLASSIQUE",
             "Descendance/Groupe/KLLOC_ARBRE_THEME_MODERNE" }) {
        const QByteArray xml = resource(themes + QLatin1String(theme) + QStringLiteral(".plist"));
        // Only the last part of the path is kept, so the theme folder is flat. Two themes of the
        // same name from different folders would get the same file name, and the second would
        // overwrite the first.
        const QString name = QFileInfo(QLatin1String(theme)).fileName();
        klWriteFuzzSeed("theme", name + QStringLiteral(".xml.plist"), xml);
        klWriteFuzzSeed(
            "theme", name + QStringLiteral(".bin.plist"), binaryForm(xml, KLArbreTheme::classesArchivees()));
    }

    // Reader 0: box contents; 1: links; 2: preview pictures.
    const QByteArray contenu = resource(
        QStringLiteral("Arbres/Modeles/plist/Contenus/Ascendance/Complet/KLLOC_ARBRE_CONTENU_NOMS.plist"));
    klWriteFuzzSeed("modele", QStringLiteral("contenu.xml"), withSelector(0, contenu));
    klWriteFuzzSeed("modele", QStringLiteral("contenu.bin"),
        withSelector(0, binaryForm(contenu, KLArbreCaseContenu::classesArchivees())));
    // This model is made in code instead of being read from the resources. The encoded link is put
    // under the key "root" of an outer archive, and the two seeds are the XML and binary forms of
    // that one archive.
    KLArbreTraitView link;
    link.setTypeTrait(2);
    link.setStyleTrait(1);
    link.setEpaisseur(1.5);
    link.setCouleur(QColor(160, 20, 40));
    KLKeyedArchive object;
    link.encodeWithCoder(object);
    KLKeyedArchive root;
    root.encodeObject(QStringLiteral("root"), object);
    klWriteFuzzSeed("modele", QStringLiteral("trait.xml"), withSelector(1, root.toXml().value()));
    klWriteFuzzSeed("modele", QStringLiteral("trait.bin"),
        withSelector(1, root.toData(KLKeyedArchive::Sharing::None, KLKeyedArchive::Format::Binary).value()));
    klWriteFuzzSeed("modele", QStringLiteral("preview.png"), withSelector(2, pictureData("PNG")));

    // Card and book models: the first byte is the index of the kind.
    const char *fiches[] = { "Indi/detail", "Indi/synthese", "Indi/redaction", "Indi/livreAsc",
        "Indi/livreDesc", "Couple/detail", "Couple/synthese" };
    // Both the path and the first byte come from the index: 3 takes "Indi/livreAsc" and writes
    // byte 03 before its model. The order of the table above is thus part of the seed format, and
    // a new entry in its middle would shift the ones after it.
    for (char index : { 0, 3, 4, 5 }) {
        const QByteArray xml = resource(QStringLiteral("Documents/Fiches/")
            + QLatin1String(fiches[int(index)]) + QStringLiteral("/KLLOC_DOC_MODELE_CLASSIQUE.plist"));
        // The slash must go: the writer creates the target's folder only, and a name such as
        // "Indi/detail" would point into a folder that does not exist. It becomes "Indi-detail".
        const QString name
            = QString::fromLatin1(fiches[int(index)]).replace(QLatin1Char('/'), QLatin1Char('-'));
        klWriteFuzzSeed("fiche", name + QStringLiteral(".plist"), withSelector(index, xml));
    }
    // 6 is the index of "Couple/synthese", which the loop above leaves out; that kind is seeded in
    // binary form alone.
    klWriteFuzzSeed("fiche", QStringLiteral("Couple-synthese.bin.plist"),
        withSelector(6,
            binaryForm(
                resource(QStringLiteral("Documents/Fiches/Couple/synthese/KLLOC_DOC_MODELE_CLASSIQUE.plist")),
                {})));

    // No selector here: a preset seed is the resource as it stands, named after the last part of
    // its path, such as "Alphabetique.kdx". Unions is written again below in binary form, under
    // another name so that both stay.
    for (const char *preset :
        { "Liste d'individus/Alphabetique", "Liste d'unions/Unions", "Liste d'evenements/EvenementsParDates",
            "Liste eclair/EclairNoms", "Liste de descendance/Descendance" }) {
        const QByteArray xml
            = resource(QStringLiteral("Documents/") + QLatin1String(preset) + QStringLiteral(".kdx"));
        klWriteFuzzSeed("preset", QFileInfo(QLatin1String(preset)).fileName() + QStringLiteral(".kdx"), xml);
    }
    klWriteFuzzSeed("preset", QStringLiteral("Unions.bin.kdx"),
        binaryForm(resource(QStringLiteral("Documents/Liste d'unions/Unions.kdx")), {}));
}

TEST(KLFuzzSeeds, VectorFramesTextsAndPictures)
{
    KL_FUZZ_SEEDS_ASKED();
    for (const char *part :
        { "Vert/HautGauche", "Vert/Haut", "Ficelle/BasDroite", "Bleu/Fond", "Gabarit/Haut" })
        klWriteFuzzSeed("svg",
            QString::fromLatin1(part).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".svg"),
            resource(QStringLiteral("Vectoriel/Cadres/") + QLatin1String(part) + QStringLiteral(".svg")));
    // The parameters of a frame go to the same target as the drawings, without a selector to tell
    // them apart.
    klWriteFuzzSeed(
        "svg", QStringLiteral("Params.xml"), resource(QStringLiteral("Vectoriel/Cadres/Vert/Params.xml")));

    QTextDocument document;
    // Besides the character styles, the text has accents, guillemets and a long dash. RTF is
    // written in plain ASCII, so these have to go through its escapes. The second paragraph gives
    // a paragraph break, which plain.rtf below gets from a line feed.
    document.setHtml(QStringLiteral("<p>Né le <b>12 mars 1850</b> à <i>Saint-Étienne</i>, "
                                    "<span style='color:#a02030'>acte n° 3</span>.</p><p>Témoins : "
                                    "<u>Jean</u> et <s>Marie</s> — « vus »</p>"));
    klWriteFuzzSeed("rtf", QStringLiteral("note.rtf"), KLRtfWriter::write(document));
    klWriteFuzzSeed("rtf", QStringLiteral("plain.rtf"),
        KLRtfWriter::write(KLAttributedString(QStringLiteral("Une ligne\nDeux lignes"))));

    // The selectors are the indexes of the extensions in image.cpp and mediameta.cpp.
    klWriteFuzzSeed("image", QStringLiteral("photo.jpg"), withSelector(0, pictureData("JPEG")));
    klWriteFuzzSeed("image", QStringLiteral("photo.png"), withSelector(1, pictureData("PNG")));
    klWriteFuzzSeed("image", QStringLiteral("photo.tif"), withSelector(2, pictureData("TIFF")));
    klWriteFuzzSeed("image", QStringLiteral("photo.bmp"), withSelector(4, pictureData("BMP")));
    // The two targets number their extensions differently: PNG is 1 for image but 4 here, where
    // image has BMP. A selector cannot be copied from one block to the other.
    klWriteFuzzSeed("mediameta", QStringLiteral("media.jpg"), withSelector(0, pictureData("JPEG")));
    klWriteFuzzSeed("mediameta", QStringLiteral("media.tif"), withSelector(2, pictureData("TIFF")));
    klWriteFuzzSeed("mediameta", QStringLiteral("media.png"), withSelector(4, pictureData("PNG")));
}

TEST(KLFuzzSeeds, TypedDates)
{
    KL_FUZZ_SEEDS_ASKED();
    // Bit 0 of the first byte: French; bit 1: the other day/month order.
    const char *const english[] = { "12 Mar 1850", "March 12, 1850", "3/12/1850", "abt 1850", "before 1900",
        "after 12 May 1901", "between 1850 and 1860", "from 1 Mar to Oct 1901", "1731/32", "50 B.C.", "/1850",
        "1850//1860", "12 Mar 1850 (acte)", "12 Mar 1850\t14h30", "@#DJULIAN@ 3 FEB 1582",
        "@#DFRENCH R@ 1 VEND 3", "@#DHEBREW@ 15 NSN 5780", "INT 1850 (said)", "12 MAR 1850\t25:00" };
    // Some entries are dates that cannot exist, and are wanted as such: 1900 was not a leap year,
    // so it had no 29 February, and the English list ends with the hour 25:00.
    const char *const french[] = { "12 mars 1850", "12/3/1850", "vers 1850", "avant 1900",
        "après le 12 mai 1901", "entre 1850 et 1860", "de 1 mars à oct 1901", "1er vendémiaire an III",
        "15 août 1944\t9", "le 3 févr. 1780", "ca 1700", "12 mars 1850 (acte n° 3)", "29 févr 1900" };
    // Seeds are numbered by their place in the list, from 01. A date put in the middle renames
    // those after it, and a date taken out leaves the last file of an earlier run in the folder,
    // since the writer only overwrites.
    int n = 0;
    for (const char *date : english) {
        klWriteFuzzSeed("date", QStringLiteral("en-%1").arg(++n, 2, 10, QLatin1Char('0')), withSelector(0, date));
        // Every third date is written a second time with bit 1 set, so the selector goes from 0 to
        // 2. The third one here is "3/12/1850", which is 12 March in one order and 3 December in
        // the other.
        if (n % 3 == 0)
            klWriteFuzzSeed("date", QStringLiteral("en-%1-other-order").arg(n, 2, 10, QLatin1Char('0')),
                withSelector(2, date));
    }
    // The count starts again for the French list. Bit 0 is set in all of these, so the selectors
    // are 1 and, with the other order, 3.
    n = 0;
    for (const char *date : french) {
        klWriteFuzzSeed("date", QStringLiteral("fr-%1").arg(++n, 2, 10, QLatin1Char('0')), withSelector(1, date));
        if (n % 3 == 0)
            klWriteFuzzSeed("date", QStringLiteral("fr-%1-other-order").arg(n, 2, 10, QLatin1Char('0')),
                withSelector(3, date));
    }
}

TEST(KLFuzzSeeds, SynchroMessages)
{
    KL_FUZZ_SEEDS_ASKED();
    using namespace KLSynchroMessages;
    // The sizes agree with each other: 4096 and 120 make the total of 4216, which avancement
    // repeats below along with the count of two files. Change one and the others must follow.
    const QString block = QStringLiteral(
        "<dicoDataFile value='Famille.kinloom' timeIntervalModif='1700000000.000000' size='4096'/>"
        "<media value='#1' timeIntervalModif='1700000000.000000' name='Photo d&#130;été.jpg' size='120'/>"
        "<sizeFileTotale value='4216'/>");
    Avancement avancement;
    avancement.nombreFichierTotal = 2;
    avancement.tailleFichierEnCours = 120;
    avancement.tailleTotaleFichierSynchro = 4216;
    // Each message is made by the function that the program has for it, so the seeds follow the
    // message format when it changes. Several paths hold characters that XML must escape: the
    // apostrophe of "L'arbre.kmw", and the angle brackets and ampersand of "<a> & b.kmw".
    const QString messages[] = {
        xmlForDemandeEnvoieSynchroForFichier(QStringLiteral("/home/u/Famille.kmw"), QStringLiteral("GUID")),
        xmlForReponseDemandeSynchro(QStringLiteral("/var/mobile/L'arbre.kmw"), 3, true, QString(), block),
        xmlForDemandeReceptionSynchroForFichier(QStringLiteral("/home/u/Famille.kmw"), QString(), block),
        xmlForDemandeEnvoieFichier(
            7, QStringLiteral("/var/mobile/Famille.kmw"), avancement, QStringLiteral("#1/a.jpg")),
        xmlForFinSynchro(3, QStringLiteral("2024-03-05 14:07:00 +0100"), QStringLiteral("/home/u/a.kmw"),
            QStringLiteral("/var/mobile/a.kmw"), 1700000000),
        xmlForDemandeInformationForFile(QStringLiteral("/home/u/<a> & b.kmw")),
        xmlForSendInformationForFile(
            { { QStringLiteral("dateModif"), QStringLiteral("1|VTL_SEP|1|VTL_SEP|2024|VTL_SEP|9|VTL_SEP|0") },
                { QStringLiteral("nombreIndividus"), 2 },
                { QStringLiteral("lstIndividus"), QStringLiteral("A|VTL_SEP|B") },
                { QStringLiteral("timeIntervalModif"), 1.5 } }),
        xmlForBadVersion(1.1, 9),
    };
    // The names run from message-01 to message-08 in the order of the array.
    int n = 0;
    for (const QString &message : messages)
        klWriteFuzzSeed(
            "synchro", QStringLiteral("message-%1").arg(++n, 2, 10, QLatin1Char('0')), message.toUtf8());
}

TEST(KLFuzzSeeds, GedcomFiles)
{
    KL_FUZZ_SEEDS_ASKED();
    // Files written by the export (the golden files of its tests).
    for (const char *name : { "full", "descendants-of-anne", "republican", "formatted-notes" }) {
        // The macro is a string literal joined to the next one at compile time. Unlike the
        // resources, these files are read from disk, so the test data folder must still be where
        // it was at the build.
        QFile file(QStringLiteral(KINLOOM_TEST_DATA_DIR "/Imports-Exports/Exports/GEDCOM/golden/")
            + QLatin1String(name) + QStringLiteral(".ged"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        klWriteFuzzSeed("gedcom", QLatin1String(name) + QStringLiteral(".ged"), file.readAll());
    }
    // A small file with the links in both directions: FAMS and FAMC of the persons answer HUSB,
    // WIFE and CHIL of the family, and the source cited by I3 has its record. The two spaces after
    // CONC matter: the first ends the tag, the second belongs to the text and separates "note"
    // from "qui".
    klWriteFuzzSeed("gedcom", QStringLiteral("short.ged"),
        "0 HEAD\n1 SOUR Fuzz\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME Jean /Durand/\n1 SEX M\n1 BIRT\n2 DATE ABT 12 MAR 1850\n2 PLAC Lyon, Rhône, "
        "France\n"
        "1 FAMS @F1@\n1 NOTE Une note\n2 CONC  qui continue\n2 CONT et une ligne\n"
        "0 @I2@ INDI\n1 NAME Marie /Martin/\n1 SEX F\n1 FAMS @F1@\n1 OBJE\n2 FILE photos/marie.jpg\n"
        "0 @I3@ INDI\n1 NAME Paul /Durand/\n1 FAMC @F1@\n2 PEDI adopted\n1 SOUR @S1@\n2 PAGE p. 3\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE BET 1870 AND 1872\n"
        "0 @S1@ SOUR\n1 TITL Registre\n0 TRLR\n");
}

// The rows of an exported family file as SQL text that makes them again in
// a new family file: one statement per row of its record tables, and its
// counter and root person.
QByteArray exportedRowsAsSql(const QString &database)
{
    auto db = KLDatabase::databaseWithPath(database);
    EXPECT_TRUE(db->open());
    QByteArray sql;
    // A table name cannot be a bound parameter in SQL, so it is put into the query text; the names
    // come from this fixed list only. A table added to the family file is missing from the seeds
    // until it is named here.
    for (const char *table : { "Noms", "Prenoms", "Professions", "Lieux", "Sources", "Medias", "Adresses",
             "Individus", "Unions", "Evenements", "LiensPrenoms", "LiensProfessionsIndi", "LiensIndividus",
             "LiensSources", "LiensMedias", "LiensAdresses", "Notes", "Taches", "LiensTachesIndis",
             "LiensTachesAdresses", "Favoris", "OrdreEnfants", "OrdreUnions", "DoublonsExclus" }) {
        // The row is read inside the callback, while the statement still stands on it. Returning
        // true asks for the next row.
        db->executeForEachRow(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)), {},
            [&sql, table](sqlite3_stmt *s) {
                sql += klFuzzRowAsInsert(s, QByteArray(table));
                return true;
            });
    }
    // Written as an UPDATE and not an INSERT because a new family file has its Preferences row
    // already; the text changes just these two columns. SQLite reads a NULL as the integer 0, so
    // an unset root person comes out as 0. Returning false stops after the first row.
    db->executeForEachRow(QStringLiteral("SELECT NextID, Num1Sosa FROM Preferences"), {}, [&sql](sqlite3_stmt *s) {
        sql += "UPDATE Preferences SET NextID = " + QByteArray::number(sqlite3_column_int64(s, 0))
            + ", Num1Sosa = " + QByteArray::number(sqlite3_column_int64(s, 1)) + ";\n";
        return false;
    });
    db->close();
    return sql;
}

TEST(KLFuzzSeeds, FamilyFiles)
{
    KL_FUZZ_SEEDS_ASKED();
    // Small exports to a new family file, as SQL text of their rows: the
    // whole of a small family with everything, and the ancestors of a
    // grandchild.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Declared after the temporary folder, so it is destroyed first even when an ASSERT leaves the
    // test early, and the folder is removed once the document is gone.
    MyDocument document;
    ASSERT_TRUE(document.createFamilyFile(QUrl::fromLocalFile(folder.filePath(QStringLiteral("Famille.kmw")))));
    KLFamilyFileFixture::seed(document.connection(), KLExportGedcomFamily::sql());
    struct Export {
        const char *name;
        int scope;
        qint64 root;
    };
    // Both exports read the same open document. Scope 0 gives the whole family and scope 1 the
    // ancestors of person 7, each under its own package name.
    for (const Export &e : { Export { "whole", 0, 1 }, Export { "ancestors", 1, 7 } }) {
        KLExportKinloomPrefs prefs;
        // 99 generations both ways is far more than this family has, so the number of generations
        // cuts nothing off; what is left out depends on the scope alone.
        prefs.nbGenAsc = prefs.nbGenDesc = 99;
        prefs.exporteTemoins = prefs.exporteIndisLies = true;
        prefs.exporteNotes = prefs.exporteSources = prefs.exporteMinorEvents = prefs.exporteMedias
            = prefs.exporteAdresses = true;
        prefs.sourceDocument = &document;
        // The package is a folder with the database inside it under the same base name:
        // "whole.kmw" holds "whole.kinloom", the path that is read back below.
        const QString package = folder.filePath(QLatin1String(e.name) + QStringLiteral(".kmw"));
        KLExportKinloom engine(prefs);
        engine.setKinloomFilePath(package);
        engine.setScope(e.scope, e.root);
        // The source document stays open through both exports, so its package is listed among the
        // open ones.
        engine.setOpenPackages({ document.packagePath() });
        const auto exported = engine.exportKinloom();
        ASSERT_TRUE(exported.ok()) << exported.error().detail.toStdString();
        klWriteFuzzSeed("famille", QLatin1String(e.name) + QStringLiteral(".sql"),
            exportedRowsAsSql(package + QLatin1Char('/') + QLatin1String(e.name) + QStringLiteral(".kinloom")));
    }
    document.close();
}

TEST(KLFuzzSeeds, OlderFormatFiles)
{
    KL_FUZZ_SEEDS_ASKED();
    using Writer = KLXversKLTesselWriter;
    // A block of every kind the conversion reads, and those it skips.
    Writer every;
    // The numbers tie the blocks together. Person 11 is the root and the child of union 30, whose
    // spouses are 12 and 13; event 50 belongs to 11 and takes place at 20; source 60 points to
    // repository 40, and link 61 ties it to event 50. The highest identifier, 100, stays above the
    // largest one used, 90.
    every.highestID = 100;
    every.sosaRoot = 11;
    every.add(Writer::repository(
        { .codeID = 40, .nom = QStringLiteral("Archives"), .ville = QStringLiteral("Évreux") }));
    every.add(
        Writer::nom({ .codeID = 1, .nomSeul = QStringLiteral("Aubry"), .particule = QStringLiteral("d'") }));
    // principal names the entry with codeID 1, which makes "Aubri" a variant of "Aubry". Person 12
    // uses this variant and the others the main name.
    every.add(Writer::nom({ .codeID = 2,
        .principal = 1,
        .nomSeul = QStringLiteral("Aubri"),
        .note = QStringLiteral("Variante") }));
    every.add(Writer::lieu({ .codeID = 20, .ville = QStringLiteral("Évreux"), .pays = QStringLiteral("France") }));
    every.add(Writer::individu({ .codeID = 11,
        .codeUnionParents = 30,
        .sexe = 'M',
        .codeNom = 1,
        .prenoms = QStringLiteral("Jean"),
        .champs = { QStringLiteral("Conscrit") } }));
    every.add(Writer::individu({ .codeID = 12, .sexe = 'M', .codeNom = 2, .prenoms = QStringLiteral("Louis") }));
    every.add(Writer::individu({ .codeID = 13, .sexe = 'F', .codeNom = 1, .prenoms = QStringLiteral("Anne") }));
    every.add(Writer::evenement({ .typePlusUn = 5,
        .codeProprietaire = 11,
        .codeID = 50,
        .codeLieu = 20,
        .date = Writer::date(14, 7, 1850),
        .titre = QStringLiteral("Naissance"),
        .note = QStringLiteral("Acte 12") }));
    every.add(Writer::union_({ .codeID = 30, .epouxID = 12, .epouseID = 13, .kind = 4 }));
    every.add(Writer::source({ .codeID = 60,
        .date = Writer::date(14, 7, 1850),
        .type = 4,
        .nature = 1,
        .repositoryID = 40,
        .titre = QStringLiteral("État civil"),
        .commentaire = QStringLiteral("Voir registre") }));
    every.add(Writer::lienSource(
        { .codeID = 61, .xrefSource = 60, .xrefProprietaire = 50, .citation = QStringLiteral("f. 3") }));
    every.add(Writer::lienIndi({ .code = 1, .codeID = 70, .xrefOrigine = 11, .xrefDestination = 12 }));
    every.add(Writer::lienEvt({ .code = 3, .codeID = 71, .xrefOrigine = 50, .xrefDestination = 12 }));
    // The length is needed to carry the text past its zero byte: 8 bytes for "Une note", 1 for the
    // zero and 17 for the rest make 26. It must be counted again when the text changes.
    every.add(Writer::note(
        { .codeProprietaire = 11, .codeID = 80, .texte = QByteArray("Une note\0avec un octet nul", 26) }));
    // The note is RTF in the Macintosh character set, where byte 8E is é, so the escapes spell
    // "été". It is attached to source 60, while the plain note above belongs to a person.
    every.add(Writer::note(
        { .codeProprietaire = 60, .codeID = 81, .texte = "{\\rtf1\\mac \\b Gras\\b0 \\'8et\\'8e}" }));
    every.add(Writer::media({ .codeID = 90,
        .xrefProprietaire = 11,
        .attache = 3,
        .commentaire = QStringLiteral("Portrait"),
        .fileName = QStringLiteral("photos/jean.jpg") }));
    // The escape ends before the t because t is not a hexadecimal digit. A letter from a to f
    // there would be read as part of the number.
    every.add(Writer::Block("\xBDtac", 8).bytes());
    every.add(Writer::Block("xxxx", 8).bytes());
    klWriteFuzzSeed("xvers", QStringLiteral("every-kind"), every.bytes());
    // A formatted note nested deeper than the note reader takes.
    Writer deep;
    deep.add(Writer::individu({ .codeID = 10, .prenoms = QStringLiteral("Jean") }));
    // The braces balance: the outer group and the 250 inside it make "texte" 251 groups deep, and
    // as many closing braces follow. Only the depth is out of the ordinary, not the syntax.
    deep.add(Writer::note({ .codeProprietaire = 10,
        .codeID = 50,
        .texte = "{\\rtf1{\\fonttbl{\\f0 Geneva;}}" + QByteArray(250, '{') + "texte" + QByteArray(250, '}') + "}" }));
    klWriteFuzzSeed("xvers", QStringLiteral("deep-note"), deep.bytes());
    // One entry: no block.
    Writer empty;
    // Nothing is added to this writer, so the highest identifier is the one value set, and it
    // counts far beyond the blocks present.
    empty.highestID = 5000;
    klWriteFuzzSeed("xvers", QStringLiteral("no-block"), empty.bytes());
}

} // namespace
