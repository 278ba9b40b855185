/*
 * Builds the designer panel in code and ties its controls to one edited line held in m_edition. A
 * control's action writes its value into m_edition and asks for a repaint, and drawInView then
 * paints the preview from that same object, so the widgets hold no state of their own that
 * matters. Opening a model goes the other way: the line is replaced first and updateInterface
 * copies it into the controls. A save grabs the preview as an image, lists the models again and
 * opens the new one. Ending passes through terminer, where m_finished makes the completion run
 * once per open.
 */
#include "Arbres/CreationModeles/Fenetres/KLArbreCreationTraitController.h"

#include "Application/Fenetres/KLWindow.h"
#include "Application/KLFauxModal.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Arbres/Fenetres/KLArbreColorWell.h"
#include "Arbres/Fenetres/KLArbreDoubleSlider.h"
#include "Outils/Categories/KLColorCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Controls/Fenetres/KLView.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Propriete = KLArbreCreationTrait::Propriete;

namespace
{

QString loc(const char *key)
{
    return KLStringCat::localizedStringForKey(QString::fromLatin1(key));
}

// Gives two decimals whatever the width: 2.5 becomes "2.50" and 10 becomes "10.00".
QString libelleLargeur(double largeur)
{
    return QString::asprintf("%1.2f", largeur);
}

} // namespace

KLArbreCreationTraitController::KLArbreCreationTraitController()
{
    buildWindow();
}

// The preview was given this controller as its delegate in buildWindow, so it is invalidated while
// the controller's own members still exist.
KLArbreCreationTraitController::~KLArbreCreationTraitController()
{
    if (m_vuePreview)
        m_vuePreview->invalidate();
}

