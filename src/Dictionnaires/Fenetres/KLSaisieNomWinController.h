#pragma once

#include "Database/Objets DB/KLNom.h"
#include "Dictionnaires/Fenetres/KLEntryDialog.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class KLSaisieFormatter;
class KLTextField;
class QCheckBox;

// The edit dialog of one surname (layout "SaisieNom"): its text, the flag
// that the user fixed its letter case, its note and its media. An empty text
// is not refused: it is saved as the missing surname. A text whose sort form
// is another surname's is refused (the user merges surnames instead).
// Validation saves the surname (its bearers' sort column follows), moves the
// media of the temporary owner -3 to it, marks the document changed, calls
// the owner back with its identifier and announces the change.
class KLSaisieNomWinController : public KLEntryDialogOf<KLSaisieNomWindow>
{
    Q_OBJECT
public:
    // codeID 1 or more edits that surname; below 1 starts a new one under
    // the temporary identifier -3.
    KLSaisieNomWinController(MyDocument &document, qint64 codeID, QWidget *parent = nullptr);
    ~KLSaisieNomWinController() override;

    const KLNom &leNom() const { return m_nom; }
    KLNom &leNom() { return m_nom; }
    // Shows another record (its text and flag).
    void setLeNom(const KLNom &nom);
    qint64 recordCodeID() const override { return m_nom.codeID(); }
    KLTextField *textFieldNom() const { return m_textFieldNom; }
    QCheckBox *checkBoxUppercaseByUser() const { return m_checkBoxUppercaseByUser; }

    // Makes the dialog for outside openers; the handle it gives closes the
    // dialog and deletes it once the event that ended it is over.
    using Maker = KLEntryDialogMaker<KLSaisieNomWinController, KLSaisieNomWindowMaker>;

protected:
    KLNote &recordNote() override { return m_nom.note(); }
    void controlDidChange(QWidget *control) override;
    void validateRecord() override;
    void answerCancel() override;
    QString formatFailureReason() const override;
    QString storedText() const override;
    void invalidate() override;

private:
    KLNom m_nom;
    KLTextField *m_textFieldNom = nullptr;
    QCheckBox *m_checkBoxUppercaseByUser = nullptr;
    KLSaisieFormatter *m_formatter = nullptr;
};
