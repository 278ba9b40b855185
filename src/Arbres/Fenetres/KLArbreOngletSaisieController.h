#pragma once

#include "Arbres/Fenetres/KLArbreCaseSaisieWindowController.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class KLArbreCaseSaisieEtat;
class KLTextField;
class KLView;
class QLabel;
class QScrollArea;
class QToolButton;
class QWidget;

// One tab of the box text dialog (layout "ScrollSaisieCaseArbre"): the
// fields of one text frame of the box, one row each in a scrolling
// document: the field's label, a text field with its present text and a
// button that puts back the text built from the family file. The rows are
// built from the three templates of the layout, which stay hidden: each row
// takes its template's horizontal position and size. Nothing is written
// into the box here; the dialog reads the texts of the rows on validation.
class KLArbreOngletSaisieController : public QObject
{
    Q_OBJECT
public:
    // The tab of the dialog state's tab at index, its view made as a child
    // of parent. The state belongs to the owner and outlives the tab.
    KLArbreOngletSaisieController(const KLArbreCaseSaisieEtat &etat, qsizetype index,
        KLArbreCaseSaisieWindowController *owner, QWidget *parent);
    ~KLArbreOngletSaisieController() override;

    KLArbreCaseSaisieWindowController *proprietaire() const { return m_proprietaire; }
    void setProprietaire(KLArbreCaseSaisieWindowController *owner) { m_proprietaire = owner; }

    QWidget *view() const { return m_view; }
    QScrollArea *scrollView() const { return m_scrollView; }
    KLView *vueDocument() const { return m_vueDocument; }
    QLabel *labelModele() const { return m_labelModele; }
    KLTextField *tfSaisie() const { return m_tfSaisie; }
    QToolButton *btnRevert() const { return m_btnRevert; }

    // The rows' controls, in row order.
    const QList<QLabel *> &arrayLabels() const { return m_arrayLabels; }
    const QList<KLTextField *> &arrayFields() const { return m_arrayFields; }
    const QList<QToolButton *> &arrayBoutons() const { return m_arrayBoutons; }

    // The texts of the rows' fields, in row order.
    QStringList textes() const;
    // The field that takes the focus when the tab opens: the first one when
    // the rows are chained (two rows or more), else none.
    KLTextField *champFocus() const;

    // The restore button of a row: its field shows the text built from the
    // family file again and the button hides.
    void retablirTexteOriginal(qsizetype ligne);

protected:
    // Tab from the last field goes back to the first, Shift-Tab from the
    // first to the last.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initialLoading();
    void addChamp(qsizetype ligne);
    void controlTextDidChange(qsizetype ligne);

    const KLArbreCaseSaisieEtat &m_etat;
    qsizetype m_index = 0;
    QPointer<KLArbreCaseSaisieWindowController> m_proprietaire;
    QWidget *m_view = nullptr;
    QScrollArea *m_scrollView = nullptr;
    KLView *m_vueDocument = nullptr;
    QLabel *m_labelModele = nullptr;
    KLTextField *m_tfSaisie = nullptr;
    QToolButton *m_btnRevert = nullptr;
    QList<QLabel *> m_arrayLabels;
    QList<KLTextField *> m_arrayFields;
    QList<QToolButton *> m_arrayBoutons;
};
