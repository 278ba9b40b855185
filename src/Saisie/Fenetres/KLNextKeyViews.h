#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// A chain of fields for the Tab key that may close on itself, which the
// window's own focus order cannot do: Tab in a field of the chain moves the
// focus to its next field, Shift-Tab to the field whose next it is. Fields
// outside the chain, or without a next field, keep the usual order.
class KLNextKeyViews : public QObject
{
    Q_OBJECT
public:
    explicit KLNextKeyViews(QObject *parent = nullptr);

    // Makes `next` the next field of `field` (null: none).
    void setNextKeyView(QWidget *field, QWidget *next);
    QWidget *nextKeyView(QWidget *field) const;
    // Forgets every link.
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *previousKeyView(QWidget *field) const;

    QHash<QWidget *, QPointer<QWidget>> m_next;
};