void KLArbreCreationTraitController::buildWindow()
{
    auto *win = new KLWindow;
    win->setObjectName(QStringLiteral("CreationTraitsArbre"));
    win->setWindowTitle(loc("KLLOC_CREATION_TRAIT_TITRE"));
    win->setWindowFlag(Qt::Dialog);
    setWindow(win);

    auto *content = new QWidget(win);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(12, 12, 12, 12);
    auto *reglages = new QWidget(content);
    auto *colonne = new QVBoxLayout(reglages);
    colonne->setContentsMargins(0, 0, 0, 0);
    auto *form = new QFormLayout;
    colonne->addLayout(form);

    // An entry's position in the list is its index in the combo box, which the type and style
    // actions use directly as the property's value.
    const auto popup = [reglages](const char *nom, std::initializer_list<const char *> cles) {
        auto *pop = new QComboBox(reglages);
        pop->setObjectName(QString::fromLatin1(nom));
        for (const char *cle : cles)
            pop->addItem(loc(cle));
        return pop;
    };
    // Left empty here; loadListeTraits fills it once all the controls exist.
    m_popTraitsDispos = popup("popTraitsDispos", {});
    form->addRow(loc("KLLOC_CREATION_TRAIT_MODELES"), m_popTraitsDispos);
    // The entries in the order of the codes.
    m_popType = popup("popType",
        { "KLLOC_PALCASES_TRAIT_DROIT", "KLLOC_PALCASES_TRAIT_COUDE", "KLLOC_PALCASES_TRAIT_COURBE" });
    form->addRow(loc("KLLOC_CREATION_TRAIT_TYPE"), m_popType);
    // No table translates the index: changeStyle stores currentIndex() and updateInterface selects
    // the entry numbered styleTrait(). An entry inserted in the middle would therefore shift the
    // meaning of those after it, here as in the type list.
    m_popStyle = popup("popStyle",
        { "KLLOC_CREATION_THEMES_TRAIT_PLEIN", "KLLOC_CREATION_THEMES_TRAIT_POINTILLE",
            "KLLOC_CREATION_THEMES_TRAIT_TIRETS_COURTS", "KLLOC_CREATION_THEMES_TRAIT_TIRETS_RONDS",
            "KLLOC_CREATION_THEMES_TRAIT_TIRETS_LONGS" });
    form->addRow(loc("KLLOC_CREATION_TRAIT_STYLE"), m_popStyle);
    m_colorTrait = new KLArbreColorWell(reglages);
    m_colorTrait->setObjectName(QStringLiteral("colorTrait"));
    form->addRow(loc("KLLOC_CREATION_TRAIT_COULEUR"), m_colorTrait);
    auto *largeur = new QWidget(reglages);
    auto *ligne = new QHBoxLayout(largeur);
    ligne->setContentsMargins(0, 0, 0, 0);
    m_sliderLargeur = new KLArbreDoubleSlider(largeur);
    m_sliderLargeur->setObjectName(QStringLiteral("sliderLargeur"));
    m_sliderLargeur->setDoubleRange(KLArbreCreationTrait::kLargeurMinimum, kLargeurMaximum);
    m_labelLargeur = new QLabel(largeur);
    m_labelLargeur->setObjectName(QStringLiteral("labelLargeur"));
    // Reserves the room of "88.00", five characters like the longest text of the range, "10.00".
    // Without it the label could change width during a drag and resize the slider beside it.
    m_labelLargeur->setMinimumWidth(m_labelLargeur->fontMetrics().horizontalAdvance(libelleLargeur(88)));
    ligne->addWidget(m_sliderLargeur, 1);
    ligne->addWidget(m_labelLargeur);
    form->addRow(loc("KLLOC_CREATION_TRAIT_LARGEUR"), largeur);
    colonne->addStretch(1);

    // The buttons are added to the column after its stretch, so they stay at the bottom while the
    // form keeps to the top.
    const auto bouton = [reglages, colonne](const char *nom, const char *cle) {
        auto *b = new QPushButton(loc(cle), reglages);
        b->setObjectName(QString::fromLatin1(nom));
        colonne->addWidget(b);
        return b;
    };
    m_btnTest = bouton("btnTest", "KLLOC_CREATION_TRAIT_TEST");
    m_btnEnregistrer = bouton("btnEnregistrer", "KLLOC_CREATION_TRAIT_ENREGISTRER");
    m_btnValider = bouton("btnValider", "KLLOC_CREATION_TRAIT_TERMINER");
    m_btnValider->setDefault(true);
    row->addWidget(reglages, 1);

    m_vuePreview = new KLView(content);
    m_vuePreview->setObjectName(QStringLiteral("vuePreview"));
    // The size is fixed because the preview is also the source of the image saved with a model; a
    // stretched view would change that image.
    m_vuePreview->setFixedSize(kLargeurApercu, kHauteurApercu);
    row->addWidget(m_vuePreview, 0, Qt::AlignTop);
    win->setCentralWidget(content);

    // QComboBox emits activated for a choice made by the user, not for setCurrentIndex. Code that
    // selects an entry itself must therefore call openOneTrait, as loadListeTraits and
    // createNewTrait do.
    connect(m_popTraitsDispos, &QComboBox::activated, this, [this] { selectTrait(); });
    connect(m_popType, &QComboBox::activated, this, [this] { changeType(); });
    connect(m_popStyle, &QComboBox::activated, this, [this] { changeStyle(); });
    connect(m_colorTrait, &KLArbreColorWell::colorChosen, this, [this] { changeCouleur(); });
    connect(m_sliderLargeur, &KLArbreDoubleSlider::doubleValueChanged, this, [this] { changeLargeur(); });
    connect(m_btnTest, &QPushButton::clicked, this, [this] { test(); });
    connect(m_btnEnregistrer, &QPushButton::clicked, this, [this] { createNewTrait(); });
    connect(m_btnValider, &QPushButton::clicked, this, [this] { validate(); });
    // Closed by its title bar, the panel ends as by its button.
    connect(this, &KLWindowController::closed, this, [this] { terminer(); });

    m_vuePreview->setADelegate(this);
    // Comes after the controls are made and the delegate is set: it opens the first model, which
    // writes into the type, style, colour and width controls and repaints the preview.
    loadListeTraits();
    awakeFromNib();
}

