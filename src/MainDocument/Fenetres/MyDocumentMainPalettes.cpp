/*
 * Builds the palette columns of a main window and then passes calls between the palette manager,
 * the side panels and the toolbar. install creates the side panels first, then the manager and its
 * two blocks, shows the palettes, and finally restores the state of the sides. Afterwards most
 * methods forward to the manager, while questions of width and added columns go to the side
 * panels. Before install, or once the target is gone, calls do nothing or give a neutral answer.
 */
#include "MainDocument/Fenetres/MyDocumentMainPalettes.h"

#include "Application/Fenetres/KLAppActions.h"
#include "Application/Fenetres/KLMenuFactory.h"
#include "MainDocument/Fenetres/KLGestionPalMainDoc.h"
#include "MainDocument/Fenetres/MyDocumentSidePanelsController.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Controls/ComposantPalettes/MultiListesPalettes/Fenetres/KLMultiPalettesController.h"

#include <QVBoxLayout>
#include <QWidget>

namespace
{
// The manager and both of its blocks must be created under this same key.
const QString kOwner = QStringLiteral("KLMainDocPalettes");
}

MyDocumentMainPalettes::MyDocumentMainPalettes() = default;

MyDocumentMainPalettes::~MyDocumentMainPalettes()
{
    // The manager was given this object as its owner and is not deleted here, so it is told before
    // the owner goes.
    if (m_gestion)
        m_gestion->invalidate();
}

MyDocumentPaletteColumns::Maker MyDocumentMainPalettes::maker()
{
    // The document is not needed yet; install receives it.
    return [](MyDocument &) { return std::make_unique<MyDocumentMainPalettes>(); };
}

void MyDocumentMainPalettes::install(QWidget *root, MyDocument &document)
{
    // A second call would build a second set of blocks, so it does nothing while the manager
    // lives.
    if (m_gestion)
        return;
    // Stored first, because the side panels and the manager receive this object below and can ask
    // it for the document.
    m_document = &document;
    m_sides = MyDocumentSidePanelsController::install(root, document, this);
    // Without a menu factory the panels still work, just without menu items.
    if (KLMenuFactory *menus = KLMenuFactory::current()) {
        KLAppActions &actions = menus->actions();
        m_sides->setMenuItems(actions.action(QStringLiteral("showHideLeftPanel")),
            actions.action(QStringLiteral("showHideRightPanel")));
    }
    // The manager does not exist yet, so anything the side panels ask of it through this object
    // gets the neutral answer, such as false or a width of 0.
    m_sides->checkWindowSizeToFitPalettes();

    m_gestion = new KLGestionPalMainDoc(this, kOwner, KLGestionPalMainDoc::paletteMakers(), root);
    placeBlock(root, 0, "containerGauche", "popUpPalettesGauche");
    placeBlock(root, 1, "containerDroit", "popUpPalettesDroite");
    // Loads the content, without saving the state just read and without animation.
    m_gestion->affichePalettesAndLoadContent(true, false, false);
    // The sides hidden in the stored layout collapse at once.
    m_sides->restoreSideStates();
}

void MyDocumentMainPalettes::placeBlock(QWidget *root, int position, const char *container, const char *popUp)
{
    KLMultiPalettesController *block = m_gestion->addMultiPaletteForProprietaire(kOwner, position);
    auto *side = root->findChild<QWidget *>(QLatin1String(container));
    // The block already exists in the manager at this point; without its container it is simply
    // not placed.
    if (!block || !side)
        return;
    QWidget *view = block->view();
    // The view takes the size of its side before the block positions its lists in it.
    view->resize(side->size());
    block->positionneListes();
    block->setViewCollapsePaletteDestination(root->findChild<QWidget *>(QLatin1String(popUp)));
    auto *layout = qobject_cast<QVBoxLayout *>(side->layout());
    // A side without a layout gets one with no margins or spacing. One with a vertical layout
    // receives the block at its top. With a layout of another type, the view only becomes a child
    // of the side.
    if (!layout && !side->layout()) {
        layout = new QVBoxLayout(side);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    if (layout)
        layout->insertWidget(0, view);
    else
        view->setParent(side);
}

void MyDocumentMainPalettes::didPalettesChanged()
{
    if (m_gestion)
        m_gestion->didPalettesChanged();
}

bool MyDocumentMainPalettes::isMultiPaletteVisibleAtIndex(int index) const
{
    return m_gestion && m_gestion->isMultiPaletteVisibleAtIndex(index);
}

double MyDocumentMainPalettes::largeurMiniforMultiAtIndex(int index) const
{
    return m_gestion ? m_gestion->largeurMiniforMultiAtIndex(index) : 0;
}

void MyDocumentMainPalettes::makeMultiPaletteVisible(bool visible, int index)
{
    if (m_gestion)
        m_gestion->makeMultiPaletteVisible(visible, index);
}

void MyDocumentMainPalettes::reloadMultiPaletteAtIndex(int index)
{
    if (m_gestion)
        m_gestion->reloadMultiPaletteAtIndex(index);
}

qint64 MyDocumentMainPalettes::showPaletteWithName(const QString &name, qint64 bloc)
{
    // Blocks count from 0, so -1 stands for no block.
    return m_gestion ? m_gestion->showPaletteWithName(name, bloc) : -1;
}

void MyDocumentMainPalettes::loadMultiPalettes()
{
    if (m_gestion)
        m_gestion->loadMultiPalettes();
}

void MyDocumentMainPalettes::initialStateLoading()
{
    if (m_gestion)
        m_gestion->initialStateLoading();
}

void MyDocumentMainPalettes::affichePalettesAndLoadContent(
    bool loadContent, bool saveState, bool withAnimation)
{
    if (m_gestion)
        m_gestion->affichePalettesAndLoadContent(loadContent, saveState, withAnimation);
}

void MyDocumentMainPalettes::saveStateListes(bool listes, bool palettes)
{
    if (m_gestion)
        m_gestion->saveStateListes(listes, palettes);
}

QList<KLMultiPalettesController *> MyDocumentMainPalettes::multiPalettesArr() const
{
    return m_gestion ? m_gestion->multiPalettesArr() : QList<KLMultiPalettesController *> {};
}

float MyDocumentMainPalettes::maxWidthForMultiPalette(KLMultiPalettesController *block) const
{
    // The room left for a block depends on the sides of the window, hence the side panels and not
    // the manager.
    return m_sides ? m_sides->maxWidthForMultiPalette(block) : 0;
}

void MyDocumentMainPalettes::didAddColonnesInMultiPalette(KLMultiPalettesController *block)
{
    if (m_sides)
        m_sides->didAddColonnesInMultiPalette(block);
}

QMenu *MyDocumentMainPalettes::menuOptionsPalettes(int index) const
{
    const QList<KLMultiPalettesController *> blocks = multiPalettesArr();
    // The index comes from the caller, and QList::at requires a valid one. With two blocks, 2
    // gives null; without a manager the list is empty and any index gives null.
    if (index < 0 || index >= blocks.size() || !blocks.at(index))
        return nullptr;
    return blocks.at(index)->menuOptionsPalettes();
}

void MyDocumentMainPalettes::activationPourFauxModal(bool activate)
{
    if (m_gestion)
        m_gestion->activationPourFauxModal(activate);
}
