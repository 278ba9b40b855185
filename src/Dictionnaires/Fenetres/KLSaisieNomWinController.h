#pragma once

#include "Database/Objets DB/KLNom.h"
#include "Dictionnaires/Fenetres/KLEntryDialog.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class QCheckBox;
class KLSaisieFormatter;

// The edit dialog of one surname (layout "SaisieNom"): its text, the flag
// that the user fixed its letter case, its note and its media. An empty text
// is not refused: it is saved as the missing surname. A text whose sort form
// is another surname's is refused (the user merges surnames instead).
// Validation saves the surname (its bearers' sort column follows), moves the
// media of the temporary owner -3 to it, marks the document changed, calls
// the owner back with its identifier and announces the change.
class KLSaisieNomWinController : public KLEntryDialog, public KLSaisieNomWindow
{
    Q_OBJECT
public:
    // codeID 1 or more edits that surname; below 1 starts a new one
    // (normally the temporary identifier -3).
    KLSaisieNomWinController(MyDocument &document, qint64 codeID, QWidget *parent = nullptr);
    ~KLSaisieNomWinController() override;

    const KLNom &leNom() const { return m_nom; }
    KLNom &leNom() { return m_nom; }
    void setLeNom(const KLNom &nom);
    qint64 recordCodeID() const override { return m_nom.codeID(); }
    QLineEdit *textFieldNom() const { return mainField(); }
    QCheckBox *checkBoxUppercaseByUser() const { return m_checkBoxUppercaseByUser; }

    KLSaisieNomOwner *originOwner() const { return m_originOwner; }

    // --- KLSaisieNomWindow ---------------------------------------------------------
    void setOriginOwner(KLSaisieNomOwner *owner) override { m_originOwner = owner; }
    void show() override;
    void close() override;
    void openModalFirstLevel() override;
    void closeModalFirstLevel() override;
    void openModalSecondLevel() override;
    void closeModalSecondLevel() override;

    // Makes the dialog for outside openers; the handle it gives closes the
    // dialog and deletes it once the event that ended it is over.
    class Maker : public KLSaisieNomWindowMaker
    {
    public:
        std::unique_ptr<KLSaisieNomWindow> make(MyDocument &document, qint64 codeID) override;
    };

protected:
    void invalidate() override;

private:
    KLNom m_nom;
    KLSaisieNomOwner *m_originOwner = nullptr;
    QCheckBox *m_checkBoxUppercaseByUser = nullptr;
    KLSaisieFormatter *m_formatter = nullptr;
};
