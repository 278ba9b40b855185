// The template designers' copy and paste of a generation's style through
// the designer clipboard of the application controller.

#include "Arbres/CreationModeles/Fenetres/KLArbreCreationBaseController.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/CreationModeles/KLArbreCreationStyle.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLAlertService.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace Style = KLArbreCreationStyle;

namespace
{

// Callers return right after this call, so a refusal leaves the clipboard, the theme and the boxes
// untouched. Both texts of the alert are localisation keys looked up here, and no answer callback
// is passed.
void alerter(Style::Refus refus)
{
    const Style::Alerte alerte = Style::alerte(refus);
    KLAlertRequest demande;
    demande.style = KLAlertRequest::Style::Informational;
    demande.messageText = KLStringCat::localizedStringForKey(QString::fromLatin1(alerte.message));
    demande.informativeText = KLStringCat::localizedStringForKey(QString::fromLatin1(alerte.information));
    KLAlertService::open(demande);
}

} // namespace

void KLArbreCreationGabaritController::addControlesStyleGeneration(QFormLayout *form)
{
    auto *rangee = new QWidget(form->parentWidget());
    auto *ligne = new QHBoxLayout(rangee);
    ligne->setContentsMargins(0, 0, 0, 0);
    m_btnCopierStyleGeneration = new QPushButton(loc("KLLOC_CREATION_THEMES_COPIER_STYLE"), rangee);
    m_btnCopierStyleGeneration->setObjectName(QStringLiteral("btnCopierStyleGeneration"));
    m_btnCollerStyleGeneration = new QPushButton(loc("KLLOC_CREATION_THEMES_COLLER_STYLE"), rangee);
    m_btnCollerStyleGeneration->setObjectName(QStringLiteral("btnCollerStyleGeneration"));
    ligne->addWidget(m_btnCopierStyleGeneration);
    ligne->addWidget(m_btnCollerStyleGeneration);
    // The stretch takes the spare width, so the two buttons keep their natural size side by side.
    ligne->addStretch(1);
    form->addRow(loc("KLLOC_CREATION_THEMES_STYLE_GENERATION"), rangee);
    connect(m_btnCopierStyleGeneration, &QPushButton::clicked, this,
        [this] { copierStyleGeneration(m_btnCopierStyleGeneration); });
    connect(m_btnCollerStyleGeneration, &QPushButton::clicked, this,
        [this] { collerStyleGeneration(m_btnCollerStyleGeneration); });
}

// The generation to copy comes from the current selection as either a number or a refusal, and
// only the number leads to the clipboard.
void KLArbreCreationGabaritController::copierStyleGeneration(QObject *)
{
    const std::variant<qint64, Style::Refus> copie
        = Style::generationACopier(generationsWithSelectedSexe(KLArbreCreationThemesRules::kSexeInconnu));
    // Once the refusal is ruled out the variant holds the number, so the std::get<qint64> below
    // cannot throw.
    if (const auto *refus = std::get_if<Style::Refus>(&copie)) {
        alerter(*refus);
        return;
    }
    KLAppController *app = KLAppController::shared();
    if (!app || !m_currentTheme)
        return;
    app->setPressePapiers(
        Style::pourPressePapiers(m_currentTheme->generationParamsForNumGeneration(std::get<qint64>(copie))));
}

void KLArbreCreationGabaritController::collerStyleGeneration(QObject *)
{
    // This one set drives the refusal test, the write to the theme and the choice of boxes, which
    // keeps the theme and the sample tree in step.
    const std::set<qint64> generations
        = generationsWithSelectedSexe(KLArbreCreationThemesRules::kSexeInconnu);
    const KLAppController *app = KLAppController::shared();
    // Without an application the settings are a null pointer. The dereferences further down rely
    // on refusCollage turning such a pointer into a refusal.
    const std::shared_ptr<KLArbreGenerationParams> reglages
        = app ? Style::reglagesDuPressePapiers(app->pressePapiers()) : nullptr;
    if (const std::optional<Style::Refus> refus = Style::refusCollage(generations, reglages.get())) {
        alerter(*refus);
        return;
    }
    if (!m_currentTheme)
        return;
    // The theme receives the settings for the whole set at once; the loop then brings the boxes
    // already on display to the same style.
    Style::collerDansTheme(*m_currentTheme, *reglages, generations);
    for (KLArbreCaseIndividuView *box : casesIndividus()) {
        if (!generations.count(box->generation()))
            continue;
        // The part is picked by the box's own sex. Its appearance and its content are independent:
        // when one is absent, the box keeps what it had.
        const Style::Part part = Style::partPourSexe(*reglages, box->sexe());
        if (part.apparence)
            box->setApparence(part.apparence->copyWithZone());
        if (part.contenu)
            box->changeCaseContenu(*part.contenu);
        // Sized as the window sizes its root box: to its texts, or to its sector.
        ajusterCaseRacine(*box);
    }
    // Both calls wait until the last box is done, so the refresh runs once per paste and not once
    // per box.
    apresCollageStyle();
    updateAfterParamsChanged();
}
