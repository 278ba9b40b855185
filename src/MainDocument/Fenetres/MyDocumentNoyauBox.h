#pragma once

#include "Outils/Controls/Fenetres/KLBoxNoyau.h"

// A person box of the family-core area: a framed place that knows which
// relative it shows (its box type) and that person's identifier, and tells
// its clicks and double clicks. The name lines are its children.
class MyDocumentNoyauBox : public KLBoxNoyau
{
    Q_OBJECT
public:
    explicit MyDocumentNoyauBox(int boxType, QWidget *parent = nullptr);

    int boxType() const { return m_boxType; }
    // The identifier of the person shown; 0 for an empty box.
    qint64 titleValue() const { return m_titleValue; }
    void setTitleValue(qint64 codeID);
    bool isSelected() const { return m_selected; }
    bool mediaShown() const { return m_showMedia; }

    void setSelected(bool selected) override;
    void setShowLien(bool show) override;
    void showMedia(bool show) override;

signals:
    void clicked(MyDocumentNoyauBox *box);
    void doubleClicked(MyDocumentNoyauBox *box);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_boxType;
    qint64 m_titleValue = 0;
    bool m_selected = false;
    bool m_showLien = false;
    bool m_showMedia = false;
};
