#pragma once

#include "Database/Objets DB/KLIndividu.h"
#include "Outils/Controls/Completion/Fenetres/KLListeCompletionController.h"
#include "Outils/Controls/Fenetres/KLTextField.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Controls/Fenetres/KLViewDelegate.h"
#include "Outils/Controls/Fenetres/KLViewDragAndDrop.h"
#include "Saisie/FlashIndi/Fenetres/KLFlashIndiOwner.h"
#include "Saisie/FlashIndi/KLFlashIndiDrop.h"
#include "Saisie/FlashIndi/KLFlashIndiLayout.h"
#include "Saisie/Sources/KLSaisieSourceOpener.h"
#include "Saisie/Sources/KLSourceEventOwner.h"
#include "Saisie/Temoins/KLTemoinsOwner.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <vector>

class KLMediaViewerInterface;
class KLSaisieFormatterInterface;
class KLSourceEventController;
class KLTemoinsController;
class KLWindow;
class MyDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
struct KLFlashIndiValues;

// The person panel of the quick entry of a person (layout "FlashIndi"):
// identity fields, the media strip, a birth block and a death block with
// their places, witnesses and citations. Nothing typed is written while the
// user works: the window reads values() when the entry is validated and the
// creation writes the person, its events and their links. The window places
// view() in its person area and lays the panel out again (positionneVues)
// when its display options change.
class KLFlashIndiController : public QObject,
                              public KLTextFieldDelegate,
                              public KLViewDelegate,
                              public KLViewDragAndDrop,
                              public KLTemoinsOwner,
                              public KLSourceEventOwner,
                              public KLSaisieSourceOwner,
                              public KLCompletionHost
{
    Q_OBJECT
public:
    // initWithMainController:document:
    KLFlashIndiController(KLFlashIndiOwner *mainController, MyDocument *document, QObject *parent = nullptr);
    ~KLFlashIndiController() override;

    // Ends the observations and drops the window, the document and the lists;
    // the window calls it before it lets the panel go.
    void invalidate();

    // The panel's view, to be placed in the window's person area.
    QWidget *view() const;
    // The field that takes the focus when the window opens.
    KLTextField *firstField() const { return m_textFieldNom; }

    // Initial values handed to the window ("nom", "prenoms", "sexe",
    // "dateNaissance", "lieuNaissance", "dateDeces", "lieuDeces",
    // "secondaire", "nomConjoint", "prenomsConjoint").
    void changeFieldsFromSaisieZOZ(const QVariantMap &values);

    // Adding witnesses and citations is allowed exactly while the surname
    // is not empty.
    void enableControls() override;

    // The sex lock: on, the sex field is disabled and, in the roles that
    // impose a sex, shows that sex again.
    QPushButton *btnLockSexe() const { return m_btnLockSexe; }
    void setSexeLocked(bool locked);
    void lockUnlockSexe();

    // Lays the rows out by the window's display options (which rows show,
    // the time and age of the events, the tab order) and computes the height
    // the shown rows need.
    void positionneVues() override;
    double hauteurNecessaire() const { return m_hauteurNecessaire; }
    // The text fields of the shown rows in tab order (rebuilt by each layout).
    const QList<KLTextField *> &arrayTabulations() const { return m_arrayTabulations; }
    // The key-view chain over those fields (Tab and Backtab follow it): the
    // last leads to the union panel's date in the spouse roles, else back to
    // the first. None for a field outside the chain.
    QWidget *nextKeyView(KLTextField *field) const;
    QWidget *previousKeyView(KLTextField *field) const;

    // What the window and the creation read.
    KLFlashIndiValues values() const;
    qint64 sexe() const;
    int signature() const;
    int filiation() const;
    qint64 typeEventNaissance() const;
    qint64 typeEventDeces() const;
    qint64 etatRechercheEventNaissance() const;
    qint64 etatRechercheEventDeces() const;
    qint64 idLieuNaissance() const { return m_idLieuNaissance; }
    qint64 idLieuDeces() const { return m_idLieuDeces; }
    const KLIndividu &mNewIndi() const { return m_newIndi; }
    // The caption of the person being entered (surname, first names, dates).
    QString strInfosOwner() const override;

    // The usual first name: the menu of the first-names field's button, and
    // the choice of one of its items (negative tags are ignored).
    void openMenuPrenomUsuel();
    void didSelectPrenomUsuel(qint64 tag);
    // The place look-up buttons.
    void qzLieuNaissance();
    void qzLieuDeces();

    // --- Controls, for the window, the tests and the screens ---------------------------
    KLView *vuePrincipale() const { return m_vuePrincipale; }
    KLTextField *textFieldNom() const { return m_textFieldNom; }
    KLTextField *textFieldPrefixe() const { return m_textFieldPrefixe; }
    KLTextField *textFieldSuffixe() const { return m_textFieldSuffixe; }
    KLTextField *textFieldPrenoms() const { return m_textFieldPrenoms; }
    KLTextField *textFieldSurnom() const { return m_textFieldSurnom; }
    KLTextField *textFieldSexe() const { return m_textFieldSexe; }
    KLTextField *textFieldProfession() const { return m_textFieldProfession; }
    KLTextField *textFieldTitre() const { return m_textFieldTitre; }
    KLTextField *textFieldNumeroUtilisateur() const { return m_textFieldNumeroUtilisateur; }
    QCheckBox *btnConfidentiel() const { return m_btnConfidentiel; }
    QCheckBox *btnMarque() const { return m_btnMarque; }
    QCheckBox *btnSansPosterite() const { return m_btnSansPosterite; }
    QCheckBox *btnSansAlliance() const { return m_btnSansAlliance; }
    QCheckBox *btnSecondaire() const { return m_btnSecondaire; }
    QComboBox *popSignature() const { return m_popSignature; }
    QComboBox *popFiliation() const { return m_popFiliation; }
    QToolButton *popBtnOptionsIdentite() const { return m_popBtnOptionsIdentite; }
    QComboBox *popTypeNaissance() const { return m_popTypeNaissance; }
    KLTextField *textFieldNaisDate() const { return m_textFieldNaisDate; }
    QLabel *labelNaisDayOfWeek() const { return m_labelNaisDayOfWeek; }
    KLTextField *textFieldNaisHeure() const { return m_textFieldNaisHeure; }
    KLTextField *textFieldNaisLieu() const { return m_textFieldNaisLieu; }
    QLabel *textFieldNaisLieuComplet() const { return m_textFieldNaisLieuComplet; }
    KLTextField *textFieldNaisSubdivision() const { return m_textFieldNaisSubdivision; }
    QComboBox *popUpNaissanceActe() const { return m_popUpNaissanceActe; }
    QCheckBox *btnNaissancePrivate() const { return m_btnNaissancePrivate; }
    QComboBox *popTypeDeces() const { return m_popTypeDeces; }
    KLTextField *textFieldDecesDate() const { return m_textFieldDecesDate; }
    QLabel *labelDecesDayOfWeek() const { return m_labelDecesDayOfWeek; }
    KLTextField *textFieldDecesHeure() const { return m_textFieldDecesHeure; }
    KLTextField *textFieldDecesAge() const { return m_textFieldDecesAge; }
    KLTextField *textFieldDecesLieu() const { return m_textFieldDecesLieu; }
    QLabel *textFieldDecesLieuComplet() const { return m_textFieldDecesLieuComplet; }
    KLTextField *textFieldDecesSubdivision() const { return m_textFieldDecesSubdivision; }
    KLTextField *textFieldDecesCause() const { return m_textFieldDecesCause; }
    QComboBox *popUpDecesActe() const { return m_popUpDecesActe; }
    QCheckBox *btnDecesPrivate() const { return m_btnDecesPrivate; }
    KLTemoinsController *naissanceTemoinsController() const { return m_naissanceTemoins; }
    KLTemoinsController *decesTemoinsController() const { return m_decesTemoins; }
    KLSourceEventController *naissanceSourcesController() const { return m_naissanceSources; }
    KLSourceEventController *decesSourcesController() const { return m_decesSources; }
    // A row view by its layout name ("vueNom", "vueNaissanceTemoins" …).
    QWidget *rowView(const QString &name) const;

    // --- KLViewDragAndDrop -----------------------------------------------------------------
    Qt::DropAction validateDropOnView(QWidget *view, const QDropEvent *sender) override;
    void didDropOnView(QWidget *view, const QDropEvent *sender) override;

    // --- KLViewDelegate: a click in the panel ends its editing ----------------------
    void didMouseDownInView(KLView *view) override;

    // --- KLTextFieldDelegate -------------------------------------------------------------
    void didBecomeFirstResponder(KLTextField *field) override;

    // --- KLCompletionHost --------------------------------------------------------------------
    void completionDidChangeField(QObject *field, qint64 idSelectedElt) override;

    // --- The lists' owner --------------------------------------------------------------------
    MyDocument *mainDocument() const override;
    void willPerformActionOnTemoins() override;
    void didChooseNewTemoin(const KLLienIndividu &lien) override;
    void removeTemoin(const KLLienIndividu &lien) override;
    void didEditTemoin(const KLLienIndividu &lien) override;
    void didChooseNewSource(const KLSourceChoice &choice) override;
    void removeLienSource(qint64 codeID) override;
    void didEditSource(const KLSourceEdit &edit) override;
    void didDoubleClickInSourcesList(const KLCoupleSourceLien &row) override;
    // The reply of the source entry window opened from a citation list (none
    // when cancelled): the window is closed and the citations of the source
    // under "CodeID" are refreshed.
    void retourSaisieSource(const std::optional<QVariantMap> &reply) override;
    KLSaisieSourceWindow *saisieSource() const { return m_saisieSource.window(); }

signals:
    // The candidates filters of the window follow the surname, the first
    // names and the sex.
    void changeFiltreNom(const QString &text, bool endOfEditing);
    void changeFiltrePrenom(const QString &text, bool endOfEditing);
    void changeFiltreSexe(qint64 sexe);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFlashIndi();
    void buildEventBlock(bool naissance, QVBoxLayout *main);
    void awakeFromNib();
    void wireControls();
    void installFormatters();
    QList<KLTextField *> allFields() const;
    KLListeCompletionController *completion() const;
    KLWindow *fieldWindow() const;
    // Ends the editing in the panel's window.
    void endEditing();
    void controlTextDidChange(KLTextField *field);
    void controlTextDidEndEditing(KLTextField *field);
    void changeSexeWithPrenoms();
    // The place of the birth or the death, shown in full (and its town
    // written into the place field when asked).
    void setLieu(bool naissance, qint64 lieuID, bool writeTown);
    void changePopUp(QComboBox *popUp);
    void changeButton();
    bool canCreateEvent() const;
    // A list changed: the panel lays itself out again, the window updates.
    void listsChanged();
    KLFlashIndiDrop::Zone zoneAt(const QPointF &point) const;
    KLFlashIndiLayout::Input layoutInput() const;
    QWidget *rowWidget(KLFlashIndiLayout::Row row) const;
    KLTextField *fieldWidget(KLFlashIndiLayout::Field field) const;

    QPointer<MyDocument> m_document;
    KLSaisieSourceOpener m_saisieSource;
    KLFlashIndiOwner *m_mainController = nullptr;
    KLIndividu m_newIndi;
    QString m_strBeginEditing;
    // The item each pop-up showed before its last choice.
    QHash<QComboBox *, int> m_previousMenuSelectedItem;
    qint64 m_idLieuNaissance = 0;
    qint64 m_idLieuDeces = 0;
    double m_hauteurNecessaire = 0;
    bool m_invalidated = false;
    QList<KLTextField *> m_arrayTabulations;

    QPointer<QScrollArea> m_scroll;
    QPointer<KLView> m_vuePrincipale;
    KLTextField *m_textFieldNom = nullptr;
    KLTextField *m_textFieldPrefixe = nullptr;
    KLTextField *m_textFieldSuffixe = nullptr;
    KLTextField *m_textFieldPrenoms = nullptr;
    KLTextField *m_textFieldSurnom = nullptr;
    KLTextField *m_textFieldSexe = nullptr;
    KLTextField *m_textFieldProfession = nullptr;
    KLTextField *m_textFieldTitre = nullptr;
    KLTextField *m_textFieldNumeroUtilisateur = nullptr;
    QPushButton *m_btnLockSexe = nullptr;
    QCheckBox *m_btnConfidentiel = nullptr;
    QCheckBox *m_btnMarque = nullptr;
    QCheckBox *m_btnSansPosterite = nullptr;
    QCheckBox *m_btnSansAlliance = nullptr;
    QCheckBox *m_btnSecondaire = nullptr;
    QComboBox *m_popSignature = nullptr;
    QComboBox *m_popFiliation = nullptr;
    QToolButton *m_popBtnOptionsIdentite = nullptr;
    QComboBox *m_popTypeNaissance = nullptr;
    KLTextField *m_textFieldNaisDate = nullptr;
    QLabel *m_labelNaisDayOfWeek = nullptr;
    QLabel *m_labelNaisHeure = nullptr;
    KLTextField *m_textFieldNaisHeure = nullptr;
    KLTextField *m_textFieldNaisLieu = nullptr;
    QLabel *m_textFieldNaisLieuComplet = nullptr;
    KLTextField *m_textFieldNaisSubdivision = nullptr;
    QComboBox *m_popUpNaissanceActe = nullptr;
    QCheckBox *m_btnNaissancePrivate = nullptr;
    QComboBox *m_popTypeDeces = nullptr;
    KLTextField *m_textFieldDecesDate = nullptr;
    QLabel *m_labelDecesDayOfWeek = nullptr;
    KLTextField *m_textFieldDecesHeure = nullptr;
    KLTextField *m_textFieldDecesAge = nullptr;
    KLTextField *m_textFieldDecesLieu = nullptr;
    QLabel *m_textFieldDecesLieuComplet = nullptr;
    KLTextField *m_textFieldDecesSubdivision = nullptr;
    KLTextField *m_textFieldDecesCause = nullptr;
    QComboBox *m_popUpDecesActe = nullptr;
    QCheckBox *m_btnDecesPrivate = nullptr;
    // The witness lists are the panel's own (their views are the panel's rows).
    std::unique_ptr<KLTemoinsController> m_naissanceTemoinsOwned;
    std::unique_ptr<KLTemoinsController> m_decesTemoinsOwned;
    KLTemoinsController *m_naissanceTemoins = nullptr;
    KLTemoinsController *m_decesTemoins = nullptr;
    KLSourceEventController *m_naissanceSources = nullptr;
    KLSourceEventController *m_decesSources = nullptr;
    QWidget *m_vueMedias = nullptr;
    QLabel *m_bandeauNaissance = nullptr;
    QLabel *m_bandeauDeces = nullptr;
    QWidget *m_vueNaisHeure = nullptr;
    QWidget *m_vueDecesHeure = nullptr;
    QWidget *m_vueDecesAge = nullptr;
    std::unique_ptr<KLMediaViewerInterface> m_mediaViewer;
    std::vector<std::unique_ptr<KLSaisieFormatterInterface>> m_formatters;
};
