// The picture of the favourites palette in a column: a few persons of the
// fixture and a separator between them, the last person selected.
#include "KLScreensSupport.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Requetes/KLRequeteAdresses.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/KLMainDocPalettesOwner.h"
#include "MainDocument/Palettes/Fenetres/KLPaletteFavorisController.h"
#include "Outils/Controls/ComposantPalettes/Fenetres/KLPaletteDoubles.h"
#include "support/KLFamilyRecords.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

#include <memory>

namespace
{
using namespace KLScreenShots;

// The manager asks this owner for its document. The pointer is borrowed and starts as null, so
// owned has to be set before a manager gets the owner.
class DocumentOwner : public KLMainDocPalettesOwner
{
public:
    MyDocument *document() const override { return owned; }
    MyDocument *owned = nullptr;
};

// One row of the fixture. The names are read as UTF-8, the birth date as Latin-1, so the date has
// to stay plain ASCII in its "12 MAR 1871" form.
struct Person {
    const char *nom;
    const char *prenoms;
    qint64 sexe;
    const char *naissance;
};

// A person with a surname and a birth date; its identifier.
qint64 addPerson(MyDocument &document, const Person &person, qint64 nomID, qint64 eventID)
{
    // The person is created first, because the birth event below needs the code as its owner. The
    // checks are EXPECT and not ASSERT: a fatal gtest check returns without a value, which a
    // function returning qint64 can't do.
    const qint64 codeID = klNewPerson(document, QString::fromUtf8(person.prenoms), person.sexe);
    // Each call inserts its own surname row under the code it is given, even for a name already
    // there: the two MARTIN of the test get rows 900 and 902. The caller has to pass a new code
    // each time.
    EXPECT_TRUE(document.connection()->executeUpdate(
        QStringLiteral("INSERT INTO Noms (CodeID, Nom, NomTri, NomUCD) VALUES (?, ?, ?, ?)"),
        { nomID, QString::fromUtf8(person.nom), QString::fromUtf8(person.nom),
            QString::fromUtf8(person.nom) }));
    EXPECT_TRUE(
        klInsertEvent(document, eventID, codeID, KLEvenement::kNaissance, QLatin1String(person.naissance)));
    // The surname row and the birth event are tied to the person only here, once both exist, and
    // saveIndividu writes the two links.
    KLIndividu individu(codeID, &document);
    individu.setCodeNom(nomID);
    individu.setMainEventNaissanceID(eventID);
    EXPECT_TRUE(individu.saveIndividu().ok());
    return codeID;
}

TEST_F(KLScreens, FavouritesPaletteWithASeparator)
{
    // The skip comes before the timings are touched, so a skipped run leaves nothing to put back.
    if (qEnvironmentVariable("KINLOOM_SCREENS_DIR").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    // The default timings are static and outlive this test, which is why the last line sets them
    // again.
    KLExpandablePalette::setDefaultTimings({ 0, 0 });
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    const Person persons[] = {
        { "MARTIN", "Jean Baptiste", KLIndividu::kSexeMasculin, "12 MAR 1871" },
        { "DURAND", "Marie Louise", KLIndividu::kSexeFeminin, "3 JUN 1874" },
        { "MARTIN", "Louis", KLIndividu::kSexeMasculin, "28 JAN 1899" },
        { "LEFEBVRE", "Jeanne", KLIndividu::kSexeFeminin, "9 SEP 1902" },
    };
    QList<qint64> ids;
    // Codes are spread by index: person 0 gets surname 900 and event 800000, person 3 gets 903 and
    // 800003.
    for (int i = 0; i < 4; ++i)
        ids << addPerson(document, persons[i], 900 + i, 800000 + i);
    // Five rows are saved for four persons. The separator has -1 in place of a person's code and
    // carries its own text; it sits at index 2, which moves the last person from row 3 to row 4.
    ASSERT_TRUE(
        KLRequeteAdresses(&document)
            .saveFavoris({ KLFavori(ids[0], {}), KLFavori(ids[1], {}),
                KLFavori(-1, QStringLiteral("Louis & Jeanne")), KLFavori(ids[2], {}), KLFavori(ids[3], {}) })
            .ok());

    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        // Declared first in the turn, so it is destroyed last, after the window and the palette
        // built under this language.
        KLScopedLanguage scoped(QString::fromLatin1(language));
        const QString folder = screensFolder(language);
        DocumentOwner owner;
        owner.owned = &document;
        // The makers are empty because the palette is made directly below and not by name through
        // the manager.
        KLGestionPalMainDoc manager(&owner, QStringLiteral("KLMainDocPalettes"), KLPaletteMakers());
        QWidget window;
        window.resize(240, 260);
        // The rule picks the widget by object name, so the name given to the column view below has
        // to be the same word for the background to show.
        window.setStyleSheet(QStringLiteral("QWidget#column { background: rgb(224, 229, 236); }"));
        auto *columnView = new QWidget(&window);
        columnView->setObjectName(QStringLiteral("column"));
        columnView->setGeometry(0, 0, 240, 260);
        KLFakeColumn column(columnView);
        // The palette is declared after the manager, the window and the column, so it is destroyed
        // before them.
        std::unique_ptr<KLPaletteFavorisController> palette(KLPaletteFavorisController::make(&manager));
        ASSERT_TRUE(palette);
        palette->changePaletteExpandedHeight(220);
        column.add(palette.get());
        window.show();
        // show() returns before the window system has exposed the window, and windowHandle() is
        // null until the native window exists, so both are polled.
        ASSERT_TRUE(klWaitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
        palette->loadContenu();
        // Rows count the separator, so 4 is Jeanne LEFEBVRE, the last of the five.
        palette->tableViewFavoris()->selectRow(4);
        palette->tableViewFavoris()->setFocus();
        klEndTurn();
        writeScreen(&window, folder, QStringLiteral("palette-favoris"));
        // Called while the manager and the column are still alive; the palette itself goes at the
        // end of the turn.
        palette->invalidate();
    }
    KLExpandablePalette::setDefaultTimings({});
}

} // namespace
