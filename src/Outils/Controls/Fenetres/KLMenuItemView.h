#pragma once

#include <QByteArray>
#include <QIcon>
#include <QPointer>
#include <QWidget>

// The custom view of a menu item (the widget of a QWidgetAction): an icon over
// a light-grey frame. Releasing the mouse on it closes the menu that holds it
// and then calls `selecteur`, a slot or invokable method without argument, on
// `cible`.
class KLMenuItemView : public QWidget
{
    Q_OBJECT
public:
    explicit KLMenuItemView(QWidget *parent = nullptr);

    QObject *cible() const { return m_cible; }
    void setCible(QObject *cible) { m_cible = cible; }
    QByteArray selecteur() const { return m_selecteur; }
    void setSelecteur(const QByteArray &selecteur) { m_selecteur = selecteur; }
    QIcon icone() const { return m_icone; }
    void setIcone(const QIcon &icone);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<QObject> m_cible;
    QByteArray m_selecteur;
    QIcon m_icone;
};
