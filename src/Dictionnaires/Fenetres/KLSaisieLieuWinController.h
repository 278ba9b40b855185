#pragma once

#include "Database/Objets DB/KLLieu.h"
#include "Dictionnaires/Fenetres/KLEntryDialog.h"
#include "Dictionnaires/Fenetres/KLLocaliseController.h"
#include "Dictionnaires/Fenetres/KLSaisieLieuRules.h"
#include "Dictionnaires/Fenetres/KLViewLieu.h"
#include "MainDocument/KLSaisieLieuWindowContract.h"
#include "Outils/Categories/KLAttributedString.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>

#include <memory>
#include <optional>

class KLSaisieFormatter;
class KLSplitView;
class KLTableView;
class KLTextField;
class QCheckBox;
class QPushButton;

// The edit dialog of one place (layout "SaisieLieu"): town, place code,
// county, region, country and coordinates, the user's letter-case flag, the
// note and the media. The town completes from the file's places and the
// gazetteer's towns, the county, region and country from the file's places.
// A search lists places found for a text; the pointer over Complete or
// Replace previews, in blue placeholders, what the selected result would put
// into the fields; the map centres on the place and a click on it writes its
// coordinates into the fields.
//
// Validation refuses a place without any text; a place that duplicates
// another ends as a cancel does for the media and writes nothing; an
// existing place left as it was writes nothing and announces nothing. Other
// validations save the place and its note, move the media of the temporary
// owner -5, mark the document changed, call the owner back with the
// identifier and announce the change.
class KLSaisieLieuWinController : public KLEntryDialogOf<KLSaisieLieuWindow>, public KLCompletionHost
{
    Q_OBJECT
public:
    using Tag = KLSaisieLieuRules::Tag;
    using Mode = KLSaisieLieuRules::Mode;

    // codeIDLieu 1 or more edits that place; below 1 starts a new one under
    // the temporary identifier -5.
    KLSaisieLieuWinController(MyDocument &document, qint64 codeIDLieu, QWidget *parent = nullptr);
    ~KLSaisieLieuWinController() override;

    const KLLieu &leLieu() const { return m_lieu; }
    KLLieu &leLieu() { return m_lieu; }
    // Shows another place (for a new one: its town typed in a place field,
    // whose search answers are then listed).
    void setLeLieu(const KLLieu &lieu) override;
    qint64 recordCodeID() const override { return m_lieu.codeID(); }
    qint64 codeIdOrigine() const { return m_codeIdOrigine; }
    // The place the map shows again when the network comes back.
    const KLLieu &currentLieu() const { return m_currentLieu; }
    bool coordChanged() const { return m_coordChanged; }

    // The seven fields by tag (0 town ... 6 longitude).
    KLTextField *textField(int tag) const { return m_fields.value(tag); }
    KLTextField *textFieldRecherche() const { return m_textFieldRecherche; }
    QCheckBox *checkBoxUppercaseByUser() const { return m_checkBoxUppercaseByUser; }
    KLTableView *tableView() const { return m_tableView; }
    QPushButton *btnCompleter() const { return m_btnCompleter; }
    QPushButton *btnRemplacer() const { return m_btnRemplacer; }
    QPushButton *btnRechercher() const { return m_btnRechercher; }
    QWidget *vueCarte() const { return m_vueCarte; }
    KLViewLieu *map() const { return m_map; }
    KLLocaliseController *localiseController() const { return m_controller.get(); }
    KLSplitView *splitPlace() const { return m_splitPlace; }
    const QList<KLLieu> &resultats() const { return m_results.resultats(); }
    KLSaisieFormatter *formatter() const { return m_formatter; }

    // The buttons of the layout.
    void completerLieu();
    void remplacerLieu();
    void rechercher();
    // Writes a value or a preview into a field.
    void checkTfield(KLTextField *field, const QString &value, Mode mode);

    // The completion list's choice in one of the dialog's fields.
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;
    // A choice in the town field.
    void completionDidChangeField(qint64 idSelectedElt) override;

