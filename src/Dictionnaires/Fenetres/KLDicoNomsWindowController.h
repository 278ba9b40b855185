#pragma once

#include "Database/Objets DB/KLNom.h"
#include "Dictionnaires/Fenetres/KLDicoNamesWindow.h"
#include "MainDocument/KLSaisieDicoWindowContracts.h"

#include <memory>

class KLDicoNomsBrowser;

namespace Ui
{
class DicoNoms;
}

// The surname dictionary window (layout "DicoNoms") on the dictionary
// frame: the surnames of the file with their bearers, variant groups, note,
// media and the histogram of the bearers' births. A surname is edited in
// the surname dialog, renamed in place (refused when empty or when another
// surname has its sort form), removed only when nobody bears it.
class KLDicoNomsWindowController : public KLDicoNamesWindow, public KLSaisieNomOwner
{
    Q_OBJECT
public:
    explicit KLDicoNomsWindowController(MyDocument *document);
    ~KLDicoNomsWindowController() override;

    KLDicoNomsBrowser *noms() const;

    bool isSaisieValide(
        const QString &text, QString *title = nullptr, QString *message = nullptr) const override;
    void retourSaisieNom(qint64 codeID) override;

    // Makes the document's surname dictionary.
    class Maker : public KLDicoNomsWindowMaker
    {
    public:
        std::unique_ptr<KLDicoWindow> make(MyDocument &document) override;
    };

protected:
    int mediaOwnerKind() const override { return 3; }
    bool openEditDialog(qint64 codeID, bool creation) override;
    qint64 newEntryID() const override { return KLSaisieNomWindowMaker::kNouveau; }
    KLResult<void> renameEntry(const QString &text) override;
    KLNote *currentNote() override;

private:
    std::unique_ptr<Ui::DicoNoms> m_form;
    std::unique_ptr<KLNom> m_nom;
};
