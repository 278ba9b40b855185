// Picture of the place picker opened on a typed town that two places of the
// family file hold, among a few others.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLLieu.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/Fenetres/KLPickLieuController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Fills a family file with five places, then opens the place picker on a typed town name and
// writes one picture per language. The owner ignores both of the picker's answers, since nothing
// is picked or created here. The places are saved once and both passes read them, while the typed
// place and the picker are made anew in each language.
class NoOwner : public KLPickLieuOwner
{
public:
    void didPickLieu(qint64) override { }
    void didClickNewLieu() override { }
};

// Stores one place. Region and country are the same for all of them, so places with the same town
// differ only by code and department. A failed save is reported, but the test goes on.
void savePlace(MyDocument &document, const char *ville, const char *code, const char *departement)
{
    KLLieu lieu(&document);
    lieu.setVille(QString::fromUtf8(ville));
    lieu.setCodeLieu(QLatin1String(code));
    lieu.setDepartement(QString::fromUtf8(departement));
    lieu.setRegion(QStringLiteral("Bretagne"));
    lieu.setPays(QStringLiteral("France"));
    lieu.setLocalised(true);
    EXPECT_TRUE(lieu.saveLieu().ok());
}

TEST_F(KLScreens, PlacePicker)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Two places match the typed town exactly, with codes 35400 and 56380. Saint-Malo-de-Guersac
    // only begins with it, and the last two do not resemble it.
    savePlace(document, "Saint-Malo", "35400", "Ille-et-Vilaine");
    savePlace(document, "Saint-Malo-de-Guersac", "44550", "Loire-Atlantique");
    savePlace(document, "Saint-Malo", "56380", "Morbihan");
    savePlace(document, "Brest", "29200", "Finistère");
    savePlace(document, "Quimper", "29000", "Finistère");
    NoOwner owner;
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        // Never saved: it only carries the typed town to the picker, so the file keeps its five
        // places.
        KLLieu typed(&document);
        typed.setVille(QStringLiteral("Saint-Malo"));
        KLPickLieuController picker(&document, &owner, typed);
        // The title is a localized pattern whose %1 gives way to the event's name, so both parts
        // are looked up inside the language scope.
        picker.window()->setWindowTitle(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_TITRE_PICK_LIEU"))
                .replace(QStringLiteral("%1"), KLEvenement::strTypeEvenement(4, true)));
        picker.window()->resize(720, 320);
        picker.window()->show();
        // A widget may have no window handle until its native window is made, so the handle is
        // tested before its exposure.
        ASSERT_TRUE(klWaitFor(
            [&] { return picker.window()->windowHandle() && picker.window()->windowHandle()->isExposed(); }));
        writeScreen(picker.window(), screensFolder(language), QStringLiteral("pick-lieu"));
        picker.close();
    }
}

} // namespace
