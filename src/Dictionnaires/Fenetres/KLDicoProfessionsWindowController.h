#pragma once

#include "Dictionnaires/Fenetres/KLDictionaryWindow.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class KLDicoProfessionsBrowser;
class KLProfession;
class KLWordCloudTextField;
class QProgressBar;

namespace Ui
{
class DicoProfessions;
}

// The profession dictionary window (layout "DicoProfessions") on the
// dictionary frame: the professions of the file with their uses, variant
// groups and histogram of the bearers' births, the word cloud of the file's
// professions by bearers, and the indicator shown while persons' profession
// texts are rewritten.
class KLDicoProfessionsWindowController : public KLDictionaryWindow, public KLSaisieProfessionOwner
{
    Q_OBJECT
public:
    explicit KLDicoProfessionsWindowController(MyDocument *document);
    ~KLDicoProfessionsWindowController() override;

    KLDicoProfessionsBrowser *professions() const;
    QProgressBar *progressIndicator() const { return m_progress; }
    KLWordCloudTextField *wordCloud() const { return m_wordCloud; }

    void retourSaisieProfession(qint64 codeID, bool changed) override;

    // Makes the document's profession dictionary.
    class Maker : public KLDicoProfessionsWindowMaker
    {
    public:
        std::unique_ptr<KLDicoWindow> make(MyDocument &document) override;
    };

protected:
    int mediaOwnerKind() const override { return 6; }
    bool openEditDialog(qint64 codeID, bool creation) override;
    qint64 newEntryID() const override { return KLSaisieProfessionWindowMaker::kNouveau; }
    KLResult<void> renameEntry(const QString &text) override;
    void afterRewrite(Rewrite what) override;
    void fillWordCloud() override;
    KLNote *currentNote() override;

private:
    std::unique_ptr<Ui::DicoProfessions> m_form;
    // The current entry as a record, for its note and its rename.
    std::unique_ptr<KLProfession> m_profession;
    QProgressBar *m_progress = nullptr;
    KLWordCloudTextField *m_wordCloud = nullptr;
};
