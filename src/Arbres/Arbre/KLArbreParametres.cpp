// The tree's parameter changes with their undo, its centring on the printed
// area and its contextual menu.

#include "Arbres/Arbre/KLArbre.h"

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreCentrageZoom.h"
#include "Arbres/Arbre/KLArbreEventail.h"
#include "Arbres/Arbre/KLArbreImpression.h"
#include "Arbres/Arbre/KLArbreMenuActions.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseIndiEventail.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Outils/Categories/KLStringCat.h"

#include <QMetaType>

#include <algorithm>
#include <limits>

// The two keys of a change record. The undo record built in changeParametreArbre uses them too, so
// that an undo can go back through the same method.
const QString KLArbre::kTypeParam = QStringLiteral("typeParam");
const QString KLArbre::kNewValue = QStringLiteral("newValue");

namespace
{

// What a parameter change does once the options hold the new value.
enum class Reaction {
    // Nothing beyond the repaint that ends every accepted change.
    Redisplay,
    // The layout is run again with an empty list of changed boxes.
    Relayout,
    // Every view is told the code first, then the layout is run with all the person boxes as
    // changed.
    RefreshBoxes,
    // A new page count is applied if the code is one, a bounded tree is sized again, and the zoom
    // is reloaded.
    Size,
    // The pages are counted again and the vector frame is dropped, without sizing the tree.
    PageRecount,
    // An unlimited tree only has its pages recounted and its frame dropped; a bounded one is sized
    // again.
    Factor,
};

// What a code leads to: the reaction to run, and whether an inverse record goes to the undo
// manager.
struct Effet {
    Reaction reaction = Reaction::Redisplay;
    bool undo = false;
};

// The single table from code to reaction. A new option that affects the layout or the size needs a
// case here, since the default only repaints and registers no undo.
Effet effetForCode(int code)
{
    switch (code) {
    case KLArbreInfo::kCodeEspaceEntreCases:
    case KLArbreInfo::kCodeEspaceEntreGenerations:
    case KLArbreInfo::kCodeArbreHasCadre:
    case KLArbreInfo::kCodeLargeurCadre:
        return { Reaction::Relayout, true };
    case KLArbreInfo::kCodeImprimerLignesVides:
    case KLArbreInfo::kCodeHasLargeurCasesFixe:
    case KLArbreInfo::kCodeLargeurCaseFixe:
    case KLArbreInfo::kCodeShowSilhouettePhoto:
        return { Reaction::RefreshBoxes, true };
    case KLArbreInfo::kCodeModeleCadreArbre:
    case KLArbreInfo::kCodeArbreHasFond:
    case KLArbreInfo::kCodeShadowAngle:
    case KLArbreInfo::kCodeShadowWidth:
    case KLArbreInfo::kCodeShadowOpacity:
        return { Reaction::Redisplay, true };
    case KLArbreInfo::kCodeHasShadow:
    case KLArbreInfo::kCodeNombrePagesLargeur:
    case KLArbreInfo::kCodeNombrePagesHauteur:
        return { Reaction::Size, true };
    case KLArbreInfo::kCodeImpressionAvecRecouvrement:
        return { Reaction::PageRecount, false };
    case KLArbreInfo::kCodeFacteurImpression:
        return { Reaction::Factor, true };
    default:
        // 200 (pages shown), 202 (centring) and codes without an option.
        return { Reaction::Redisplay, false };
    }
}

// Option values as the palettes send them: numbers are single precision.
QVariant nombre(double value)
{
    return QVariant(static_cast<float>(value));
}

// Booleans count as numbers here, so a switch sent as 1 matches a stored true. Strings do not: "1"
// and 1 are taken as different values.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Numbers and Booleans compare by their value (true equals 1), other
// objects by their own equality; a number never equals an object.
bool memeValeur(const QVariant &ancienne, const QVariant &nouvelle)
{
    // Without a known old value nothing can be called equal, so a code that has no option read for
    // it still goes through to the store and the repaint.
    if (!ancienne.isValid())
        return false;
    const bool numerique = isNumber(ancienne);
    if (numerique != isNumber(nouvelle))
        return false;
    // Both sides are widened to double. A stored 0.1 that went through nombre equals a float 0.1,
    // but a double 0.1 would count as a change, because the float widens to about 0.10000000149.
    if (numerique)
        return ancienne.toDouble() == nouvelle.toDouble();
    return ancienne == nouvelle;
}

// The extent of the boxes together with the boxes measured, so that the ones moved afterwards are
// exactly the ones that were counted.
struct Bornes {
    double minX = 10000;
    double minY = 10000;
    double maxX = 0;
    double maxY = 0;
    QList<KLArbreCaseView *> cases;
};

// The extent of the laid-out boxes, with their displacements and the
// overhangs of their rotations.
Bornes bornesDesCases(const KLArbreCanvasHost *vueArbre)
{
    Bornes bornes;
    if (!vueArbre)
        return bornes;
    for (KLArbreCaseView *view : vueArbre->casesShown()) {
        // Link lines are left out: they neither widen the extent nor get a displacement of their
        // own.
        if (!view || dynamic_cast<const KLArbreTraitView *>(view))
            continue;
        const QRectF frame = view->tempFrame();
        const QSizeF d = view->deplacementRelatif();
        // The extra width and height due to rotation are split evenly, half on each side of the
        // box. A box at x 100, 80 wide, with 20 of extra width and no displacement spans 90 to
        // 190.
        const double oL = view->offsetLargeurAvecRotation() / 2;
        const double oH = view->offsetHauteurAvecRotation() / 2;
        bornes.maxX = std::max(bornes.maxX, frame.x() + frame.width() + d.width() + oL);
        bornes.minX = std::min(bornes.minX, frame.x() + d.width() - oL);
        bornes.maxY = std::max(bornes.maxY, frame.y() + frame.height() + d.height() + oH);
        bornes.minY = std::min(bornes.minY, frame.y() + d.height() - oH);
        bornes.cases.append(view);
    }
    return bornes;
}

// The shift that makes the margins on both sides equal. With a size of 1000 and boxes from 100 to
// 700, the margins are 100 and 300; the result is (1000 - 700 - 100) / 2 = 100, which leaves 200
// on each side. A negative result moves the boxes back towards the origin.
double ecartPourCentrer(double taille, double max, double min)
{
    return taille - max == min ? 0 : (taille - max - min) / 2;
}

QString texte(const char *key)
{
    return KLStringCat::localizedStringForKey(QLatin1String(key));
}

// A section heading: it is disabled and has no action, so it cannot be chosen.
KLMenuItemDescription entete(const char *key)
{
    KLMenuItemDescription item;
    item.title = texte(key);
    item.enabled = false;
    item.greyTitle = true;
    item.pointSize = 13;
    return item;
}

// An item that can be chosen, indented under its heading. The target defaults to the selection;
// performMenuAction only takes items whose target is Arbre.
KLMenuItemDescription commande(const char *key, const QString &action,
    KLMenuItemDescription::Target target = KLMenuItemDescription::Target::ArbreSelection)
{
    KLMenuItemDescription item;
    item.title = texte(key);
    item.action = action;
    item.target = target;
    item.indentation = 2;
    return item;
}

// The id travels as text in the item and is read back by caseForMenuItem, which keeps all 64 bits
// where the int tag cannot.
QString idText(qint64 caseID)
{
    return QString::number(caseID);
}

// An id outside the range of int gives 0 rather than a truncated number that could match another
// box. 2147483647 is kept, 2147483648 becomes 0.
int tagForId(qint64 caseID)
{
    return caseID >= std::numeric_limits<int>::min() && caseID <= std::numeric_limits<int>::max()
        ? static_cast<int>(caseID)
        : 0;
}

} // namespace

