#pragma once

#include "Application/Fenetres/KLWindow.h"
#include "Database/Objets DB/KLNote.h"
#include "Dictionnaires/Fenetres/KLDictionaryWindow.h"
#include "Dictionnaires/KLNameDictionaryRules.h"
#include "Outils/Controls/Fenetres/KLSplitView.h"

#include <QWidget>

#include <memory>

class KLDocumentWindowHandle;
class KLWindowController;

// What the surname and first-name dictionary windows share on the
// dictionary frame: their forms ("DicoNoms", "DicoPrenoms") are laid out
// alike, the edit dialog opens at the first fake-modal level over the
// dictionary window with the window as its owner, and a renamed entry saves
// itself through its record.
class KLDicoNamesWindow : public KLDictionaryWindow
{
    Q_OBJECT
public:
    // The split views of the window (main, details over uses, uses beside
    // variants, the palette over the histogram), for their minimum sizes.
    KLSplitView *splitMain() const { return m_splitMain; }
    KLSplitView *splitUtilisations() const { return m_splitUtilisations; }
    KLSplitView *splitPalette01() const { return m_splitPalette01; }
    KLSplitView *splitPalette02() const { return m_splitPalette02; }
    // The open edit dialog, null when none.
    KLWindowController *editDialog() const { return m_editDialogController; }

protected:
    KLDicoNamesWindow(MyDocument *document, std::unique_ptr<KLDictionaryBrowser> browser, Texts texts);

    // Builds the window over the form (its widgets named alike in both
    // forms), its four split views, and hands the frame its widgets.
    template <class Form> void setUpForm(Form &f, const QString &name, const QString &prefix)
    {
        QWidget *content = installForm(name, [&f](QWidget *w) { f.setupUi(w); });
        window()->resize(content->size());
        assembleSplits(content, prefix, f.panelListe, f.panelDetail, f.panelUtilisations, f.panelVariantes,
            f.panelStats);
        Frame frame;
        frame.takeCommonWidgets(f);
        frame.takeGroupWidgets(f);
        frame.uses = f.tableViewListeUtilisations;
        frame.usesCaption = f.txtFieldNombreUtilisations;
        frame.variantes = f.tableViewListeVariantes;
        m_pending = frame;
    }
    // The list and the name field, which the forms name after the kind;
    // then the frame is set up (the first search runs).
    void finishForm(QTableView *list, QLineEdit *nameField);

    // Opens the kind's dialog on the entry at the first level over this
    // window, the window as its owner, and keeps it until the frame's end of
    // the dialog drops it.
    template <class Dialog, class Owner> bool openDialogFor(qint64 codeID, Owner *owner)
    {
        if (!mainDocument())
            return false;
        auto *dialog = new Dialog(*mainDocument(), codeID);
        dialog->setOriginOwner(owner);
        openDialog(dialog);
        return true;
    }
    // The note of the current entry, through its record (loaded again when
    // the entry changed); none without an entry.
    template <class Record> KLNote *noteOf(std::unique_ptr<Record> &record)
    {
        const qint64 codeID = currentEntry().codeID;
        if (!record || record->codeID() != codeID)
            record = std::make_unique<Record>(codeID, mainDocument());
        return codeID > 0 ? &record->note() : nullptr;
    }
    // The answer of a check: true when accepted; the refusal's texts when
    // both are asked for.
    static bool accepted(
        const std::optional<KLNameDictionaryRules::Refusal> &refusal, QString *title, QString *message);

private:
    void openDialog(KLWindowController *dialog);
    void assembleSplits(QWidget *content, const QString &prefix, QWidget *liste, QWidget *detail,
        QWidget *utilisations, QWidget *variantes, QWidget *stats);

    Frame m_pending;
    KLSplitView *m_splitMain = nullptr;
    KLSplitView *m_splitUtilisations = nullptr;
    KLSplitView *m_splitPalette01 = nullptr;
    KLSplitView *m_splitPalette02 = nullptr;
    QPointer<KLWindowController> m_editDialogController;
};