// Clearing m_finished is what arms the panel: it starts as true, and until it is false both
// validate and terminer return at once. The completion is kept in m_done until terminer takes it.
void KLArbreCreationTraitController::open(QWidget *owner, Completion done)
{
    m_done = std::move(done);
    m_finished = false;
    auto *ownerWindow = owner ? qobject_cast<KLWindow *>(owner->window()) : nullptr;
    // The panel goes with the window it was opened over.
    if (ownerWindow && ownerWindow->winController())
        m_ownerClosed = connect(ownerWindow->winController(), &KLWindowController::closed, this,
            &KLArbreCreationTraitController::validate);
    // The size is adjusted before the move, since centring uses it. With an owner centred on (800,
    // 500) and a panel of 700 by 400, rect().center() is (349, 199) and the panel goes to (451,
    // 301).
    if (ownerWindow) {
        const QRect cadre = ownerWindow->frameGeometry();
        window()->adjustSize();
        window()->move(cadre.center() - window()->rect().center());
    }
    // The second level needs both a fake modal already running and an owner that is a KLWindow;
    // otherwise the first level is used. The choice is remembered because validate must close the
    // same level that was opened here.
    m_secondLevel = KLFauxModal::fauxModalEnCours() && ownerWindow;
    if (m_secondLevel)
        openModalSecondLevelWithOwner(ownerWindow);
    else
        openModalFirstLevelWithOwner(owner);
}

// Rebuilds the list and opens its first model, so a caller that wants another one must select it
// afterwards. With no model the list is disabled, its index is -1 and m_edition keeps the line it
// had.
void KLArbreCreationTraitController::loadListeTraits()
{
    const QSignalBlocker bloque(m_popTraitsDispos);
    m_popTraitsDispos->clear();
    for (const KLMenuItemDescription &item : KLArbreTraitView::menuModelesTraitsDisponibles()) {
        if (item.kind == KLMenuItemDescription::Kind::Separator)
            m_popTraitsDispos->insertSeparator(m_popTraitsDispos->count());
        else
            m_popTraitsDispos->addItem(item.title, item.representedObject);
    }
    m_popTraitsDispos->setEnabled(m_popTraitsDispos->count() > 0);
    m_popTraitsDispos->setCurrentIndex(m_popTraitsDispos->count() > 0 ? 0 : -1);
    if (m_popTraitsDispos->count() > 0)
        openOneTrait();
    // openOneTrait already ends with this, but it is skipped when the list is empty, and the save
    // button must still follow whether there is a line.
    updateInterface();
}

// The model is found by the data stored with the entry, not by the title shown. The controls are
// refreshed after the opening because they read the new line.
void KLArbreCreationTraitController::openOneTrait()
{
    m_edition.ouvrirModele(m_popTraitsDispos->currentData().toString());
    updateInterface();
    redessiner();
}

void KLArbreCreationTraitController::updateInterface()
{
    const KLArbreTraitView *trait = m_edition.trait();
    // Without a line (a model that could not be opened) there is nothing to save.
    m_btnEnregistrer->setEnabled(trait != nullptr);
    // The controls keep their last values when there is no line to read.
    if (!trait)
        return;
    const QSignalBlocker type(m_popType);
    const QSignalBlocker style(m_popStyle);
    m_popType->setCurrentIndex(trait->typeTrait());
    m_popStyle->setCurrentIndex(trait->styleTrait());
    m_colorTrait->setColor(trait->couleur());
    m_sliderLargeur->setDoubleValue(trait->epaisseur());
    m_labelLargeur->setText(libelleLargeur(trait->epaisseur()));
}

void KLArbreCreationTraitController::selectTrait()
{
    openOneTrait();
}

void KLArbreCreationTraitController::changeType()
{
    m_edition.changer(Propriete::Type, m_popType->currentIndex());
    redessiner();
}

void KLArbreCreationTraitController::changeStyle()
{
    m_edition.changer(Propriete::Style, m_popStyle->currentIndex());
    redessiner();
}

void KLArbreCreationTraitController::changeCouleur()
{
    m_edition.changer(Propriete::Couleur, m_colorTrait->color());
    redessiner();
}

// The label is written from the line, read back after the change, rather than from the slider, so
// it shows the width the line really holds. Without a line the label is left alone.
void KLArbreCreationTraitController::changeLargeur()
{
    m_edition.changer(Propriete::Largeur, m_sliderLargeur->doubleValue());
    if (const KLArbreTraitView *trait = m_edition.trait())
        m_labelLargeur->setText(libelleLargeur(trait->epaisseur()));
    redessiner();
}

void KLArbreCreationTraitController::test()
{
    redessiner();
}

