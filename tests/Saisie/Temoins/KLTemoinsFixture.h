/*
 * Prepares one stored birth and builds links to it that stay in memory until a test saves them.
 * The doubles stand around KLTemoinsListe: owners and view keep what the list tells them, as an
 * ordered list of calls or as the latest value, while the window maker fills a log that tests read
 * back. That log belongs to the maker and its windows refer to it, so the maker must outlive them.
 * The disclosure is a user default outside the family file, so it is set to true before and after
 * each test.
 */
#pragma once

// A family file with a birth of Jean Martin and three persons who may be
// linked to it, and the doubles of the witness list's owner, of its widgets
// and of the witness window, recording what the list asks of them.

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "MainDocument/KLNewTemoinWindowContract.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Saisie/Temoins/KLTemoinsListe.h"
#include "Saisie/Temoins/KLTemoinsListeView.h"
#include "Saisie/Temoins/KLTemoinsOwner.h"
#include "support/KLFamilyFileFixture.h"
#include "support/KLFamilyRecords.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <optional>

// An owner that answers only the document: every optional call is left out.
class KLBareTemoinsOwner : public KLTemoinsOwner
{
public:
    // The document is borrowed, not owned, and must outlive the owner.
    explicit KLBareTemoinsOwner(MyDocument *document)
        : m_document(document)
    {
    }
    MyDocument *mainDocument() const override { return m_document; }

private:
    MyDocument *m_document;
};

// An owner that records every call, in order.
class KLRecordingTemoinsOwner : public KLBareTemoinsOwner
{
public:
    using KLBareTemoinsOwner::KLBareTemoinsOwner;

    // Each call is written as a word followed by its identifiers, so that a whole sequence can be
    // compared with one string list.
    void willPerformActionOnTemoins() override { calls << QStringLiteral("willPerform"); }
    void didChooseNewTemoin(const KLLienIndividu &lien) override
    {
        // Named by the person, because a new link may still have identifier 0; removals and edits
        // are named by the link.
        calls << QStringLiteral("new %1").arg(lien.xrefDestination());
        links << lien;
    }
    void removeTemoin(const KLLienIndividu &lien) override
    {
        // An unsaved link is recorded as "remove 0"; the copy in links then tells which one it
        // was.
        calls << QStringLiteral("remove %1").arg(lien.codeID());
        links << lien;
    }
    void didEditTemoin(const KLLienIndividu &lien) override
    {
        calls << QStringLiteral("edit %1").arg(lien.codeID());
        links << lien;
    }
    void navigateToTemoin(const KLNavigationItem &item) override
    {
        // The second number is the item's object type, so a person with identifier 4 and type 0
        // gives "navigate 4 0".
        calls << QStringLiteral("navigate %1 %2").arg(item.codeID()).arg(item.typeObjet());
    }
    void didClickInListeTemoins(KLTemoinsListe &, qint64 indiID) override
    {
        calls << QStringLiteral("click %1").arg(indiID);
    }
    QString strInfosOwner() const override { return infos; }
    void enableControls() override { calls << QStringLiteral("enableControls"); }
    void positionneVues() override { calls << QStringLiteral("positionneVues"); }
    // Set by a test to make the list treat this owner as the event panel, which gives its rows a
    // navigation menu.
    bool isSaisieEventOwner() const override { return eventPanel; }

    QStringList calls;
    // Copies of the links received, for what the strings leave out, such as the age or the person
    // of a removed link.
    QList<KLLienIndividu> links;
    QString infos;
    bool eventPanel = false;
};

// The widgets' double.
class KLRecordingTemoinsView : public KLTemoinsListeView
{
public:
    void reloadRows() override { ++reloads; }
    void selectRow(int row) override { selected = row; }
    void focusTable() override { ++focused; }
    void setBandeau(const QString &text) override { bandeau = text; }
    void setDisclosure(bool on) override { disclosure = on; }
    void showListe(bool show) override { shown = show; }
    void setButtonsEnabled(bool add, bool remove, bool edit, bool navigate) override
    {
        // Stored in the order of the parameters, which the expected lists in the tests follow.
        buttons = { add, remove, edit, navigate };
    }
    bool isInModalWindow() const override { return inModalWindow; }

    int reloads = 0;
    // Starts at -2 so that "never told" differs from -1, which means that no row is selected.
    int selected = -2;
    int focused = 0;
    QString bandeau;
    // Empty until the list first reports a state, so it may be dereferenced only after a call that
    // sets it.
    std::optional<bool> disclosure;
    std::optional<bool> shown;
    QList<bool> buttons;
    // When true, the list opens the witness window as a second modal level.
    bool inModalWindow = false;
};

// The witness window's double: records how it was made and driven.
struct KLFakeTemoinWindowLog {
    int made = 0;
    int destroyed = 0;
    // The calls made on the windows, in order. Windows sharing the log add to the same list.
    QStringList steps;
    // -1 means that no window was made, while 0 means that one was made without an event; ownerID
    // works the same way.
    qint64 eventID = -1;
    qint64 ownerID = -1;
    bool saveDatabase = false;
    // Empty when the window was opened for a new witness, otherwise a copy of the link to edit.
    std::optional<KLLienIndividu> editing;
    bool hidesListeIndis = false;
    qint64 newTemoinID = -1;
    // Kept to check which list was passed; the log does not own it.
    KLNewTemoinController *controller = nullptr;
};

