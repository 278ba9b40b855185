#pragma once

#include "Database/Objets DB/KLSource.h"
#include "Dictionnaires/Fenetres/KLEntryDialog.h"
#include "Dictionnaires/Fenetres/KLSaisieSourceMediaWidgets.h"
#include "MainDocument/KLSaisieSourceWindowContract.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"

#include <QHash>
#include <QList>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLSaisieSourceMediaPanel;
class KLSplitView;
class KLTextField;
class QCheckBox;
class QComboBox;
class QSlider;
class QTabWidget;
class QTextEdit;

// The edit dialog of one source (layout "SaisieSource"): its title,
// document, repository, call number, author, date, e-mail, web address and
// archive, its kind, the nature of the record consulted, its certainty and
// privacy, its note (the transcription) and media, and the text of the
// citation the opener is changing. The transcription and the media show in
// one of two layouts, the tabs "horizontal" and "vertical".
//
// Validation refuses a source without any of its nine texts and a source
// equal to another stored one. A stored source found unchanged, with its
// citation text as given, only has its note saved and answers {"CodeID"};
// otherwise the source and its note are saved, the media of the temporary
// owner -6 move to it and the owner gets {"CodeID", "Citation"}. The
// document is marked changed either way; the dialog announces nothing.
class KLSaisieSourceWinController : public KLEntryDialogOf<KLSaisieSourceWindow>, public KLCompletionHost
{
    Q_OBJECT
public:
    // codeIDSource 1 or more edits that source; below 1 starts a new one
    // under the temporary identifier -6.
    KLSaisieSourceWinController(MyDocument &document, qint64 codeIDSource, QWidget *parent = nullptr);
    ~KLSaisieSourceWinController() override;

    const KLSource &laSource() const { return m_source; }
    KLSource &laSource() { return m_source; }
    qint64 recordCodeID() const override { return m_source.codeID(); }

    // The citation text given at opening, shown in the citation field.
    void setCitation(const QString &citation) override;
    const QString &citation() const { return m_citation; }
    bool showCitation() const { return m_showCitation; }

    // The controls of the layout.
    KLTextField *textFieldTitreSource() const { return m_textFieldTitreSource; }
    KLTextField *textFieldDocument() const { return m_textFieldDocument; }
    KLTextField *textFieldRepository() const { return m_textFieldRepository; }
    KLTextField *textFieldCote() const { return m_textFieldCote; }
    KLTextField *textFieldAuteur() const { return m_textFieldAuteur; }
    KLTextField *textFieldDate() const { return m_textFieldDate; }
    KLTextField *textFieldEmail() const { return m_textFieldEmail; }
    KLTextField *textFieldUrl() const { return m_textFieldUrl; }
    KLTextField *textFieldArchivage() const { return m_textFieldArchivage; }
    KLTextField *textFieldCitation() const { return m_textFieldCitation; }
    QComboBox *popUpTypeSource() const { return m_popUpTypeSource; }
    QComboBox *popUpNatureActe() const { return m_popUpNatureActe; }
    QSlider *sliderCertitude() const { return m_sliderCertitude; }
    QCheckBox *checkBoxSourcePrivee() const { return m_checkBoxSourcePrivee; }
    // The note's privacy, one box per layout.
    QCheckBox *checkBoxNotePrivee(int layout) const
    {
        return layout == 2 ? m_checkNotePrivee2 : m_checkNotePrivee1;
    }
    QTextEdit *textViewComment1() const { return m_textViewComment1; }
    QTextEdit *textViewComment2() const { return m_textViewComment2; }
    QTabWidget *tabViewTranscription() const { return m_tabViewTranscription; }
    KLSplitView *splitHaut() const { return m_splitHaut; }
    KLSplitView *splitHorizontal() const { return m_splitHorizontal; }
    KLSplitView *splitVertical() const { return m_splitVertical; }
    const KLSaisieSourceMediaWidgets &mediaWidgets() const { return m_mediaWidgets; }
    float previousSliderValue() const { return m_previousSliderValue; }
    KLSaisieSourceMediaPanel *mediaPanel() const { return m_mediaPanel.get(); }

