#pragma once

#include "Database/Objets DB/KLPrefsChampUtilisateur.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class KLIndividu;
class KLNextKeyViews;
class KLTextField;
class QLabel;
class QWidget;

// The user-defined fields of a person: thirteen rows, one per field number
// 0 to 12, each with its label and its entry field. Binding shows only the
// rows of the definitions in use, stacked from the top without gaps, chains
// their entry fields for the Tab key (the last back to the first), and ties
// the entry fields to the person: what the user enters is trimmed and
// stored in the person's field of that number, with undo.
class KLChampUtilsController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNombreChamps = 13;
    // The height of a row of the layout "ChampsUtil".
    static constexpr int kRowHeight = 26;

    // The view of the layout "ChampsUtil", built with its thirteen rows, all
    // hidden until the first binding. The view belongs to the controller
    // until the owner puts it into its own widget.
    explicit KLChampUtilsController(QObject *parent = nullptr);
    ~KLChampUtilsController() override;

    QWidget *view() const { return m_view; }
    QWidget *vueAtIndex(int n) const;
    QLabel *labelAtIndex(int n) const;
    KLTextField *saisieAtIndex(int n) const;
    // The entry field that Tab leads to from the entry field of field n.
    KLTextField *nextKeyViewOfSaisie(int n) const;

    KLIndividu *pc() const { return m_pc; }
    // The person the entry fields edit (not owned: the owner keeps it alive
    // while it is bound); the fields show its values.
    void setPc(KLIndividu *person);

    // Binds the rows to the person and the definitions in use (in order of
    // field number) and gives back the total height of the rows shown.
    qreal bindIndividu(KLIndividu *person, const QList<KLPrefsChampUtilisateur> &champs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildChampsUtil();
    // Shows the person's value of every field.
    void reloadValues();
    // The user ended the editing of field n.
    void saisieDidEnd(int n);

    QPointer<QWidget> m_view;
    std::array<QWidget *, kNombreChamps> m_vues {};
    std::array<QLabel *, kNombreChamps> m_labels {};
    std::array<KLTextField *, kNombreChamps> m_saisies {};
    KLNextKeyViews *m_keyViews = nullptr;
    KLIndividu *m_pc = nullptr;
};
