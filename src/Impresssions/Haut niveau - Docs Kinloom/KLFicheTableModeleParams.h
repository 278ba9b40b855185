#pragma once

#include "Impresssions/Haut niveau - Docs Kinloom/KLTableModeleParams.h"

#include <QtGlobal>

// A row of the card dialog's table of card kinds: the card category of a
// category row (0 individual, 1 couple) and the card kind of a kind row.
class KLFicheTableModeleParams : public KLTableModeleParams
{
public:
    KLFicheTableModeleParams() = default;

    qint32 categorieFiche() const { return m_categorieFiche; }
    void setCategorieFiche(qint32 categorie) { m_categorieFiche = categorie; }
    qint32 typeFiche() const { return m_typeFiche; }
    void setTypeFiche(qint32 type) { m_typeFiche = type; }

protected:
    std::unique_ptr<KLTableModeleParams> makeEmpty() const override;

private:
    qint32 m_categorieFiche = 0;
    qint32 m_typeFiche = 0;
};
