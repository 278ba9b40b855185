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
// changed; the owner is told whether people's texts or the note changed, and
// announces the change to the other windows.
class KLSaisieProfessionWinController : public KLEntryDialog, public KLSaisieProfessionWindow
{
    Q_OBJECT
public:
    // codeID 1 or more edits that profession; below 1 starts a new one
    // (normally the temporary identifier -7).
    KLSaisieProfessionWinController(MyDocument &document, qint64 codeID, QWidget *parent = nullptr);
    ~KLSaisieProfessionWinController() override;

    const KLProfession &laProfession() const { return m_profession; }
    KLProfession &laProfession() { return m_profession; }
    void setLaProfession(const KLProfession &profession);
    qint64 recordCodeID() const override { return m_profession.codeID(); }
    KLTextField *textFieldProfession() const;
    QCheckBox *notePrivButton() const { return m_notePrivButton; }
    // The busy indicator of the rewriting of people's professions.
    QProgressBar *progressIndicator() const { return m_progressIndicator; }

    KLSaisieProfessionOwner *originOwner() const { return m_originOwner; }

    // --- KLSaisieProfessionWindow --------------------------------------------------
    void setOriginOwner(KLSaisieProfessionOwner *owner) override { m_originOwner = owner; }
    void show() override;
    void close() override;
    void openModalFirstLevel() override;
    void closeModalFirstLevel() override;
    void openModalSecondLevel() override;
    void closeModalSecondLevel() override;

    // Makes the dialog for outside openers; the handle it gives closes the
    // dialog and deletes it once the event that ended it is over.
    class Maker : public KLSaisieProfessionWindowMaker
    {
    public:
        std::unique_ptr<KLSaisieProfessionWindow> make(MyDocument &document, qint64 codeID) override;
    };

protected:
    void invalidate() override;

private:
    KLProfession m_profession;
    KLSaisieProfessionOwner *m_originOwner = nullptr;
    QCheckBox *m_notePrivButton = nullptr;
    QProgressBar *m_progressIndicator = nullptr;
    QString m_textComment;
    QString m_oldProfessionStr;
    bool m_notePriv = false;
};
