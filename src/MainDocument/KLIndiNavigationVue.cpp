// What the centre-person controller shows in the family-core widgets: the
// name lines of the boxes, the first names and profession, the titles, the
// middle tabs' images, the person-link buttons, the history buttons, the
// toolbar indicators, the parent buttons and the status bar.
#include "MainDocument/KLIndiNavigation.h"

#include "MainDocument/MyDocument.h"
#include "MainDocument/Noyau/KLNoyauDropRules.h"
#include "Outils/Categories/KLStringCat.h"

#include <QHash>

namespace
{

QImage tabImage()
{
    // The static is filled on the first call and lives until the program ends, so each later call
    // hands back a cheap, implicitly shared copy.
    static const QImage image(QStringLiteral(":/data/Images/icnTabViewP.png"));
    return image;
}

} // namespace

void KLIndiNavigation::setNoyauView(KLNoyauView *view)
{
    // The pointer is stored before the null test, so passing null detaches the widgets: the show
    // methods then return early instead of reaching the old view.
    m_noyauView = view;
    if (!view)
        return;
    loadAttributedStrings();
    showBoxMedias();
    showTitres();
    showTabImages();
    // Needs the view already stored, since the layout is computed from that view's metrics.
    updateStatusBar();
    showHistoryButtons();
    showIndicateurs();
}

// Each step checks its own conditions: the two toolbar images need a centre person, while the
// parent buttons are set even without one.
void KLIndiNavigation::showIndicateurs()
{
    majBoutonToolBarCoherence();
    majBoutonToolBarNote();
    showParentButtons();
}

void KLIndiNavigation::majBoutonToolBarCoherence()
{
    // Only a load that leaves a centre person changes the image.
    if (m_noyauView && m_document && m_indiCentral)
        m_noyauView->setCoherenceIndicator(KLNoyauDropRules::isPCCoherent(*m_document));
}

void KLIndiNavigation::majBoutonToolBarNote()
{
    // Without a centre person the image keeps its last state.
    if (m_noyauView && m_indiCentral)
        m_noyauView->setNoteIndicator(m_indiCentral->hasNoteIndiOrFam());
}

void KLIndiNavigation::showParentButtons()
{
    if (!m_noyauView)
        return;
    const KLNoyauDropRules::Famille famille = KLNoyauDropRules::Famille::of(*this);
    // Four images in all: each is read once.
    const auto image = [](const QString &name) {
        // The cache is shared by every instance of the class and keyed by file name; a failed read
        // is kept too, as a null image, and not tried again.
        static QHash<QString, QImage> images;
        auto found = images.find(name);
        if (found == images.end())
            found = images.insert(name, QImage(QStringLiteral(":/data/Images/") + name));
        // Returned by value: the call below asks for two images, and inserting the second may
        // rehash the table and invalidate a reference to the first.
        return *found;
    };
    m_noyauView->setParentButtons(image(KLNoyauDropRules::imageBoutonPere(famille)),
        KLNoyauDropRules::tooltipBoutonPere(*this), image(KLNoyauDropRules::imageBoutonMere(famille)),
        KLNoyauDropRules::tooltipBoutonMere(*this));
}

