#pragma once

#include "Saisie/Sources/KLPickSourceOwner.h"
#include "Saisie/Sources/KLSaisieSourceOpener.h"
#include "Saisie/Sources/KLSourceEventList.h"
#include "Saisie/Sources/KLSourceEventOwner.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <optional>

class KLImageView;
class KLPickSourceController;
class KLTableView;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The embeddable list of the source citations of one event (layout
// "ListeSources"): a title band with its disclosure button, the table of
// citations, a button bar (add, remove, edit) and the citation text field of
// the selected row. The owner places mainView() in its own layout, sets the
// event (and the person owning it), hands the rows over with setArrSources()
// and switches adding on with setAllowAddSource(). The list keeps its rows in
// memory and reports every change through the owner's callbacks
// (KLSourceEventOwner); the logic is in KLSourceEventList.
//
// The add button opens the source picker over the list's window (second
// fake-modal level when that window is itself fake-modal, first level
// otherwise); a drop of a source calls addSourceByCode().
class KLSourceEventController : public QObject, public KLPickSourceOwner, public KLSaisieSourceOwner
{
    Q_OBJECT
public:
    // initWithIndiController:showTitleBackground: — adding is off until the
    // owner allows it.
    KLSourceEventController(KLSourceEventOwner *owner, bool showTitleBackground, QObject *parent = nullptr);
    ~KLSourceEventController() override;

    // Drops the owner, the event, the rows and any open picker.
    void invalidate();

    KLSourceEventList *list() const { return m_list; }
    QWidget *mainView() const { return m_mainView; }

    KLSourceEventOwner *ownerController() const { return m_list->ownerController(); }
    void setOwnerController(KLSourceEventOwner *owner) { m_list->setOwnerController(owner); }
    // The person owning the event (none: the owner describes itself).
    void setEventOwner(const KLIndividu *individu) { m_list->setEventOwner(individu); }
    const KLEvenement &currentEvent() const { return m_list->currentEvent(); }
    void setCurrentEvent(const KLEvenement &event) { m_list->setCurrentEvent(event); }
    const QList<KLCoupleSourceLien> &arrSources() const { return m_list->arrSources(); }
    void setArrSources(const QList<KLCoupleSourceLien> &rows) { m_list->setArrSources(rows); }
    bool allowAddSource() const { return m_list->allowAddSource(); }
    void setAllowAddSource(bool allow) { m_list->setAllowAddSource(allow); }
    const KLCoupleSourceLien *currentSourceLien() const { return m_list->currentSourceLien(); }
    QString bStrBandeau() const { return m_list->bStrBandeau(); }
    bool bEnableCitation() const { return m_list->bEnableCitation(); }

    // The event panel hides the title band (the list then always shows) and
    // turns the table's automatic height off.
    void setTitleBandHidden(bool hidden);
    void setAutoHeight(bool on);

    // The buttons' enabled states follow the selection, the disclosure and
    // whether adding is allowed.
    void enableControls();
    // Shows or hides the table and its button bar by the disclosure.
    void checkShowListe();
    // The height the owner gives the list: the whole view when open, the
    // title band when closed.
    int hauteurAffichage() const;
    // Ends a pending edit of the citation field, delivering it.
    void makeEndEditing();

    // The layout's actions.
    void addSource();
    void addSourceByCode(qint64 codeID) { m_list->addSourceByCode(codeID); }
    void removeSource();
    void editSource();
    void expandCollapse();

    // The source picker's answers (the picker is closed here).
    void didPickSource(std::optional<qint64> codeID) override;
    void didClickNewSource() override;
    // The source editing window's answer (a dictionary, none when cancelled);
    // the window is closed here.
    void retourSaisieSource(const std::optional<QVariantMap> &retour) override;
    // The open source editing window, none when closed.
    KLSaisieSourceWindow *saisieSource() const { return m_saisieSource.window(); }

    // The open picker, none when closed.
    KLPickSourceController *pickSourceWinCtrl() const { return m_pickSource; }

    KLImageView *imageBandeau() const { return m_imageBandeau; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QToolButton *disclosureButton() const { return m_disclosure; }
    KLTableView *tableViewSources() const { return m_table; }
    QWidget *buttonBar() const { return m_buttonBar; }
    QToolButton *btnAddSource() const { return m_btnAdd; }
    QToolButton *btnRemoveSource() const { return m_btnRemove; }
    QToolButton *btnEditSource() const { return m_btnEdit; }
    QLineEdit *tfCommentaire() const { return m_tfCommentaire; }

private:
    void buildListeSources(bool showTitleBackground);
    void syncFromList();
    void openPickSource();
    void closePickSource();
    bool ownerWindowIsModal() const;

    KLSourceEventList *m_list = nullptr;
    QPointer<QWidget> m_mainView;
    KLImageView *m_imageBandeau = nullptr;
    QLabel *m_titleLabel = nullptr;
    QToolButton *m_disclosure = nullptr;
    KLTableView *m_table = nullptr;
    QWidget *m_buttonBar = nullptr;
    QToolButton *m_btnAdd = nullptr;
    QToolButton *m_btnRemove = nullptr;
    QToolButton *m_btnEdit = nullptr;
    QLineEdit *m_tfCommentaire = nullptr;
    QPointer<KLPickSourceController> m_pickSource;
    bool m_pickSourceSecondLevel = false;
    KLSaisieSourceOpener m_saisieSource;
    bool m_syncing = false;
};