// --- Parameter changes ----------------------------------------------------------------------

void KLArbre::changeParametreArbre(const QVariantMap &record)
{
    // Kept as received, so that the undo record carries the same code object back.
    const QVariant codeObject = record.value(kTypeParam);
    const int code = codeObject.toInt();
    const QVariant valeur = record.value(kNewValue);

    // The value in force, which decides whether anything happens and is what
    // undo puts back.
    QVariant ancienne;
    double facteurAvant = 1.0;
    switch (code) {
    case KLArbreInfo::kCodeEspaceEntreCases:
        ancienne = nombre(m_infos.espaceEntreCases());
        break;
    case KLArbreInfo::kCodeEspaceEntreGenerations:
        ancienne = nombre(m_infos.espaceEntreGenerations());
        break;
    case KLArbreInfo::kCodeImprimerLignesVides:
        ancienne = m_infos.imprimerLignesVides();
        break;
    case KLArbreInfo::kCodeHasLargeurCasesFixe:
        ancienne = m_infos.hasLargeurCasesFixe();
        break;
    case KLArbreInfo::kCodeLargeurCaseFixe:
        ancienne = nombre(m_infos.largeurCaseFixe());
        break;
    case KLArbreInfo::kCodeModeleCadreArbre:
        ancienne = m_infos.modeleCadreArbre();
        break;
    case KLArbreInfo::kCodeArbreHasCadre:
        ancienne = m_infos.arbreHasCadre();
        break;
    case KLArbreInfo::kCodeArbreHasFond:
        ancienne = m_infos.arbreHasFond();
        break;
    case KLArbreInfo::kCodeLargeurCadre:
        ancienne = nombre(m_infos.largeurCadre());
        break;
    case KLArbreInfo::kCodeHasShadow:
        ancienne = m_infos.hasShadow();
        break;
    case KLArbreInfo::kCodeShadowAngle:
        ancienne = nombre(m_infos.shadowAngle());
        break;
    case KLArbreInfo::kCodeShadowWidth:
        ancienne = nombre(m_infos.shadowWidth());
        break;
    case KLArbreInfo::kCodeShadowOpacity:
        ancienne = nombre(m_infos.shadowOpacity());
        break;
    case KLArbreInfo::kCodeShowSilhouettePhoto:
        ancienne = m_infos.showSilhouettePhoto();
        break;
    case KLArbreInfo::kCodeAfficherPages:
        ancienne = m_infos.afficherPages();
        break;
    case KLArbreInfo::kCodeImpressionAvecRecouvrement:
        ancienne = m_infos.impressionAvecRecouvrement();
        break;
    case KLArbreInfo::kCodeNombrePagesLargeur:
    case KLArbreInfo::kCodeNombrePagesHauteur:
        // Page counts are read from the print object, not from the options. Without it the old
        // value stays invalid, and the change is then made without undo. The factor is saved now
        // because undo restores it in place of the count.
        if (m_impression) {
            const QSize pages = m_impression->nbPagesImpression();
            ancienne = nombre(code == KLArbreInfo::kCodeNombrePagesLargeur ? pages.width() : pages.height());
            facteurAvant = static_cast<float>(m_infos.facteurImpression());
        }
        break;
    case KLArbreInfo::kCodeFacteurImpression:
        ancienne = nombre(m_infos.facteurImpression());
        break;
    default:
        break;
    }

    // Centring is a command and not a value: it leaves before the comparison, stores nothing and
    // registers no undo here.
    if (code == KLArbreInfo::kCodeCentrer) {
        centrerArbre();
        return;
    }
    if (memeValeur(ancienne, valeur))
        return;

    // Must come before the reaction, since the layout, the sizing and the page count that follow
    // are to work with the new value. The old one is already held in ancienne.
    m_infos.changeParametreArbre(code, valeur);

    const Effet effet = effetForCode(code);
    // Taken before the reaction runs, to tell afterwards whether the page grid has changed.
    const QSize pagesAvant = m_impression ? m_impression->nbPagesImpression() : QSize();
    const bool illimite = m_infos.isArbreIllimite();
    // The tree's sizing tells the controller of a new page grid itself.
    bool tailleCalculee = false;
    switch (effet.reaction) {
    case Reaction::Redisplay:
        break;
    case Reaction::Relayout:
        construireArbreApresChangement({});
        break;
    case Reaction::RefreshBoxes: {
        const QList<KLArbreCaseView *> views = arrayCases();
        for (KLArbreCaseView *view : views) {
            if (view)
                view->paramsArbreDidChange(code);
        }
        QVariantList changes;
        changes.reserve(m_arrCasesIndi.size());
        for (const auto &caseView : std::as_const(m_arrCasesIndi))
            changes.append(QVariant::fromValue(caseView.get()));
        construireArbreApresChangement(changes);
        break;
    }
    // The shadow switch also comes here, with neither page count to apply. An unlimited tree is
    // not sized, so a new grid is announced by the test after the switch.
    case Reaction::Size:
        if (m_impression && code == KLArbreInfo::kCodeNombrePagesLargeur)
            m_impression->changeNombrePagesLargeur(valeur.toInt());
        else if (m_impression && code == KLArbreInfo::kCodeNombrePagesHauteur)
            m_impression->changeNombrePagesHauteur(valeur.toInt());
        if (!illimite) {
            calculeTailleArbreAndDisplay(true);
            tailleCalculee = true;
        }
        if (m_centrageZoom)
            m_centrageZoom->scaleReload();
        break;
    case Reaction::PageRecount:
        if (m_impression)
            m_impression->calculeNombreDePagesNecessaire();
        m_infos.setCadreVectoriel(nullptr);
        if (m_centrageZoom)
            m_centrageZoom->scaleReload();
        break;
    case Reaction::Factor:
        if (illimite) {
            if (m_impression)
                m_impression->calculeNombreDePagesNecessaire();
            m_infos.setCadreVectoriel(nullptr);
        } else {
            calculeTailleArbreAndDisplay(true);
            tailleCalculee = true;
        }
        if (m_centrageZoom)
            m_centrageZoom->scaleReload();
        break;
    }
    // Covers the reactions that did not size the tree. The controller is told only if the grid
    // differs, for example 2 x 1 pages becoming 3 x 1.
    if (!tailleCalculee && m_impression && m_mainController
        && m_impression->nbPagesImpression() != pagesAvant)
        m_mainController->nombrePagesChanged();

    if (m_vueArbre)
        m_vueArbre->setNeedsDisplay();

    // The change may be running from an undo or redo record, in which case the controller is told
    // as well.
    if (m_undoer && m_mainController && (m_undoer->isUndoing() || m_undoer->isRedoing()))
        m_mainController->undoerArbreDidUndoOrRedo();

    // An undo or redo run is not excluded: it registers the value it has just replaced, so the
    // opposite step has a record too.
    if (!effet.undo || !ancienne.isValid() || !m_undoer)
        return;
    QVariantMap inverse;
    // A page count is undone through the factor that was in force before it. That record comes
    // back as a factor change, so its own inverse is a factor as well.
    if (code == KLArbreInfo::kCodeNombrePagesLargeur || code == KLArbreInfo::kCodeNombrePagesHauteur) {
        inverse.insert(kTypeParam, static_cast<int>(KLArbreInfo::kCodeFacteurImpression));
        inverse.insert(kNewValue, nombre(facteurAvant));
    } else {
        inverse.insert(kTypeParam, codeObject);
        inverse.insert(kNewValue, ancienne);
    }
    m_undoer->registerUndoWithTarget(this, &KLArbre::changeParametreArbre, inverse);
}