void KLIndiNavigation::loadAttributedStrings()
{
    if (!m_noyauView)
        return;
    using Box = KLNoyauView::Box;
    // With no centre person the first names and profession are left as they were, unlike the six
    // boxes below, which are emptied.
    if (m_indiCentral) {
        m_noyauView->setPrenoms(m_indiCentral->attStrPrenoms(QStringLiteral("KLAppFontSizeMedium")),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC__PRENOM_USUEL_PROMPT")));
        m_noyauView->setProfession(m_indiCentral->bProfessionSave(),
            KLStringCat::localizedStringForKey(QStringLiteral("KLLOC_PROFESSION_AJOUT_SELECTION")));
    }
    // A missing person gets two empty strings, so that the relative of the previous centre person
    // does not stay in the box.
    const auto lines = [this](Box box, const std::optional<KLIndividu> &person, bool medium) {
        if (!person)
            m_noyauView->setBoxLines(box, KLAttributedString(), KLAttributedString());
        else if (medium)
            m_noyauView->setBoxLines(box, person->attStrNP1Med(), person->attStrNP2Med());
        else
            m_noyauView->setBoxLines(box, person->attStrNP1Small(), person->attStrNP2Small());
    };
    lines(Box::Pere, m_pere, true);
    lines(Box::Mere, m_mere, true);
    lines(Box::GpPaternel, m_gpPaternel, false);
    lines(Box::GmPaternelle, m_gmPaternelle, false);
    lines(Box::GpMaternel, m_gpMaternel, false);
    lines(Box::GmMaternelle, m_gmMaternelle, false);
}

void KLIndiNavigation::showBoxMedias()
{
    if (!m_noyauView)
        return;
    using Box = KLNoyauView::Box;
    const auto show = [this](Box box, const std::optional<KLIndividu> &person) {
        m_noyauView->setBoxShowsMedia(box, person && person->bHasMedias());
    };
    show(Box::Pere, m_pere);
    show(Box::Mere, m_mere);
    show(Box::GpPaternel, m_gpPaternel);
    show(Box::GmPaternelle, m_gmPaternelle);
    show(Box::GpMaternel, m_gpMaternel);
    show(Box::GmMaternelle, m_gmMaternelle);
}

void KLIndiNavigation::showTitres()
{
    if (m_noyauView)
        m_noyauView->setTitles(m_titleParents, m_titleUnions, m_titleEnfants);
}

void KLIndiNavigation::showTabImages()
{
    if (!m_noyauView)
        return;
    // A null image takes the tab's picture away; indexes 0, 1 and 2 follow the numbering of
    // tabMilieu().
    m_noyauView->setTabMilieuImage(0, m_unions.isEmpty() ? QImage() : tabImage());
    // Kept as a separate method because loadChampsUtilisateurs() also refreshes this one tab
    // alone.
    showTabImageChamps();
    m_noyauView->setTabMilieuImage(2, m_liensIndi.isEmpty() ? QImage() : tabImage());
    m_noyauView->setLienButtonsEnabled(!m_liensIndi.isEmpty());
}

void KLIndiNavigation::showTabImageChamps()
{
    if (!m_noyauView)
        return;
    // The fields view found it at this load; without that view it is read.
    const bool hasChamps
        = m_champsUtilsView ? m_hasChampUtilisateur : m_indiCentral && m_indiCentral->hasChampUtilisateur();
    m_noyauView->setTabMilieuImage(1, hasChamps ? tabImage() : QImage());
}

void KLIndiNavigation::showHistoryButtons()
{
    if (m_noyauView) {
        // Both flags come from the current index: with three entries and index 0, back is disabled
        // and forward enabled, as 0 < 2.
        m_noyauView->setHistoryButtons(backButtonEnabled(), forwardButtonEnabled());
    }
}

// Works in three stages, counts to texts to layout, and returns the layout even when there is no
// view to receive it.
KLStatusBarLayout KLIndiNavigation::updateStatusBar()
{
    // The braces set every count to zero, which is what the texts are built from without a
    // document.
    std::array<qint64, kStatusBarTableCount> counts {};
    if (m_document) {
        // The index is cast straight to the table enumeration, so its values must run without gaps
        // from 0 to kStatusBarTableCount - 1.
        for (int i = 0; i < kStatusBarTableCount; ++i)
            counts[size_t(i)] = m_statusBarCounts.count(*m_document, KLStatusBarTable(i));
    }
    const KLStatusBarTexts texts
        = klStatusBarTexts(counts, m_indiCentral ? &*m_indiCentral : nullptr, m_enfants);
    const KLStatusBarLayout layout
        = klStatusBarLayout(texts, m_noyauView ? m_noyauView->statusBarMetrics() : KLStatusBarMetrics());
    if (m_noyauView)
        m_noyauView->setStatusBar(layout);
    return layout;
}
