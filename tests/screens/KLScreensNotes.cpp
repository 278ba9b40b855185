// Pictures of the notes window of a person with two unions, on the first
// union's note, and of the note window of an event.
#include "KLScreensSupport.h"

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLNote.h"
#include "Database/Objets DB/KLUnion.h"
#include "MainDocument/KLIndiNavigation.h"
#include "Outils/Categories/KLStringCat.h"
#include "Saisie/Notes/Fenetres/KLNoteEventWindowController.h"
#include "Saisie/Notes/Fenetres/KLNotesWindowController.h"
#include "support/KLTestSupport.h"
#include "support/KLWaitFor.h"

#include <gtest/gtest.h>

#include <QWindow>

namespace
{
using namespace KLScreenShots;

// Photographs the notes window of a person with two unions and the note window of an event, in
// English and French. The family and the first union's note are stored once, then each pass builds
// both windows anew. This helper shows a window, waits until it is exposed and takes the picture;
// it leaves the window open, so the caller closes it.
void show(KLWindowController &controller, const char *language, const QString &name)
{
    controller.window()->show();
    ASSERT_TRUE(klWaitFor([&] {
        return controller.window()->windowHandle() && controller.window()->windowHandle()->isExposed();
    }));
    writeScreen(controller.window(), screensFolder(language), name);
}

TEST_F(KLScreens, NoteWindows)
{
    if (screensFolder("en").isEmpty())
        GTEST_SKIP() << "KINLOOM_SCREENS_DIR names the folder of the pictures";
    ASSERT_TRUE(createFamilyDocument());
    MyDocument &document = familyDocument();
    // The ids are fixed so that the code below can name them: person 10 has union 21 with person 5
    // and union 22 with person 6.
    seed(QStringLiteral("INSERT INTO Individus (CodeID, CodeNom, Prenoms, Sexe) VALUES "
                        "(10, 1, 'Jean', 109), (5, 1, 'Anne', 102), (6, 1, 'Berthe', 102);"
                        "INSERT INTO Unions (CodeID, Epoux, Epouse, TypeUnion) VALUES "
                        "(21, 10, 5, 1), (22, 10, 6, 1);"));
    KLUnion first(21, &document);
    // Saved before the loop, so both passes show the same text.
    ASSERT_TRUE(first.note()
                    .setBindAtStrNoteSave(KLAttributedString(
                        QStringLiteral("Mariés à Lyon, voir https://archives.example.org/acte/1850")))
                    .ok());
    // Makes person 10 the current one before any notes window is built on the document.
    document.navigation()->loadPCWithCodeID(10, false);
    for (const char *language : { "en", "fr" }) {
        SCOPED_TRACE(language);
        KLScopedLanguage scoped(QString::fromLatin1(language));
        KLNotesWindowController notes(&document, 0);
        show(notes, language, QStringLiteral("notes"));
        notes.close();

        KLNoteEventWindowController eventNote;
        // This note is filled in memory and handed to the window; the test neither saves it nor
        // ties it to a stored event.
        KLNote note(&document, KLNote::kTypeNoteEvenement);
        note.setAtStrNote(KLAttributedString(QStringLiteral("Acte n° 12, folio 3.")));
        eventNote.setNote(note);
        // The translated title holds a %1, which is replaced by the name of the event type, so
        // both parts follow the language of the pass.
        eventNote.window()->setWindowTitle(
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_EVENTS_EDIT_NOTE"))
                .replace(QStringLiteral("%1"), KLEvenement::strTypeEvenement(4, true)));
        show(eventNote, language, QStringLiteral("note-evenement"));
        eventNote.close();
    }
}

} // namespace