void KLArbre::taillePapierDidChange()
{
    if (m_impression)
        m_impression->taillePapierDidChange();
    calculeTailleArbreAndDisplay(true);
}

// --- Centring -------------------------------------------------------------------------------

namespace
{

// Moves every box by the difference between the free space before and after
// the boxes in an area of the given size; false when nothing moved.
bool centrerSurTaille(const Bornes &bornes, const QSizeF &taille)
{
    // Written as a negated comparison so that a NaN size is refused along with zero and negative
    // ones.
    if (bornes.cases.isEmpty() || !(taille.width() > 0) || !(taille.height() > 0))
        return false;
    const double ddx = ecartPourCentrer(taille.width(), bornes.maxX, bornes.minX);
    const double ddy = ecartPourCentrer(taille.height(), bornes.maxY, bornes.minY);
    if (ddx == 0 && ddy == 0)
        return false;
    // The shift is added to the displacement each box already has, which the extent included. All
    // boxes get the same shift, so their relative positions stay as they were.
    for (KLArbreCaseView *view : bornes.cases)
        view->setDeplacementRelatif(view->deplacementRelatif() + QSizeF(ddx, ddy));
    return true;
}

} // namespace

// Applies to unlimited trees only, and does nothing while m_centrageSuspendu is set. The layout is
// run again only if the boxes moved.
void KLArbre::centrerArbre()
{
    if (!m_infos.isArbreIllimite() || !m_impression || m_centrageSuspendu)
        return;
    const QSizeF taille = m_impression->printedDocumentScreenSizeUsingFacteurImpression(true);
    if (centrerSurTaille(bornesDesCases(m_vueArbre), taille))
        construireArbreApresChangement({});
}