// update() only schedules a paint, so several changes made in a row can end in a single drawing.
void KLArbreCreationTraitController::redessiner()
{
    m_vuePreview->update();
}

// Three outcomes: an error shows an alert and changes nothing in the panel, a success without a
// title returns silently, and a success with a title lists the models again and opens the one
// written.
void KLArbreCreationTraitController::createNewTrait()
{
    // The preview without its outer 10 points.
    const QRect interieur = m_vuePreview->rect().adjusted(10, 10, -10, -10);
    // grab renders the widget at once, so the image shows the current line even if a scheduled
    // repaint has not happened yet. The area taken from the 400 by 300 view is 380 by 280,
    // starting at (10, 10).
    const QImage apercu = m_vuePreview->grab(interieur).toImage();
    const KLResult<std::optional<QString>> ecrit = m_edition.enregistrer(apercu, m_archiveur);
    if (!ecrit) {
        // An error without its own message key falls back to the general write failure text.
        const QString cle = ecrit.error().messageKey.isEmpty()
            ? QString::fromLatin1(KLArbreCreationTrait::kCleEchecEcriture)
            : ecrit.error().messageKey;
        // value(0) gives an empty argument when the error carries none, where direct indexing
        // would need a check.
        KLAlertService::open(KLAlertRequest::Style::Warning, KLStringCat::localizedStringForKey(cle),
            ecrit.error().arguments.value(0));
        return;
    }
    const std::optional<QString> &titre = ecrit.value();
    if (!titre)
        return;
    // This opens the first model of the list, so the new one still has to be looked up by its
    // title and opened below. If the title is not found, the panel stays on that first model.
    loadListeTraits();
    const int index = m_popTraitsDispos->findText(*titre);
    if (index < 0)
        return;
    {
        const QSignalBlocker bloque(m_popTraitsDispos);
        m_popTraitsDispos->setCurrentIndex(index);
    }
    openOneTrait();
}

bool KLArbreCreationTraitController::drawInView(KLView *view, QPainter &painter)
{
    const QRectF bornes = view->rect();
    painter.fillRect(bornes, Qt::white);
    const KLArbreCreationTrait::Apercu a = KLArbreCreationTrait::apercu(bornes.width(), bornes.height());
    // Both lines start at the same point and go to the left and right ends. They are drawn before
    // the boxes, whose opaque fill then covers the ends.
    if (const KLArbreTraitView *trait = m_edition.trait())
        for (const QPointF &fin : { a.finGauche, a.finDroite })
            trait->drawTraitFromXDebut(
                painter, a.debut.x(), a.debut.y(), fin.x(), fin.y(), a.centre.x(), a.centre.y(), false);
    QPainterPath cases;
    for (const QRectF &c : { a.caseGauche, a.caseDroite, a.caseHaut })
        cases.addRoundedRect(c, 6, 6);
    // save and restore keep the pen and brush set here from reaching whatever is painted next with
    // this painter.
    painter.save();
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(KLColorCat::rgbColorWithRed(255, 255, 237, 255));
    painter.drawPath(cases);
    painter.restore();
    return true;
}

// Also called when the owner's window closes, hence the test for a panel already ended. If closing
// the modal level emits closed, terminer runs from that signal and the call below finds m_finished
// set and returns.
void KLArbreCreationTraitController::validate()
{
    if (m_finished)
        return;
    if (m_secondLevel)
        closeModalSecondLevel();
    else
        closeModalFirstLevel();
    terminer();
}

// Reached from validate and from the closed signal, in either order. m_finished is set before the
// completion runs, so a nested end cannot run it twice.
void KLArbreCreationTraitController::terminer()
{
    if (m_finished)
        return;
    m_finished = true;
    QObject::disconnect(m_ownerClosed);
    // The completion is moved to a local variable because it may call open again, which stores a
    // new one in m_done while this one is still running. A moved-from std::function has no
    // specified content, hence the explicit reset.
    Completion done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(m_edition.codeRetour());
}

// Cuts the link to the owner's window first, so that its closing can no longer call validate on an
// invalidated panel.
void KLArbreCreationTraitController::invalidate()
{
    QObject::disconnect(m_ownerClosed);
    KLWindowController::invalidate();
}
