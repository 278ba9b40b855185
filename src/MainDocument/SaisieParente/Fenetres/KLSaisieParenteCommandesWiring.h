#pragma once

#include "MainDocument/SaisieParente/KLSaisieParenteCommandes.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

struct KLSaisieParenteOutlets;
class QWidget;

// The family entry panel's commands outside its tables, on its widgets: a
// mouse-down in the identity area, the family area or the media strip ends
// the edit in progress, the identity area's pop-ups and buttons show the
// centre person's summary, and a double click in the note box opens the
// notes of the centre person.
class KLSaisieParenteCommandesWiring : public QObject
{
public:
    KLSaisieParenteCommandesWiring(
        const KLSaisieParenteOutlets &outlets, KLSaisieParenteCommandes &commandes, QObject *parent);
    ~KLSaisieParenteCommandesWiring() override;

    // The widgets call nothing of the commands any more.
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The media strip's host and whatever its controller puts in it.
    void watchMediaStrip(QWidget *widget);

    KLSaisieParenteCommandes *m_commandes;
    QPointer<QWidget> m_vueIndividu;
    QPointer<QWidget> m_vueParente;
    QPointer<QWidget> m_media;
    QPointer<QWidget> m_note;
    QPointer<QWidget> m_options;
    QList<QPointer<QObject>> m_watched;
    QList<QMetaObject::Connection> m_connections;
};
