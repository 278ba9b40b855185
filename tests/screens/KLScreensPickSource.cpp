// Picture of the source picker opened to cite a source for a birth, over a
// few sources of the family file, one with a transcription note.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLSource.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/Sources/Fenetres/KLPickSourceController.h"
#include "Saisie/Sources/Fenetres/KLSourceEventController.h"
#include "Saisie/Sources/KLPickSourceOwner.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Takes pictures of two views over sources saved in a family file: the picker that offers them,
// and the list of those cited for an event. The first test opens the picker with an owner that
// ignores its answers; the second pairs each source with a citation and shows the list inside a
// host window. Both save their sources once, through the same helper, and rebuild the view in each
// language.
class NoOwner : public KLPickSourceOwner
{
public:
    void didPickSource(std::optional<qint64>) override { }
    void didClickNewSource() override { }
};

// Gives the citation list its document. The pointer is borrowed, so the document has to outlive
// this owner.
class ListOwner : public KLSourceEventOwner
{
public:
    explicit ListOwner(MyDocument *document)
        : m_document(document)
    {
    }
    MyDocument *mainDocument() const override { return m_document; }

private:
    MyDocument *m_document;
};

// Stores one source and returns its code, which is read after the save because the source is built
// without one. Callers use the code to tie notes and citations to the source. A failed save is
// reported but does not stop the test.
qint64 saveSource(
    MyDocument &document, const char *titre, const char *doc, const char *auteur, const char *cote)
{
    KLSource source(&document);
    source.setTitre(QString::fromUtf8(titre));
    source.setDocument(QString::fromUtf8(doc));
    source.setAuteur(QString::fromUtf8(auteur));
    source.setCote(QString::fromUtf8(cote));
    EXPECT_TRUE(source.saveSource().ok());
    return source.codeID();
}

TEST_F(KLScreens, SourcePicker)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    saveSource(document, "Registre paroissial de Saint-Malo", "Baptêmes 1780-1792", "", "GG 112");
    saveSource(document, "État civil de Nantes", "Naissances 1850", "", "3E 109/45");
    // This code is kept because the note below names its source by it.
    const qint64 abbe = saveSource(document, "Notes de l'abbé Martin", "Carnet", "Abbé Martin", "");
    saveSource(document, "Recensement de 1851", "Liste nominative", "", "6M 140");
    saveSource(document, "Livre de famille Le Goff", "", "Anne Le Goff", "");
    // The note's type says that its owner is a source, and the owner's code says which one; both
    // are needed to tie it to the source.
    KLNote note(&document, KLNote::kTypeNoteSource);
    note.setCodeProprietaire(abbe);
    note.setNote(QStringLiteral("Transcription"));
    EXPECT_TRUE(note.saveNote().ok());
    NoOwner owner;
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLPickSourceController picker(&document, &owner);
        // The replacements run one after the other on the same string: %1 becomes the birth
        // event's name, then %2 becomes Anne Le Goff.
        picker.window()->setWindowTitle(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_TITRE_PICK_SOURCE"))
                .replace(QStringLiteral("%1"), KLEvenement::strTypeEvenement(KLEvenement::kNaissance, false))
                .replace(QStringLiteral("%2"), QStringLiteral("Anne Le Goff")));
        picker.window()->resize(760, 340);
        picker.window()->show();
        ASSERT_TRUE(klWaitFor(
            [&] { return picker.window()->windowHandle() && picker.window()->windowHandle()->isExposed(); }));
        writeScreen(picker.window(), screensFolder(language), QStringLiteral("pick-source"));
        picker.close();
    }
}

// Shows three cited sources in the list view, two with a citation text and one without, the first
// row selected. The view is not a window of its own, so a plain host widget carries it for the
// picture.
TEST_F(KLScreens, SourceCitationList)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // Braced initialisers run from left to right, so the codes stand in the order written here and
    // match the citations below by index.
    const QList<qint64> sources {
        saveSource(document, "Registre paroissial de Saint-Malo", "Baptêmes 1780-1792", "", "GG 112"),
        saveSource(document, "Notes de l'abbé Martin", "Carnet", "Abbé Martin", ""),
        saveSource(document, "Recensement de 1851", "Liste nominative", "", "6M 140"),
    };
    // Needs one entry per source, because the loop reads both lists with the same index. Source 0
    // gets f° 23, acte 112, source 1 no text and source 2 vue 14.
    const QStringList citations { QStringLiteral("f° 23, acte 112"), QString(), QStringLiteral("vue 14") };
    ListOwner owner(&document);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLSourceEventController list(&owner, true);
        QList<KLCoupleSourceLien> rows;
        for (int i = 0; i < sources.size(); ++i) {
            KLLienSource lien(&document);
            lien.setXrefSource(sources.at(i));
            lien.setCitation(citations.at(i));
            rows << KLCoupleSourceLien(KLSource(sources.at(i), &document), lien);
        }
        list.setArrSources(rows);
        list.setAllowAddSource(true);
        // The rows have to be in the list before one of them can be selected.
        list.list()->selectRow(0);
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(list.mainView());
        // The stretch takes the spare height, so the list stays at the top of the host.
        layout->addStretch(1);
        host.resize(460, 220);
        host.show();
        ASSERT_TRUE(klWaitFor([&] { return host.windowHandle() && host.windowHandle()->isExposed(); }));
        writeScreen(&host, screensFolder(language), QStringLiteral("liste-sources"));
        list.invalidate();
        // Adding the view to the layout made it a child of the host, which is destroyed before the
        // list controller. Taking it out and clearing its parent keeps the host from deleting a
        // view the controller still refers to.
        layout->removeWidget(list.mainView());
        list.mainView()->setParent(nullptr);
    }
}

} // namespace
