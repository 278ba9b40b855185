/*
 * Duplicates a row by asking a virtual factory for an empty one and filling in the base fields, so
 * a subclass overrides only the factory.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLTableModeleParams.h"

KLTableModeleParams::~KLTableModeleParams() = default;

std::unique_ptr<KLTableModeleParams> KLTableModeleParams::copy() const
{
    std::unique_ptr<KLTableModeleParams> row = makeEmpty();
    row->m_image = m_image.copy();
    row->m_texte = m_texte;
    row->m_isRoot = m_isRoot;
    return row;
}

std::unique_ptr<KLTableModeleParams> KLTableModeleParams::makeEmpty() const
{
    return std::make_unique<KLTableModeleParams>();
}
