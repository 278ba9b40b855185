#pragma once

#include "Database/Objets DB/KLPrenom.h"
#include "Dictionnaires/Fenetres/KLEntryDialog.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class KLSaisieFormatter;
class KLTextField;
class QCheckBox;
class QComboBox;

// The edit dialog of one first name (layout "SaisiePrenom"): the first name,
// its default sex, the flag that the user fixed its letter case, its note and
// its media. Empty, bracketed, composite and reserved first names and
// duplicates are refused (KLEntryChecks). Respelling a first name rewrites it
// in the first names of every person who bears it (KLEntryWrites::savePrenom).
// Validation moves the media of the temporary owner -4 to the entry, marks
// the document changed, calls the owner back with the identifier and
// announces the change.
class KLSaisiePrenomWinController : public KLEntryDialogOf<KLSaisiePrenomWindow>
{
    Q_OBJECT
public:
    // codeID 1 or more edits that first name; below 1 starts a new one under
    // the temporary identifier -4.
    KLSaisiePrenomWinController(MyDocument &document, qint64 codeID, QWidget *parent = nullptr);
    ~KLSaisiePrenomWinController() override;

    const KLPrenom &lePrenom() const { return m_prenom; }
    KLPrenom &lePrenom() { return m_prenom; }
    // Shows another record (its text, default sex and flag).
    void setLePrenom(const KLPrenom &prenom);
    qint64 recordCodeID() const override { return m_prenom.codeID(); }
    KLTextField *textFieldPrenom() const { return m_textFieldPrenom; }
    QCheckBox *checkBoxUppercaseByUser() const { return m_checkBoxUppercaseByUser; }
    // The default sex: 0 male, 1 female, 2 undetermined.
    QComboBox *popUpSexe() const { return m_popUpSexe; }

    // Makes the dialog for outside openers; the handle it gives closes the
    // dialog and deletes it once the event that ended it is over.
    using Maker = KLEntryDialogMaker<KLSaisiePrenomWinController, KLSaisiePrenomWindowMaker>;

protected:
    KLNote &recordNote() override { return m_prenom.note(); }
    void controlDidChange(QWidget *control) override;
    void validateRecord() override;
    void answerCancel() override;
    QString formatFailureReason() const override;
    QString storedText() const override;
    void invalidate() override;

private:
    void showRecord();

    KLPrenom m_prenom;
    KLTextField *m_textFieldPrenom = nullptr;
    QCheckBox *m_checkBoxUppercaseByUser = nullptr;
    QComboBox *m_popUpSexe = nullptr;
    KLSaisieFormatter *m_formatter = nullptr;
};
