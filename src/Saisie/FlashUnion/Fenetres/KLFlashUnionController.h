#pragma once

#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Saisie/CreationRapide/KLFlashUnionValues.h"
#include "Saisie/Sources/KLSaisieSourceOpener.h"
#include "Saisie/Sources/KLSourceEventOwner.h"
#include "Saisie/Temoins/KLTemoinsOwner.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLSourceEventController;
class KLTemoinsController;
class KLView;
class KLWindowController;
class MyDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QWidget;
struct KLFlashUnionUi;

// What the union panel asks of the quick-entry window that embeds it.
class KLFlashUnionOwner
{
public:
    virtual ~KLFlashUnionOwner() = default;

    // The window's controller: its window (end of editing, second fake-modal
    // level of the source window) and its completion list, which the panel
    // uses for its own fields.
    virtual KLWindowController *flashWindowController() const = 0;
    // The displayed option tags of the quick-entry window, keyed by the tag in
    // decimal; only the presence of a key counts.
    virtual QVariantMap dicOptionsAffichage() const = 0;
    // The visible fields of the person panel in key-view order: Tab from the
    // last field of the union panel goes to the first of these.
    virtual QList<QWidget *> arrayTabulationsIndi() const = 0;
    // "%1 & %2" of the two spouses' names with short dates.
    virtual QString strConjointsNomPrenomsDatesCourtes() const = 0;
    // Reloads every citation of the window that cites that source and
    // announces the change (0 refreshes none).
    virtual void miseAJourSources(qint64 sourceID) = 0;
    // The window's own enableControls (buttons, sex lock, both panels).
    virtual void enableControls() = 0;
};

// The union panel of the quick-entry window of a new spouse (layout
// "FlashUnion"): union type and status, the kind of union event, its date
// and time, place and subdivision, the ages of husband and wife, the
// act-search state, the private flag, and the witness and citation lists
// kept in memory. Nothing is written to the family file: the window reads
// values() at validation and creates the union and its event.
class KLFlashUnionController : public QObject,
                               public KLViewDelegate,
                               public KLViewDragAndDrop,
                               public KLCompletionHost,
                               public KLTextFieldDelegate,
                               public KLTemoinsOwner,
                               public KLSourceEventOwner,
                               public KLSaisieSourceOwner
{
    Q_OBJECT
public:
    // initWithMainController:document: — builds the layout and sets it up.
    // The view is made in `parent`; the owner keeps the panel itself and
    // deletes it (with its view) after invalidate().
    KLFlashUnionController(KLFlashUnionOwner &owner, MyDocument &document, QWidget *parent = nullptr);
    ~KLFlashUnionController() override;

    // The panel's view, to place in the window's union area.
    QWidget *view() const;

    KLFlashUnionOwner *mainController() const { return m_owner; }
    MyDocument *mainDocument() const override { return m_document; }

    // Fills the panel from a family-entry row's parameters ("typeUnion",
    // "date", "lieu").
    void changeFieldsFromSaisieZOZ(const QVariantMap &fields);
    // Lays the sections and lists out from the owner's display options and
    // rebuilds the key-view order.
    void positionneVues() override;
    void enableControls() override;
    // Releases the document and ends the observations.
    void invalidate();

    // The content height found by the last layout.
    double hauteurNecessaire() const { return m_hauteurNecessaire; }
    // The visible text fields in key-view order.
    const QList<QWidget *> &arrayTabulations() const { return m_arrayTabulations; }

    // What the window reads at validation.
    KLFlashUnionValues values() const;
    // The event type of the selected kind of union event.
    qint64 typeEvenementUnion() const;
    // The tag of the selected act-search item.
    qint64 etatRecherche() const;
    qint64 idLieuUnion() const { return m_idLieuUnion; }
    QString strInfosOwner() const override;

    // --- Actions of the layout -------------------------------------------------------
    void qzLieuUnion();
    void changePopUp(QComboBox *popUp);
    void changeButton();
    void addTemoins();
    // A pop-up of the window is about to open (ends the editing).
    void popUpWillOpen(QComboBox *popUp);

    // --- Widgets -------------------------------------------------------------------------
    QComboBox *popTypeUnion() const;
    QComboBox *popStatutUnion() const;
    QComboBox *popUnion() const;
    QComboBox *popActe() const;
    QLabel *labelTitre() const;
    QLabel *labelDayOfWeek() const;
    QSplitter *splitVertical() const;
    QScrollArea *scrollView() const;
    KLTextField *textFieldDate() const;
    KLTextField *textFieldHeure() const;
    KLTextField *textFieldLieu() const;
    KLTextField *textFieldLieuComplet() const;
    KLTextField *textFieldSubdivision() const;
    KLTextField *textFieldAgeLui() const;
    KLTextField *textFieldAgeElle() const;
    QCheckBox *btnPrivate() const;
    KLView *vueGauche() const;
    KLView *vueDroite() const;
    QWidget *vueUnion() const;
    QWidget *vueHeure() const;
    QWidget *vueSubdivision() const;
    QWidget *vueAges() const;
    QWidget *vueInfos() const;
    KLTemoinsController *temoinsController() const { return m_temoins.get(); }
    KLSourceEventController *sourcesController() const { return m_sources.get(); }

    // --- Text fields ----------------------------------------------------------------------
    void didBecomeFirstResponder(KLTextField *field) override;
    void controlTextDidBeginEditing(KLTextField *field);
    void controlTextDidChange(KLTextField *field);
    bool textShouldEndEditing(KLTextField *field);
    void controlTextDidEndEditing(KLTextField *field);
    // KLCompletionHost: an entry chosen in the completion list.
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;

    // --- KLTemoinsOwner --------------------------------------------------------------------
    void willPerformActionOnTemoins() override;
    void didChooseNewTemoin(const KLLienIndividu &lien) override;
    void removeTemoin(const KLLienIndividu &lien) override;

    // --- KLSourceEventOwner ----------------------------------------------------------------
    void didChooseNewSource(const KLSourceChoice &choice) override;
    void removeLienSource(qint64 codeID) override;
    void didDoubleClickInSourcesList(const KLCoupleSourceLien &row) override;
    // The source window's answer (none when cancelled); the window is closed.
    void retourSaisieSource(const std::optional<QVariantMap> &retour) override;
    KLSaisieSourceWindow *saisieSource() const { return m_saisieSource.window(); }

    // --- KLViewDelegate: a click in a column ends the editing ---------------------------------
    void didMouseDownInView(KLView *view) override;

    // --- KLViewDragAndDrop -----------------------------------------------------------------
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The layout "FlashUnion".
    void buildFlashUnion(QWidget *parent);
    void wireFields();
    void layoutUnionSection();
    void endEditingAndFocus();
    void showLieu(qint64 lieuID, bool withTown);
    KLListeCompletionController *completionList() const;
    QWidget *ownerWindow() const;
    KLEvenement newEvent(qint64 type) const;

    struct Impl;
    std::unique_ptr<Impl> d;
    KLFlashUnionOwner *m_owner = nullptr;
    MyDocument *m_document = nullptr;
    KLSaisieSourceOpener m_saisieSource;
    std::unique_ptr<KLTemoinsController> m_temoins;
    std::unique_ptr<KLSourceEventController> m_sources;
    QList<QWidget *> m_arrayTabulations;
    QString m_strBeginEditing;
    qint64 m_idLieuUnion = 0;
    qint64 m_previousMenuSelectedItem = 0;
    double m_hauteurNecessaire = 0;
};
