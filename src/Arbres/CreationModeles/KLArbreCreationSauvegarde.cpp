/*
 * Prepares themes for saving and tells built-in list entries from the others. The classic path
 * fills only values that are missing or too small, apart from the generation spacing, which is
 * forced. The illustrated path works on the sample tree's own boxes: preparerGabarit shifts them
 * and hands them to the theme, and remettreGabarit undoes the shift with the same offset. The
 * three index tests use boundaries found when the lists were built.
 */
#include "Arbres/CreationModeles/KLArbreCreationSauvegarde.h"

#include "Arbres/Cases/Frame/KLArbreFrameContenu.h"
#include "Arbres/Cases/Frame/KLArbreFrameContenuPhoto.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreGenerationParams.h"
#include "Arbres/Cases/KLArbreTheme.h"

#include <QColor>

namespace KLArbreCreationSauvegarde
{

namespace
{

// Same value as kMargeCase in KLArbreCreationPlacement, so retirerMarge takes off the 28 points
// per direction that tailleCadre adds.
constexpr double kMarge = 14;

void completerContenu(KLArbreCaseContenu &contenu)
{
    if (contenu.nomPolice().isEmpty())
        contenu.setNomPolice(QStringLiteral("Helvetica"));
    if (!contenu.couleurPolice().isValid())
        contenu.setCouleurPolice(Qt::black);
    // The limit itself is replaced too: 30 becomes 50, while 31 stays.
    if (contenu.taillePhoto() <= 30)
        contenu.setTaillePhoto(50);
    if (const auto &individu = contenu.contenuIndividu(); individu && !individu->contenuPhoto())
        individu->setContenuPhoto(std::make_shared<KLArbreFrameContenuPhoto>());
}

void completerApparence(KLArbreCaseApparence &apparence)
{
    if (apparence.largeurCadre() == 0)
        apparence.setLargeurCadre(10);
    if (apparence.modeleImageFond().isEmpty())
        apparence.setModeleImageFond(QStringLiteral("KLLOC_ARBRE_FOND_CASE_PARCHEMIN_QZ"));
}

void deplacerGabarit(KLArbreTheme &theme, const QPointF &deplacement)
{
    // A theme without template boxes gives an empty list, so the loop does nothing.
    for (const auto &box : theme.arrayCasesGraphiques().value_or(QList<std::shared_ptr<KLArbreCaseView>> {}))
        if (box)
            box->setFrame(box->frame().translated(deplacement));
}

} // namespace

void completerThemeClassique(KLArbreTheme &theme)
{
    if (theme.espaceEntreGenerations() != 50)
        theme.setEspaceEntreGenerations(50);
    // Either sex may have no settings; a null pointer is skipped, not created.
    for (const auto &contenu : { theme.contenuHomme(), theme.contenuFemme() })
        if (contenu)
            completerContenu(*contenu);
    for (const auto &apparence : { theme.caseApparenceHomme(), theme.caseApparenceFemme() })
        if (apparence)
            completerApparence(*apparence);
}

void preparerGabarit(
    KLArbreTheme &theme, const QList<std::shared_ptr<KLArbreCaseIndividuView>> &cases, const QPointF &offset)
{
    QList<std::shared_ptr<KLArbreCaseView>> gabarit;
    for (const auto &box : cases) {
        if (!box)
            continue;
        box->setShouldArchiveFrame(true);
        // Subtracting the page offset makes the frame relative to the page: with an offset of
        // (100, 40), a box at (130, 90) goes to (30, 50). The frame and the archived frame get
        // this same rectangle.
        const QRectF frame = box->frame().translated(-offset);
        box->setFrame(frame);
        box->setArchivedFrame(frame);
        if (const auto contenu = box->contenu())
            contenu->setShowNumero(true);
        // The pointer is shared, not copied, so the sample tree's boxes have really moved. This is
        // why a cancelled save needs remettreGabarit.
        gabarit.append(box);
    }
    theme.setArrayCasesGraphiques(gabarit);
    // The generation settings are separate from the boxes' own contents, so the numbers are
    // switched on there as well.
    for (qint64 g = 0; g < theme.nombreGenerations(); ++g)
        if (const auto params = theme.generationParamsForNumGeneration(g))
            for (const auto &contenu : { params->contenuHomme(), params->contenuFemme() })
                if (contenu)
                    contenu->setShowNumero(true);
}

void remettreGabarit(KLArbreTheme &theme, const QPointF &offset)
{
    // Must get the offset given to preparerGabarit, and only once, since each call shifts the
    // boxes again. Only the frames are set back here, not the archived frames or the number
    // display.
    deplacerGabarit(theme, offset);
}

void retirerMarge(KLArbreTheme &theme)
{
    // A frame of 100 by 60 at (0, 0) becomes 72 by 32 at (14, 14). Each call insets again, so it
    // must run once per template.
    for (const auto &box : theme.arrayCasesGraphiques().value_or(QList<std::shared_ptr<KLArbreCaseView>> {}))
        if (box)
            box->setFrame(box->frame().adjusted(kMarge, kMarge, -kMarge, -kMarge));
}

bool integreClassique(int index, int premierSeparateur)
{
    // A negative separator means that the list has none, and then every index from 0 up is
    // built-in.
    return index >= 0 && (premierSeparateur < 0 || index < premierSeparateur);
}

bool integreGraphique(int index, int secondSeparateur, int nombre)
{
    // Without a second separator the entry count is the limit: with 6 entries, 1 to 5 pass.
    return index > 0 && index < (secondSeparateur < 0 ? nombre : secondSeparateur);
}

bool integreEventail(int index, qint64 indexOfSeparator)
{
    return index > 0 && index < indexOfSeparator;
}

} // namespace KLArbreCreationSauvegarde