// Centres the boxes on the whole page grid, converted to tree units by dividing by the factor: 2
// pages of 500 at a factor of 0.5 give a width of 2000. This one does not look at
// m_centrageSuspendu.
void KLArbre::deplacerCasesACheval()
{
    if (!m_infos.isArbreIllimite() || !m_impression)
        return;
    const double facteur = m_infos.facteurImpression();
    // The factor is a divisor below, so zero, negative and NaN values stop here.
    if (!(facteur > 0))
        return;
    const QSize pages = m_impression->nbPagesImpression();
    const QSizeF taille(pages.width() * m_impression->pageWidth() / facteur,
        pages.height() * m_impression->pageHeight() / facteur);
    if (centrerSurTaille(bornesDesCases(m_vueArbre), taille))
        construireArbreApresChangement({});
}

// --- Contextual menu ------------------------------------------------------------------------

KLMenuDescription KLArbre::contextualMenuForView(const KLArbreCaseView *view) const
{
    namespace Actions = KLArbreMenuActions;
    KLMenuDescription menu;
    menu << entete("KLLOC_ARBRE_MENU_TITRE_ARBRE");
    menu << commande("KLLOC_ARBRE_MENU_SELECT_ALL", Actions::selectAllCases);
    menu << commande("KLLOC_ARBRE_MENU_SELECT_HOMMES", Actions::selectHommes);
    menu << commande("KLLOC_ARBRE_MENU_SELECT_FEMMES", Actions::selectFemmes);

    // A null view, or one that is not a person's box, gets only the commands for the whole tree.
    const auto *box = dynamic_cast<const KLArbreCaseIndividuView *>(view);
    if (!box)
        return menu;
    const qint64 caseID = box->caseID();
    menu << KLMenuItemDescription::separator();
    menu << entete("KLLOC_ARBRE_MENU_TITRE_CASE");

    KLMenuItemDescription item = commande("KLLOC_ARBRE_MENU_SELECT_ASCENDANCE", Actions::selectAscendance);
    item.tag = tagForId(caseID);
    item.representedObject = idText(caseID);
    menu << item;
    item = commande("KLLOC_ARBRE_MENU_SELECT_DESCENDANCE", Actions::selectDescendance);
    item.tag = tagForId(caseID);
    item.representedObject = idText(caseID);
    menu << item;
    item = commande("KLLOC_ARBRE_MENU_SELECT_GENERATION", Actions::selectGeneration);
    // The generation goes in the tag, and this item carries no box id.
    item.tag = static_cast<int>(box->generation());
    menu << item;
    item = commande("KLLOC_ARBRE_MENU_EDIT_CASE", Actions::editeCase);
    item.representedObject = idText(caseID);
    menu << item;

    const qint64 suivante = box->nextCaseImplexeId();
    if (suivante > 0) {
        // The label depends on the order of the ids. If boxes 8 and 12 point to each other, 8
        // offers the next one and 12, whose target has a smaller id, offers the way back to the
        // origin.
        item = commande(caseID < suivante ? "KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_NEXT"
                                          : "KLLOC_ARBRE_PUCE_IMPLEXE_GOTO_ORIGINE",
            Actions::goToCase);
        if (const KLArbreCaseIndividuView *autre = caseIndividuById(suivante))
            item.representedObject = idText(autre->caseID());
        menu << item;
    }

    // Offered in a fan chart for every person's box but number 1, the root. It is the one item
    // aimed at the tree itself, and its tick shows whether the branch is already shifted.
    if (m_infos.isArbreEventail() && caseID != 1) {
        item = commande("KLLOC_ARBRE_DECALER_BRANCHE", Actions::decaleAscendanceForCase,
            KLMenuItemDescription::Target::Arbre);
        item.checkable = true;
        item.checked = box->apparenceLue() && box->apparenceLue()->decalageBranche();
        item.representedObject = idText(caseID);
        menu << item;
    }
    return menu;
}

// Gives null when the item's object does not read as a number, as with an item that carries no id.
KLArbreCaseIndividuView *KLArbre::caseForMenuItem(const KLMenuItemDescription &item) const
{
    bool ok = false;
    const qint64 caseID = item.representedObject.toLongLong(&ok);
    return ok ? caseIndividuById(caseID) : nullptr;
}

// The result says whether the action belongs to the tree, not whether something moved: the shift
// returns true even when the box is not found. False leaves the item to the caller.
bool KLArbre::performMenuAction(const KLMenuItemDescription &item)
{
    if (item.target != KLMenuItemDescription::Target::Arbre)
        return false;
    if (item.action == KLArbreMenuActions::decaleAscendanceForCase) {
        auto *eventail = dynamic_cast<KLArbreEventail *>(this);
        auto *secteur = dynamic_cast<KLArbreCaseIndiEventail *>(caseForMenuItem(item));
        // Without its box the fan would shift the selected one instead.
        if (eventail && secteur)
            eventail->decaleAscendanceForCase(secteur);
        return true;
    }
    return false;
}
