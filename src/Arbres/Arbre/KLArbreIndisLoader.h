#pragma once

class KLArbre;

// Loads the persons of a tree and makes their boxes. It refers back to its
// tree without owning it; invalidate ends that use.
class KLArbreIndisLoader
{
public:
    KLArbreIndisLoader() = default;
    virtual ~KLArbreIndisLoader();

    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }

    virtual void invalidate();

private:
    KLArbre *m_arbre = nullptr;
};
