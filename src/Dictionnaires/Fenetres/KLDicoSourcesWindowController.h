#pragma once

#include "Dictionnaires/Fenetres/KLDictionaryWindow.h"
#include "Dictionnaires/KLDicoSourcesBrowser.h"
#include "MainDocument/KLDicoWindowContract.h"
#include "MainDocument/KLSaisieSourceWindowContract.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"

#include <QHash>
#include <QPointer>

#include <memory>

class KLDicoSourcesBrowser;
class KLSource;
class KLSourceUsesModel;
class KLTextField;

namespace Ui
{
class DicoSources;
}

// The source dictionary window (layout "DicoSources") on the dictionary
// frame: the sources of the file with their note, media and private box,
// their nine detail fields edited in place (each accepted edit saved at
// once), the events that cite the current source, the source dialog for a
// new or the selected source, the replacement of a source by another and
// the removal of the sources that nothing cites.
class KLDicoSourcesWindowController : public KLDictionaryWindow,
                                      public KLDicoSourcesWindow,
                                      public KLSaisieSourceOwner,
                                      public KLCompletionHost
{
    Q_OBJECT
public:
    using Field = KLDicoSourcesBrowser::Field;

    explicit KLDicoSourcesWindowController(MyDocument *document);
    ~KLDicoSourcesWindowController() override;

    KLDicoSourcesBrowser *sources() const;
    Ui::DicoSources &form() const { return *m_form; }
    KLTextField *field(Field field) const;
    KLSourceUsesModel *usesModel() const { return m_uses; }
    QMenu *sourcesOptionsMenu() const { return m_options; }
    // The open replacement sheet, null when none.
    KLDictionaryPickSheet *replaceSheet() const;
    // The current source (identifier 0 without selection).
    const KLSource &laSource() const;

    // --- KLDicoSourcesWindow ------------------------------------------------------------
    void show() override;
    void close() override;
    // True (leaving refused) while the date field holds an invalid date.
    bool cancelLeave() override;
    // Shows the source: clears a search that hides it; an unknown one
    // selects nothing.
    void selectSourceById(qint64 codeID) override;

    // --- Commands ---------------------------------------------------------------------
    // A press in the private box of a row: inverted and saved at once.
    void togglePrivee(int row);
    // A double click in the uses list (the selected row only): the event
    // becomes the target of the document's navigation.
    void doubleClicListeUtilisations(int row);
    void showSheetPickReplace();
    // The end of a detail field's editing: the checks, then the save.
    // True when the edit was taken.
    bool fieldEditingFinished(Field field);
    // The date check: an invalid date alerts, a future one warns.
    bool isDateSaisieValide(const QString &text);
    void openURL();
    void sendEmail();

    // --- KLSaisieSourceOwner, KLCompletionHost -------------------------------------------
    void retourSaisieSource(const std::optional<QVariantMap> &retour) override;
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;

    class Maker : public KLDicoSourcesWindowMaker
    {
    public:
        std::unique_ptr<KLDicoSourcesWindow> make(MyDocument &document) override;
    };

protected:
    int mediaOwnerKind() const override { return 5; }
    bool openEditDialog(qint64 codeID, bool creation) override;
    qint64 newEntryID() const override { return KLSaisieSourceWindowMaker::kNouvelleSource; }
    KLResult<void> renameEntry(const QString &text) override;
    KLNote *currentNote() override;

private:
    // The current source as a record, reloaded when the selection moves.
    KLSource &source();
    void fillFields();
    void loadUses();
    void endReplace(qint64 codeID);
    void rebuildOptions();

    std::unique_ptr<Ui::DicoSources> m_form;
    std::unique_ptr<KLSource> m_source;
    QHash<KLTextField *, Field> m_fields;
    KLSourceUsesModel *m_uses = nullptr;
    QMenu *m_options = nullptr;
    QPointer<KLDictionaryPickSheet> m_replaceSheet;
    // Set while a field's refusal puts the focus back (no second check).
    bool m_refusing = false;
};
