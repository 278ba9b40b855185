#pragma once

#include "Database/Objets DB/KLPrenom.h"
#include "Dictionnaires/Fenetres/KLDicoNamesWindow.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class KLDicoPrenomsBrowser;

namespace Ui
{
class DicoPrenoms;
}

// The first-name dictionary window (layout "DicoPrenoms") on the dictionary
// frame: the first names of the file with their default sex, bearers,
// variant groups, note, media and the histogram of the bearers' births. A
// first name is edited in the first-name dialog, renamed in place under the
// rules of a single first name (a respelling is written into its bearers'
// first names), removed only when nobody bears it.
class KLDicoPrenomsWindowController : public KLDicoNamesWindow, public KLSaisiePrenomOwner
{
    Q_OBJECT
public:
    explicit KLDicoPrenomsWindowController(MyDocument *document);
    ~KLDicoPrenomsWindowController() override;

    KLDicoPrenomsBrowser *prenoms() const;

    bool isSaisieValide(
        const QString &text, QString *title = nullptr, QString *message = nullptr) const override;
    void retourSaisiePrenom(qint64 codeID) override;

    // Makes the document's surname dictionary.
    class Maker : public KLDicoPrenomsWindowMaker
    {
    public:
        std::unique_ptr<KLDicoWindow> make(MyDocument &document) override;
    };

protected:
    int mediaOwnerKind() const override { return 4; }
    bool openEditDialog(qint64 codeID, bool creation) override;
    qint64 newEntryID() const override { return KLSaisiePrenomWindowMaker::kNouveau; }
    KLResult<void> renameEntry(const QString &text) override;
    KLNote *currentNote() override;

private:
    std::unique_ptr<Ui::DicoPrenoms> m_form;
    std::unique_ptr<KLPrenom> m_prenom;
};
