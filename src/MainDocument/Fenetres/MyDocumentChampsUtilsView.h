#pragma once

#include "MainDocument/KLIndiNavigation.h"

#include <QObject>
#include <QPointer>

class KLChampUtilsController;
class QAbstractButton;
class QScrollArea;

// The user-defined fields of the person-entry tab: the rows of the fields
// controller scrolled in their zone, the zone's heading marked while the
// centre person holds a value in one of them, and the button that opens
// the sheet of the file's field definitions.
class MyDocumentChampsUtilsView : public QObject, public KLChampsUtilsView
{
    Q_OBJECT
public:
    // `scroll` encloses the rows (its placeholder widget is replaced);
    // `heading` is marked; `button` opens the definitions.
    MyDocumentChampsUtilsView(
        KLIndiNavigation &navigation, QScrollArea *scroll, QWidget *heading, QAbstractButton *button);
    ~MyDocumentChampsUtilsView() override;

    KLChampUtilsController *controller() const { return m_controller; }

    qreal bindIndividu(KLIndividu *person, const QList<KLPrefsChampUtilisateur> &champs) override;
    void champsUtilsFrameChanged(qreal contentHeight) override;
    void scrollToOrigin() override;
    void setHasChampUtilisateur(bool has) override;

private:
    QPointer<KLIndiNavigation> m_navigation;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_heading;
    KLChampUtilsController *m_controller;
    QString m_headingText;
};
