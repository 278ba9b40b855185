#pragma once

#include "Database/Objets DB/KLPrenom.h"
#include "Dictionnaires/Fenetres/KLEntryDialog.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class QCheckBox;
class QComboBox;
class KLSaisieFormatter;

// The edit dialog of one first name (layout "SaisiePrenom"): the first name,
// its default sex, the flag that the user fixed its letter case, its note and
// its media. Empty, bracketed, composite and reserved first names and
// duplicates are refused. Respelling a first name rewrites it in the first
// names of every person who bears it. Validation moves the media of the
// temporary owner -4 to the entry, marks the document changed, calls the
// owner back with the identifier and announces the change.
class KLSaisiePrenomWinController : public KLEntryDialog, public KLSaisiePrenomWindow
{
    Q_OBJECT
public:
    // codeID 1 or more edits that first name; below 1 starts a new one
    // (normally the temporary identifier -4).
    KLSaisiePrenomWinController(MyDocument &document, qint64 codeID, QWidget *parent = nullptr);
    ~KLSaisiePrenomWinController() override;

    const KLPrenom &lePrenom() const { return m_prenom; }
    KLPrenom &lePrenom() { return m_prenom; }
    void setLePrenom(const KLPrenom &prenom);
    qint64 recordCodeID() const override { return m_prenom.codeID(); }
    QLineEdit *textFieldPrenom() const { return mainField(); }
    QCheckBox *checkBoxUppercaseByUser() const { return m_checkBoxUppercaseByUser; }
    // The default sex: 0 male, 1 female, 2 undetermined.
    QComboBox *popUpSexe() const { return m_popUpSexe; }

    KLSaisiePrenomOwner *originOwner() const { return m_originOwner; }

    // --- KLSaisiePrenomWindow ------------------------------------------------------
    void setOriginOwner(KLSaisiePrenomOwner *owner) override { m_originOwner = owner; }
    void show() override;
    void close() override;
    void openModalFirstLevel() override;
    void closeModalFirstLevel() override;
    void openModalSecondLevel() override;
    void closeModalSecondLevel() override;

    // Makes the dialog for outside openers; the handle it gives closes the
    // dialog and deletes it once the event that ended it is over.
    class Maker : public KLSaisiePrenomWindowMaker
    {
    public:
        std::unique_ptr<KLSaisiePrenomWindow> make(MyDocument &document, qint64 codeID) override;
    };

protected:
    void invalidate() override;

private:
    KLPrenom m_prenom;
    KLSaisiePrenomOwner *m_originOwner = nullptr;
    QCheckBox *m_checkBoxUppercaseByUser = nullptr;
    QComboBox *m_popUpSexe = nullptr;
    KLSaisieFormatter *m_formatter = nullptr;
};