    class Maker;

protected:
    KLNote &recordNote() override { return m_lieu.note(); }
    void controlDidChange(QWidget *control) override;
    void validateRecord() override;
    void answerCancel() override;
    QString formatFailureReason() const override;
    QString storedText() const override;
    void invalidate() override;
    void undoerDidUndo(QWidget *control) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRecord();
    // The fields' editing, beyond the town's which the frame follows.
    void fieldDidBeginEditing(KLTextField *field);
    void fieldDidEndEditing(KLTextField *field);
    void fieldTextEdited(KLTextField *field);
    // Sets a field's text through the formatter of its kind.
    void setFieldText(KLTextField *field, const QString &text);
    int formatterKindOf(const QWidget *field) const;
    // The place takes the edited record's identity: identifier, note,
    // variant group and the user's letter-case flag.
    KLLieu adopted(KLLieu lieu) const;
    void setRecord(const KLLieu &lieu);
    // The pointer over the Complete (true) or Replace button.
    void mouseEntered(bool completer);
    void mouseExited();
    void selectionDidChange();
    void showResults(const QList<KLLieu> &places);
    void searchFor(const QString &text);
    void handleCoordChanged(const KLNotification &notification);
    void connexionOkNotified();
    // The map shown and centred on the place.
    void centreMap(const KLLieu &lieu);
    // The map on the place at opening, or the search of its town.
    void loadMap();
    void loadCarteErreur(int code);
    bool mapConnexionKo() const;
    // Ends the dialog as a cancel does for the media, then answers the owner.
    void endAsDuplicate();
    void answer(qint64 codeID);

    KLLieu m_lieu;
    KLLieu m_currentLieu;
    qint64 m_codeIdOrigine = 0;
    KLAttributedString m_noteOrigine;
    bool m_notePrivateOrigine = false;
    QMap<int, KLTextField *> m_fields;
    // Each field's text when its editing began (an undo goes back to it).
    QHash<KLTextField *, QString> m_beginText;
    KLTextField *m_textFieldRecherche = nullptr;
    QCheckBox *m_checkBoxUppercaseByUser = nullptr;
    KLTableView *m_tableView = nullptr;
    QPushButton *m_btnCompleter = nullptr;
    QPushButton *m_btnRemplacer = nullptr;
    QPushButton *m_btnRechercher = nullptr;
    QWidget *m_vueCarte = nullptr;
    QPointer<KLViewLieu> m_map;
    std::unique_ptr<KLLocaliseController> m_controller;
    KLSplitView *m_splitPlace = nullptr;
    KLSaisieFormatter *m_formatter = nullptr;
    KLSaisieLieuResultsModel m_results;
    // The values a Complete writes into the fields that were empty, by key.
    QMap<QString, QString> m_dicoRemplacer;
    // The result under preview.
    std::optional<KLLieu> m_toReplace;
    // The fields' texts when the pointer entered a button, put back when it leaves.
    QStringList m_textsBeforePreview;
    bool m_completed = false;
    bool m_replaced = false;
    bool m_coordChanged = false;
    bool m_answered = false;
};

// The handle outside openers hold: the window's calls, the place's among them.
class KLSaisieLieuWinHandle : public KLEntryDialogHandle<KLSaisieLieuWindow>
{
public:
    using KLEntryDialogHandle::KLEntryDialogHandle;
    void setLeLieu(const KLLieu &lieu) override
    {
        if (auto *place = static_cast<KLSaisieLieuWinController *>(dialog()))
            place->setLeLieu(lieu);
    }
    void completionDidChangeField(qint64 idSelectedElt) override
    {
        if (auto *place = static_cast<KLSaisieLieuWinController *>(dialog()))
            place->completionDidChangeField(idSelectedElt);
    }
};

// Makes the dialog for outside openers; the handle it gives closes the
// dialog and deletes it once the event that ended it is over.
class KLSaisieLieuWinController::Maker : public KLSaisieLieuWindowMaker
{
public:
    std::unique_ptr<KLSaisieLieuWindow> make(MyDocument &document, qint64 codeIDLieu) override
    {
        return std::make_unique<KLSaisieLieuWinHandle>(new KLSaisieLieuWinController(document, codeIDLieu));
    }
};