class KLFakeTemoinWindow : public KLNewTemoinWindow
{
public:
    explicit KLFakeTemoinWindow(KLFakeTemoinWindowLog &log)
        : m_log(log)
    {
    }
    // Counted apart from steps, so a test can tell a window that was closed from one that was also
    // released.
    ~KLFakeTemoinWindow() override { ++m_log.destroyed; }
    void openModalFirstLevel() override { m_log.steps << QStringLiteral("open1"); }
    void closeModalFirstLevel() override { m_log.steps << QStringLiteral("close1"); }
    void openModalSecondLevel() override { m_log.steps << QStringLiteral("open2"); }
    void closeModalSecondLevel() override { m_log.steps << QStringLiteral("close2"); }
    void centre() override { m_log.steps << QStringLiteral("centre"); }
    void close() override { m_log.steps << QStringLiteral("close"); }

private:
    KLFakeTemoinWindowLog &m_log;
};

class KLFakeTemoinWindowMaker : public KLNewTemoinWindowMaker
{
public:
    // Notes the arguments and returns a window that writes to the same log. A later call
    // overwrites the arguments, while the count and the steps add up.
    std::unique_ptr<KLNewTemoinWindow> make(MyDocument &, const KLEvenement *event, const KLIndividu *owner,
        KLNewTemoinController &controller, bool saveDatabase, const KLLienIndividu *editingLien,
        bool hidesListeIndis, qint64 newTemoinID) override
    {
        ++log.made;
        // Event and owner may be null, which is noted as 0.
        log.eventID = event ? event->codeID() : 0;
        log.ownerID = owner ? owner->codeID() : 0;
        log.controller = &controller;
        log.saveDatabase = saveDatabase;
        // The link is copied, so the log stays valid after the caller's object has gone.
        log.editing = editingLien ? std::optional<KLLienIndividu>(*editingLien) : std::nullopt;
        log.hidesListeIndis = hidesListeIndis;
        log.newTemoinID = newTemoinID;
        return std::make_unique<KLFakeTemoinWindow>(log);
    }
    KLFakeTemoinWindowLog log;
};

class KLTemoinsFixture : public KLShippedFamilyFileFixture
{
protected:
    void SetUp() override
    {
        KLShippedFamilyFileFixture::SetUp();
        // Set before any list is built, since a new list takes its initial disclosure from this
        // default.
        KLUserDefaults::standardUserDefaults().setBool(true, QStringLiteral("KLTemoinsDisclosure"));
        // A failure here ends SetUp(), as the records below need the document.
        ASSERT_TRUE(createFamilyDocument());
        jean = klNewPerson(doc(), QStringLiteral("Jean"), KLIndividu::kSexeMasculin);
        marie = klNewPerson(doc(), QStringLiteral("Marie"), KLIndividu::kSexeFeminin);
        paul = klNewPerson(doc(), QStringLiteral("Paul"), KLIndividu::kSexeMasculin);
        louise = klNewPerson(doc(), QStringLiteral("Louise"), KLIndividu::kSexeFeminin);
        KLEvenement birth(&doc());
        birth.setCodeProprietaire(jean);
        birth.setEventType(KLEvenement::kNaissance);
        ASSERT_TRUE(birth.saveEvenement().ok());
        // Read after the save, which gives the birth its identifier.
        naissance = birth.codeID();
        klEndTurn();
    }
    void TearDown() override
    {
        // A test that collapses a list leaves false behind, so the value is restored for whatever
        // runs next.
        KLUserDefaults::standardUserDefaults().setBool(true, QStringLiteral("KLTemoinsDisclosure"));
        KLShippedFamilyFileFixture::TearDown();
    }

    MyDocument &doc() { return familyDocument(); }
    // Builds the record anew from its identifier on each call, as person() does, so changes saved
    // during a test are seen.
    KLEvenement event() { return KLEvenement(naissance, &doc()); }
    KLIndividu person(qint64 codeID) { return KLIndividu(codeID, &doc()); }
    QString name(qint64 codeID) { return person(codeID).strNomPrenomsWithPrefsOrder(true); }
    // A link of the event to the person, in memory (identifier as given).
    KLLienIndividu link(qint64 destination, qint64 codeID = 0, qint64 type = KLLienIndividu::kTemoin)
    {
        KLLienIndividu lien(&doc());
        // An identifier other than 0 makes the link look saved, although nothing is written to the
        // file.
        lien.setCodeID(codeID);
        lien.setXrefOrigine(naissance);
        lien.setXrefDestination(destination);
        lien.setTypeLienIndividu(type);
        return lien;
    }
    // The list of the birth, owned by the person, with three saved-looking rows.
    void fill(KLTemoinsListe &liste)
    {
        const KLEvenement birth = event();
        const KLIndividu owner = person(jean);
        liste.setCurrentEvent(&birth);
        liste.setEventOwner(&owner);
        // Rows 0, 1 and 2 are Marie, Paul and Louise with identifiers 11, 12 and 13, which the
        // tests count on. Jean is left out so that he can be added as a fourth, and no row is
        // selected.
        liste.setArrTemoins({ link(marie, 11), link(paul, 12), link(louise, 13) });
    }

    qint64 jean = 0, marie = 0, paul = 0, louise = 0, naissance = 0;
};
