/*
 * Builds the controllers of the spouses and children lists around widget hosts, and leaves any
 * other host to the base factory. Creating the spouses list stores its collection view under the
 * document's address. Creating the children list takes that entry out again and gives both
 * collection views to the lines view, so the spouses list has to come first for the lines to start
 * from it.
 */
#include "MainDocument/Noyau/Fenetres/KLNoyauSubsystemFactory.h"

#include "MainDocument/Noyau/Fenetres/KLLiensConjointEnfantsView.h"
#include "MainDocument/Noyau/Fenetres/KLNoyauListeWidget.h"
#include "MainDocument/Noyau/KLNoyauConjointsController.h"
#include "MainDocument/Noyau/KLNoyauEnfantsController.h"
#include "Outils/Controls/Fenetres/KLCollectionView.h"

#include <QBoxLayout>
#include <QWidget>

namespace
{

// The children list, whose lines follow the owner's marked spouse.
class KLNoyauEnfantsListe : public KLNoyauEnfantsController
{
public:
    KLNoyauEnfantsListe(
        MyDocument *document, std::unique_ptr<KLNoyauListeView> view, KLLiensConjointEnfantsView *liens)
        : KLNoyauEnfantsController(document, std::move(view))
        , m_liens(liens)
    {
    }

    void setOwner(KLIndiNavigation *navigation) override
    {
        KLNoyauEnfantsController::setOwner(navigation);
        if (m_liens)
            m_liens->followNavigation(navigation);
    }

    void invalidate() override
    {
        KLNoyauEnfantsController::invalidate();
        if (m_liens)
            m_liens->followNavigation(nullptr);
    }

private:
    // Guarded because the host's widgets own the lines view, which can therefore be destroyed
    // before this controller.
    QPointer<KLLiensConjointEnfantsView> m_liens;
};

// Adding to the layout also makes the host the parent of the child. The children row is created
// without a parent and relies on this to be deleted.
void addToHost(QWidget *host, QWidget *child)
{
    if (!host->layout()) {
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    host->layout()->addWidget(child);
}

} // namespace

std::unique_ptr<KLNoyauListeInterface> KLNoyauSubsystemFactory::createNoyauConjoints(
    MyDocument &document, QObject *host)
{
    auto *widget = qobject_cast<QWidget *>(host);
    if (!widget)
        return KLSaisieSubsystemFactory::createNoyauConjoints(document, host);
    auto view = std::make_unique<KLNoyauListeWidget>(&document, widget);
    // Taken before the view moves into the controller. A second spouses list for the same document
    // replaces the entry.
    m_conjointsLists[&document] = view->collectionView();
    return std::make_unique<KLNoyauConjointsController>(&document, std::move(view));
}

std::unique_ptr<KLNoyauListeInterface> KLNoyauSubsystemFactory::createNoyauEnfants(
    MyDocument &document, QObject *host)
{
    auto *widget = qobject_cast<QWidget *>(host);
    if (!widget)
        return KLSaisieSubsystemFactory::createNoyauEnfants(document, host);

    // The lines on the left, level with the top of the list.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *liens = new KLLiensConjointEnfantsView(row);
    liens->setObjectName(QStringLiteral("vueLiensConjointEnfants"));
    liens->setFixedWidth(kLiensWidth);
    layout->addWidget(liens);
    auto *listHost = new QWidget(row);
    // The stretch gives the list all the width that the fixed lines column leaves.
    layout->addWidget(listHost, 1);
    addToHost(widget, row);

    auto view = std::make_unique<KLNoyauListeWidget>(&document, listHost);
    const auto found = m_conjointsLists.find(&document);
    // Null when no spouses list was registered, or when the registered one has since been
    // destroyed.
    liens->setCollViewConjoints(found != m_conjointsLists.end() ? found->second.data() : nullptr);
    liens->setCollViewEnfants(view->collectionView());
    // The entry serves once, which also keeps the address of a closed document from staying in the
    // map. It must come after the last use of the iterator.
    m_conjointsLists.erase(&document);
    return std::make_unique<KLNoyauEnfantsListe>(&document, std::move(view), liens);
}
