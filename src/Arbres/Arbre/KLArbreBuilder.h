#pragma once

class KLArbre;

// The layout engine of a tree: it places the boxes of the generation rows
// and makes the link views. It refers back to its tree without owning it;
// invalidate ends that use.
class KLArbreBuilder
{
public:
    explicit KLArbreBuilder(KLArbre *arbre);
    virtual ~KLArbreBuilder();

    KLArbre *arbre() const { return m_arbre; }

    // Makes the link views of the ascendancy and of the descendancy (new
    // ones with true; otherwise the boxes keep theirs).
    virtual void creationCasesTraitsAscendance(bool nouveaux);
    virtual void creationCasesTraitsDescendance(bool nouveaux);

    virtual void invalidate();

private:
    KLArbre *m_arbre = nullptr;
};