    // The certainty slider moved (registered for undo).
    void changeSlider();
    // The note's privacy box was clicked in one of the layouts.
    void changeNotePrivee(QCheckBox *box);
    // The buttons inside the web-address and e-mail fields.
    void openURL();
    void sendEmail();
    // A layout was selected: its transcription and media take over.
    void tabViewDidSelectTabViewItem(int index);

    // The completion list's choice: nothing to do.
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;

    class Maker;

protected:
    KLNote &recordNote() override { return m_source.note(); }
    void controlDidChange(QWidget *control) override;
    void validateRecord() override;
    void answerCancel() override;
    // The media panel's links as last loaded: the links changed in the
    // dialog stay changed (they were written at once, with undo).
    QList<KLLienMedia> liensMediaToRestore() const override;
    QString formatFailureReason() const override { return QString(); }
    QString storedText() const override { return m_source.titre(); }
    void invalidate() override;
    void undoerDidUndo(QWidget *control) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRecord();
    // The media panel on the layouts' media controls.
    void setUpMediaPanel();
    void fieldDidBeginEditing(KLTextField *field);
    void fieldDidEndEditing(KLTextField *field);
    void fieldTextEdited(KLTextField *field);
    // The nine texts of the source, run together (empty: nothing to save).
    QString concatenatedTexts() const;
    void answer(const std::optional<QVariantMap> &retour);

    KLSource m_source;
    QString m_citation;
    bool m_showCitation = false;
    float m_previousSliderValue = 0;
    KLTextField *m_textFieldTitreSource = nullptr;
    KLTextField *m_textFieldDocument = nullptr;
    KLTextField *m_textFieldRepository = nullptr;
    KLTextField *m_textFieldCote = nullptr;
    KLTextField *m_textFieldAuteur = nullptr;
    KLTextField *m_textFieldDate = nullptr;
    KLTextField *m_textFieldEmail = nullptr;
    KLTextField *m_textFieldUrl = nullptr;
    KLTextField *m_textFieldArchivage = nullptr;
    KLTextField *m_textFieldCitation = nullptr;
    // The completion kind of each text field of the source.
    QHash<KLTextField *, int> m_completionKinds;
    // Each field's text when its editing began (an undo goes back to it).
    QHash<KLTextField *, QString> m_beginText;
    QComboBox *m_popUpTypeSource = nullptr;
    QComboBox *m_popUpNatureActe = nullptr;
    QSlider *m_sliderCertitude = nullptr;
    QCheckBox *m_checkBoxSourcePrivee = nullptr;
    QCheckBox *m_checkNotePrivee1 = nullptr;
    QCheckBox *m_checkNotePrivee2 = nullptr;
    QTextEdit *m_textViewComment1 = nullptr;
    QTextEdit *m_textViewComment2 = nullptr;
    QTabWidget *m_tabViewTranscription = nullptr;
    QWidget *m_vueCitation = nullptr;
    KLSplitView *m_splitHaut = nullptr;
    KLSplitView *m_splitHorizontal = nullptr;
    KLSplitView *m_splitVertical = nullptr;
    KLSaisieSourceMediaWidgets m_mediaWidgets;
    std::unique_ptr<KLSaisieSourceMediaPanel> m_mediaPanel;
    bool m_answered = false;
};

// Makes the dialog for outside openers; the handle it gives closes the
// dialog and deletes it once the event that ended it is over.
class KLSaisieSourceWinHandle : public KLEntryDialogHandle<KLSaisieSourceWindow>
{
public:
    using KLEntryDialogHandle::KLEntryDialogHandle;
    void setCitation(const QString &citation) override
    {
        if (auto *source = static_cast<KLSaisieSourceWinController *>(dialog()))
            source->setCitation(citation);
    }
};

class KLSaisieSourceWinController::Maker : public KLSaisieSourceWindowMaker
{
public:
    std::unique_ptr<KLSaisieSourceWindow> make(MyDocument &document, qint64 codeIDSource) override
    {
        return std::make_unique<KLSaisieSourceWinHandle>(
            new KLSaisieSourceWinController(document, codeIDSource));
    }
};
