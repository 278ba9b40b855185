/*
 * Puts thin adapters between the main window's tab switching and the document's controllers. An
 * adapter keeps only the document or a media viewer and forwards its calls; those that need a
 * controller look it up in the document's subsystems at the moment of the call, so one that is
 * absent is skipped and one made later is picked up. mainTabsParts() hands the adapters out as
 * plain pointers, which stay owned here. The display options of the person entry take the same
 * route, ending in the document or in its event controller.
 */
#include "MainDocument/Fenetres/MyDocumentWindowParts.h"

#include "MainDocument/KLDocumentSubsystems.h"
#include "MainDocument/MyDocument.h"

#include <QWidget>

namespace
{

class MediaStrip : public KLMainTabMediaStrip
{
public:
    // The viewer is not owned and must not be null: the methods below call it unchecked, and both
    // places that make a strip test the viewer first.
    explicit MediaStrip(KLMediaViewerInterface *viewer)
        : m_viewer(viewer)
    {
    }
    void closeDiaporama() override { m_viewer->closeDiaporama(); }
    void showHud(bool show) override { m_viewer->showHud(show); }
    KLMediaViewerInterface *viewer() const { return m_viewer; }

private:
    KLMediaViewerInterface *m_viewer;
};

class GroupedEntry : public KLMainTabGroupedEntry
{
public:
    explicit GroupedEntry(MyDocument &document)
        : m_document(document)
    {
    }
    void becomeActiveTab() override
    {
        if (auto *entry = m_document.subsystems().saisieParenteCtrl.get())
            entry->becomeActiveTab();
    }
    void positionneVuesWithAnimationDebut(bool animate) override
    {
        if (auto *entry = m_document.subsystems().saisieParenteCtrl.get())
            entry->positionneVuesWithAnimationDebut(animate);
    }
    KLMainTabMediaStrip *saisieGPRMediaController() override
    {
        auto *entry = m_document.subsystems().saisieParenteCtrl.get();
        KLMediaViewerInterface *viewer = entry ? entry->saisieZOVMediaController() : nullptr;
        if (!viewer)
            return nullptr;
        // The strip is kept as long as the viewer is the same, so repeated calls return one
        // pointer. Another viewer replaces the strip, which ends the pointer given out before.
        if (!m_strip || m_strip->viewer() != viewer)
            m_strip = std::make_unique<MediaStrip>(viewer);
        return m_strip.get();
    }

private:
    MyDocument &m_document;
    std::unique_ptr<MediaStrip> m_strip;
};

class DynamicTree : public KLMainTabDynamicTree
{
public:
    explicit DynamicTree(MyDocument &document)
        : m_document(document)
    {
    }
    void positionneCases() override
    {
        if (auto *tree = m_document.subsystems().gestionArbreDyn.get())
            tree->positionneCases();
    }

private:
    MyDocument &m_document;
};

class PersonEntry : public KLMainTabPersonEntry
{
public:
    explicit PersonEntry(MyDocument &document)
        : m_document(document)
    {
    }
    // Hiding the hidden rubrics again checks the centre person anew.
    void setShowRubriquesMasquees(bool show) override
    {
        // The two directions are not symmetrical: showing sets a flag on the document, while
        // hiding goes through the reset.
        if (show)
            m_document.setShowRubriquesMasquees(true);
        else
            m_document.resetRubriquesMasquees();
    }
    void checkRubriquesMasquees(bool collect) override { m_document.checkRubriquesMasquees(collect); }
    void positionneSaisieIndiDebutWithAnimation(bool animate) override
    {
        m_document.positionneSaisieIndiDebutWithAnimation(animate);
    }

private:
    MyDocument &m_document;
};

} // namespace

MyDocumentWindowParts::MyDocumentWindowParts(MyDocument &document, QWidget *window)
    : m_document(document)
    , m_window(window)
    , m_groupedEntry(std::make_unique<GroupedEntry>(document))
    , m_dynamicTree(std::make_unique<DynamicTree>(document))
    , m_personEntry(std::make_unique<PersonEntry>(document))
{
}

MyDocumentWindowParts::~MyDocumentWindowParts() = default;

// Gives one strip per viewer, made on first demand, and null for a null viewer. Asking twice for
// the same viewer returns the same object. Growth of the vector moves only the owning pointers, so
// strips already handed out stay valid as long as this object lives.
KLMainTabMediaStrip *MyDocumentWindowParts::strip(KLMediaViewerInterface *viewer)
{
    if (!viewer)
        return nullptr;
    for (const auto &made : m_strips) {
        // The downcast holds because this method alone fills m_strips, and only with MediaStrip
        // objects.
        if (static_cast<MediaStrip *>(made.get())->viewer() == viewer)
            return made.get();
    }
    m_strips.push_back(std::make_unique<MediaStrip>(viewer));
    return m_strips.back().get();
}

// The result is a snapshot: a media controller absent now leaves its strip null, and the
// completion is null unless setCompletion() ran before. A later change of either needs a new call.
// The grouped entry, tree and person entry are set in any case, since their adapters do the lookup
// themselves.
KLMainTabsParts MyDocumentWindowParts::mainTabsParts()
{
    KLDocumentSubsystems &subsystems = m_document.subsystems();
    KLMainTabsParts parts;
    parts.pcMediaCtrl = strip(subsystems.pcMediaCtrl.get());
    parts.saisieIndiMediaCtrl = strip(subsystems.saisieIndiMediaCtrl.get());
    parts.saisieUnionMediaCtrl = strip(subsystems.saisieUnionMediaCtrl.get());
    parts.saisieGRPController = m_groupedEntry.get();
    parts.gestionArbreDyn = m_dynamicTree.get();
    parts.saisieIndi = m_personEntry.get();
    parts.winCompletionsController = m_completion;
    return parts;
}

void MyDocumentWindowParts::changeButeesDynamiquesSplitIndi(bool install)
{
    m_document.changeButeesDynamiquesSplitIndi(install);
}

void MyDocumentWindowParts::resizeSplitSaisieIndi()
{
    m_document.changeButeesDynamiquesSplitIndi(true);
}

void MyDocumentWindowParts::positionneSaisieIndiDebutWithAnimation(bool animate)
{
    m_document.positionneSaisieIndiDebutWithAnimation(animate);
}

void MyDocumentWindowParts::positionneEventPanelWithAnimation(bool animate)
{
    if (auto *events = m_document.subsystems().saisieIndiEventCtrl.get())
        events->positionneVuesWithAnimation(animate);
}

// Without an event controller the answer is false, as if nothing were hidden.
bool MyDocumentWindowParts::eventPanelHasRubriquesMasquees(const QVariantMap &shownRubriques)
{
    auto *events = m_document.subsystems().saisieIndiEventCtrl.get();
    return events && events->hasRubriquesMasquees(shownRubriques);
}

// Null once the window has been destroyed, since it is held by a guarded pointer.
QObject *MyDocumentWindowParts::sheetOwnerWindow()
{
    return m_window;
}
