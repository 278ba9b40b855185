#pragma once

class KLArbre;
class KLArbreCaseView;

// The selected boxes of a tree. It refers back to its tree without owning
// it; invalidate ends that use.
class KLArbreSelection
{
public:
    KLArbreSelection() = default;
    virtual ~KLArbreSelection();

    KLArbre *arbre() const { return m_arbre; }
    void setArbre(KLArbre *arbre) { m_arbre = arbre; }

    // Selects the box alone and centres the canvas on it.
    virtual void goToCase(KLArbreCaseView *caseView);

    virtual void invalidate();

private:
    KLArbre *m_arbre = nullptr;
};
