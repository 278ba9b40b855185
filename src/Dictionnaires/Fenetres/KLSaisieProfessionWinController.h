#pragma once

#include "Database/Objets DB/KLProfession.h"
#include "Dictionnaires/Fenetres/KLEntryDialog.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class KLTextField;
class QCheckBox;
class QProgressBar;

// The edit dialog of one profession (layout "SaisieProfession"): its wording,
// its note with the note's private flag, and its media. An empty wording and
// a wording that is another profession's (up to letter case and accents) are
// refused. Creating or respelling a profession rewrites the professions of
// the persons concerned, a busy indicator showing meanwhile. Validation moves
// the media of the temporary owner -7 to the entry and marks the document
// changed; the owner is told whether the other windows must hear of the
// change (a creation, a respelling, a new note or private state), and
// announces it.
class KLSaisieProfessionWinController : public KLEntryDialogOf<KLSaisieProfessionWindow>
{
    Q_OBJECT
public:
    // codeID 1 or more edits that profession; below 1 starts a new one under
    // the temporary identifier -7.
    KLSaisieProfessionWinController(MyDocument &document, qint64 codeID, QWidget *parent = nullptr);
    ~KLSaisieProfessionWinController() override;

    const KLProfession &laProfession() const { return m_profession; }
    KLProfession &laProfession() { return m_profession; }
    // Shows another record (its wording).
    void setLaProfession(const KLProfession &profession);
    qint64 recordCodeID() const override { return m_profession.codeID(); }
    KLTextField *textFieldProfession() const { return m_textFieldProfession; }
    QCheckBox *notePrivButton() const { return m_notePrivButton; }
    // The busy indicator of the rewriting of people's professions.
    QProgressBar *progressIndicator() const { return m_progressIndicator; }

    // Makes the dialog for outside openers; the handle it gives closes the
    // dialog and deletes it once the event that ended it is over.
    using Maker = KLEntryDialogMaker<KLSaisieProfessionWinController, KLSaisieProfessionWindowMaker>;

protected:
    KLNote &recordNote() override { return m_profession.note(); }
    void controlDidChange(QWidget *control) override;
    void validateRecord() override;
    void answerCancel() override;
    QString formatFailureReason() const override;
    QString storedText() const override;
    void invalidate() override;

private:
    KLProfession m_profession;
    KLTextField *m_textFieldProfession = nullptr;
    QCheckBox *m_notePrivButton = nullptr;
    QProgressBar *m_progressIndicator = nullptr;
    // As the dialog opened: the note's plain text, the wording, the private state.
    QString m_textComment;
    QString m_oldProfessionStr;
    bool m_notePriv = false;
};
