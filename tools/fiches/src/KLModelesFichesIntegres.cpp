/*
 * Defines the shipped card and book models in code and writes each one as a plist, with a drawn
 * picture where none exists. A model is made by carte() or livre(), which apply a complete look
 * first and then override what the kind needs, so the order of those calls matters. Blocks carry
 * their own on/off state and their place in the list is their order. The writer walks the list,
 * and for the time of the writing forces the measurement unit in the user defaults, then puts it
 * back.
 */
#include "KLModelesFichesIntegres.h"

#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleFiche.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLFileHandleCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLUserDefaults.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace
{

// These keys are also the base names of the files, and carte() picks the look by comparing with
// kSobre. Changing one renames the files written.
const QString kClassique = QStringLiteral("KLLOC_DOC_MODELE_CLASSIQUE");
const QString kSobre = QStringLiteral("KLLOC_DOC_MODELE_SOBRE");

// A4 in points, portrait.
const QSizeF kA4(595, 842);

// Code and key are converted as Latin-1, so they must stay plain ASCII. The code identifies the
// block, as when apercu() tests for "chrono"; the key is that of its title.
KLModeleFicheBloc bloc(const char *code, bool actif, const char *cle)
{
    return { QLatin1String(code), actif, QLatin1String(cle) };
}

// This helper and those below fix the code and title key of one block each. Passing false keeps
// the block in the model's list, at its place, but switched off; leaving it out of the list
// removes it from the model altogether.
KLModeleFicheBloc individu(bool actif = true)
{
    return bloc("individu", actif, "KLLOC_DOC_BLOC_INDIVIDU");
}
KLModeleFicheBloc couple(bool actif = true)
{
    return bloc("couple", actif, "KLLOC_DOC_BLOC_COUPLE");
}
KLModeleFicheBloc parents(bool actif = true)
{
    return bloc("parents", actif, "KLLOC_DOC_BLOC_PARENTS");
}
KLModeleFicheBloc fratrie(bool actif = true)
{
    return bloc("fratrie", actif, "KLLOC_DOC_BLOC_FRATRIE");
}
KLModeleFicheBloc conjointsEnfants(bool actif = true)
{
    return bloc("conjoints_enfants", actif, "KLLOC_DOC_BLOC_CONJOINTS_ENFANTS");
}
KLModeleFicheBloc enfants(bool actif = true)
{
    return bloc("enfants", actif, "KLLOC_DOC_BLOC_ENFANTS");
}
KLModeleFicheBloc chrono(bool actif = true)
{
    return bloc("chrono", actif, "KLLOC_DOC_BLOC_CHRONO");
}
KLModeleFicheBloc notes(bool actif = true)
{
    return bloc("notes", actif, "KLLOC_DOC_BLOC_NOTES");
}
KLModeleFicheBloc sources(bool actif = true)
{
    return bloc("sources", actif, "KLLOC_DOC_BLOC_SOURCES");
}
KLModeleFicheBloc photos(bool actif = true)
{
    return bloc("photos", actif, "KLLOC_DOC_BLOC_PHOTOS");
}
KLModeleFicheBloc personnesLiees(bool actif = true)
{
    return bloc("personnes_liees", actif, "KLLOC_DOC_BLOC_PERSONNES_LIEES");
}

// Components run from 0 to 1; Qt rejects values outside that range. The casts are there because Qt
// 6 takes floats.
QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b));
}

// The page, font and colours of the two looks, and the switches every
// model starts with.
void styleClassique(KLModeleFiche &m)
{
    m.setTaillePapier(kA4);
    m.setOrientationPapier(0);
    m.setMargeTop(1.5);
    m.setMargeBottom(1.5);
    m.setMargeLeft(1.5);
    m.setMargeRight(1.5);
    m.setFontName(QStringLiteral("Arial"));
    m.setFontSize(10);
    m.setClrText(rgb(0, 0, 0));
    m.setAfficheTitre(true);
    m.setAfficheDate(true);
    m.setAfficheNumPage(true);
    m.setAfficheAuteur(false);
    m.setClrHomme(rgb(0.0, 0.2, 0.6));
    m.setClrFemme(rgb(0.7, 0.1, 0.3));
    m.setClrImplexe(rgb(0.1, 0.5, 0.1));
    m.setClrSosa(rgb(0.6, 0.3, 0.0));
    // The titles are written in this colour on the band colour.
    m.setClrTitres(rgb(0.1, 0.2, 0.45));
    m.setClrBandeaux(rgb(0.91, 0.94, 0.98));
    m.setClrCases(rgb(1, 1, 1));
    m.setClrBordures(rgb(0.6, 0.6, 0.6));
    m.setEpaisseurBordures(1);
    m.setBordureComplete(true);
    m.setFormatPrenoms(0);
    m.setFormatNomPrenom(0);
    m.setFormatDates(7);
    m.setFormatLieux(0);
    m.setWithImages(true);
    m.setWithFiliation(true);
    m.setWithSignature(true);
    m.setWithEtiquettes(true);
    m.setWithNumeros(true);
    m.setWithTemoins(true);
    m.setWithSources(true);
    m.setWithNotesEvents(true);
    m.setEventsCroises(true);
    m.setEventsMineurs(true);
    m.setConjointsEnfants(true);
    m.setDescendanceEnfants(true);
    m.setWithTitre(true);
    m.setWithProfession(true);
    m.setPosNotes(QStringLiteral("foot"));
}

// Starts from the whole classic look and changes only what differs, so that call must come first,
// and a new setting in styleClassique() reaches this look too unless it is overridden here.
void styleSobre(KLModeleFiche &m)
{
    styleClassique(m);
    m.setMargeTop(2.0);
    m.setMargeBottom(2.0);
    m.setMargeLeft(2.0);
    m.setMargeRight(2.0);
    m.setFontName(QStringLiteral("Times New Roman"));
    m.setFontSize(11);
    m.setClrHomme(rgb(0, 0, 0));
    m.setClrFemme(rgb(0, 0, 0));
    m.setClrImplexe(rgb(0.3, 0.3, 0.3));
    m.setClrSosa(rgb(0.3, 0.3, 0.3));
    m.setClrTitres(rgb(0.2, 0.2, 0.2));
    m.setClrBandeaux(rgb(0.93, 0.93, 0.93));
    m.setClrBordures(rgb(0, 0, 0));
    m.setEpaisseurBordures(2);
    m.setBordureComplete(false);
    m.setFormatDates(1);
    m.setWithImages(false);
    m.setWithSignature(false);
    m.setWithEtiquettes(false);
    m.setEventsCroises(false);
    m.setEventsMineurs(false);
}

// Builds one card model. The look is applied before the switches that depend on the kind, because
// it sets some of the same ones.
KLModeleFicheIntegre carte(qint32 type, const QString &nom, const QList<KLModeleFicheBloc> &blocs)
{
    auto modele = std::make_shared<KLModeleFiche>();
    modele->setTypeFiche(type);
    // Kinds below 6 are about a person, the others about a couple: 3 gives category 0, and 6 or 8
    // gives 1.
    modele->setCatFiche(type < 6 ? 0 : 1);
    modele->setNomModele(nom);
    // Any name other than kSobre gets the classic look.
    if (nom == kSobre)
        styleSobre(*modele);
    else
        styleClassique(*modele);
    modele->setArrayListeBlocs(blocs);
    // The user fields of a person, the status of a union.
    const bool carteCouple = type == 6 || type == 8;
    // Classic kind 2 has the user fields on, its sober version has them off, and kinds 6 and 8
    // have them off in either look but show the union's status.
    modele->setWithRubriquesPerso(!carteCouple && nom == kClassique);
    modele->setWithStatutUnion(carteCouple);
    // The narrative card turns images back off after styleClassique() turned them on; moving this
    // above the look would undo it.
    if (type == 3) {
        modele->setWithEvtsVides(true);
        modele->setWithRemariages(true);
        modele->setWithNotesIndis(true);
        modele->setWithImages(false);
    }
    return { type, nom, modele };
}

// Books exist in the classic look only. The font, size, margins and labels set after
// styleClassique() replace its values, so these lines have to stay below it.
KLModeleFicheIntegre livre(qint32 type, const QList<KLModeleFicheBloc> &blocs)
{
    auto modele = std::make_shared<KLModeleLivre>();
    modele->setTypeFiche(type);
    modele->setCatFiche(0);
    modele->setNomModele(kClassique);
    styleClassique(*modele);
    modele->setFontName(QStringLiteral("Times New Roman"));
    modele->setFontSize(11);
    modele->setMargeTop(2.0);
    modele->setMargeBottom(2.0);
    modele->setMargeLeft(2.0);
    modele->setMargeRight(2.0);
    modele->setWithEtiquettes(false);
    modele->setWithEvtsVides(true);
    modele->setWithRemariages(true);
    modele->setWithNotesIndis(true);
    modele->setArrayListeBlocs(blocs);
    modele->setLimitNbGen(false);
    modele->setMaxGenerations(10);
    modele->setWithCouvTitre(true);
    modele->setWithCouvSsTitre(false);
    modele->setWithCouvAuteur(true);
    modele->setWithCouvImage(false);
    modele->setWithPersonnesLiees(true);
    modele->setWithDureeUnions(true);
    modele->setWithDureeVeuvages(false);
    modele->setWithConsanguinite(false);
    modele->setDegreConsanguinite(6);
    // On for the descendance book (kind 5), off for the ascendance book (kind 4).
    modele->setWithExtinctionBranches(type == 5);
    modele->setReliure(1.0);
    modele->setColSpace(0.5);
    modele->setDeuxColonnes(false);
    return { type, kClassique, modele };
}

// A small picture of the page: the identity's title band, then one band per
// active block, each with its title, in the model's colours; a book shows
// its cover.
QImage apercu(const KLModeleFiche &modele)
{
    // The same size as the pictures made from real cards, so either sort can stand beside a model.
    QImage image(170, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    // With a one-pixel pen, drawRect() covers one pixel more than the width and height given;
    // without the -1 the right and bottom edges would fall outside the image.
    painter.drawRect(QRect(0, 0, image.width() - 1, image.height() - 1));
    const QColor titres = modele.clrTitres();
    const QColor bandeaux = modele.clrBandeaux();
    const QColor bordures = modele.clrBordures();
    const QColor homme = modele.clrHomme();
    // The book kinds get a fixed cover drawing in the model's colours and return early, so their
    // blocks have no effect on it.
    if (modele.typeFiche() == 4 || modele.typeFiche() == 5) {
        painter.fillRect(QRect(20, 30, 130, 16), titres);
        painter.fillRect(QRect(40, 56, 90, 8), bandeaux);
        painter.setPen(QPen(bordures, 2));
        painter.drawRect(QRect(35, 80, 100, 110));
        painter.fillRect(QRect(50, 205, 70, 8), homme);
        return image;
    }
    // The title on its band, then each block's title on its band.
    painter.fillRect(QRect(12, 10, 146, 10), bandeaux);
    painter.fillRect(QRect(50, 13, 70, 4), titres);
    // Top of the next block. A block advances it by its height plus 2: from 28, an ordinary one
    // leads to 48, a chronology to 70.
    int y = 28;
    for (const KLModeleFicheBloc &bloc : modele.arrayListeBlocs()) {
        // Blocks that are off take no room. The limit keeps an ordinary block inside the page:
        // started at 220, its frame ends at 236 of 240. The full classic kind 0 card places its
        // ninth and last block at 210, so all of them appear.
        if (!bloc.actif || y > 220)
            continue;
        // The chronology is drawn taller to suggest its longer table. The frame below is 8 less
        // than this height, so 32 or 10.
        const int hauteur = bloc.code == QLatin1String("chrono") ? 40 : 18;
        painter.fillRect(QRect(12, y, 146, 5), bandeaux);
        painter.fillRect(QRect(14, y + 1, 30, 3), titres);
        // A pen of width 0 is a cosmetic pen in Qt: it still draws a line one pixel wide.
        painter.setPen(QPen(bordures, modele.bordureComplete() ? 1 : 0));
        painter.drawRect(QRect(12, y + 6, 145, hauteur - 8));
        painter.fillRect(QRect(16, y + 9, 50, 3), homme);
        y += hauteur + 2;
    }
    return image;
}

// Encoding into memory first means an encoding failure never touches the file, and gives a byte
// count to check the write against.
KLResult<void> ecrireApercu(const QString &path, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "png"))
        return klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("preview not encoded"), { path });
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !KLFileHandleCat::commitSaveFile(file))
        return klError(KLErrorCode::ExportWriteFailed, {}, QStringLiteral("preview not written"), { path });
    return {};
}

} // namespace

// Makes new model objects on each call, so a caller changing one does not affect the next call.
// The kind and name together decide where a model's files go, so that pair must stay unique in the
// list.
QList<KLModeleFicheIntegre> modelesFichesIntegres()
{
    QList<KLModeleFicheIntegre> modeles;
    // Individual detail card: identity, then the family, the chronology and the rest.
    modeles << carte(0, kClassique,
        { individu(), parents(), fratrie(), conjointsEnfants(), chrono(), notes(), sources(), photos(),
            personnesLiees() });
    // The sober version lists the same blocks as the classic one, with three switched off and the
    // siblings placed after the spouses and children.
    modeles << carte(0, kSobre,
        { individu(), parents(), conjointsEnfants(), fratrie(false), chrono(), notes(), sources(),
            photos(false), personnesLiees(false) });
    // Individual synthesis card: one table.
    modeles << carte(2, kClassique, { individu(), parents(), conjointsEnfants(), notes(), personnesLiees() });
    modeles << carte(
        2, kSobre, { individu(), parents(false), conjointsEnfants(), notes(), personnesLiees(false) });
    // Individual narrative card.
    modeles << carte(3, kClassique, { individu(), chrono(), personnesLiees(), photos() });
    // Books: cover and walk are never offered; the album is the third entry;
    // the ascendance book offers a contents page after it, off at first.
    modeles << livre(4,
        { bloc("couverture", true, "KLLOC_DOC_BLOC_COUVERTURE"),
            bloc("ascendance", true, "KLLOC_DOC_BLOC_ASC"), photos(),
            bloc("sommaire", false, "KLLOC_DOC_BLOC_SOMMAIRE") });
    modeles << livre(5, KLModeleLivre::blocsLivreDescendance());
    // Couple detail card.
    modeles << carte(
        6, kClassique, { couple(), parents(), enfants(), conjointsEnfants(), chrono(), notes(), photos() });
    modeles << carte(6, kSobre,
        { couple(), parents(), enfants(), conjointsEnfants(false), chrono(), notes(), photos(false) });
    // Couple synthesis card.
    modeles << carte(8, kClassique, { couple(), parents(), enfants(), notes() });
    modeles << carte(8, kSobre, { couple(), parents(false), enfants(), notes() });
    return modeles;
}

// Writes the files in list order and stops at the first failure; files already written stay.
KLResult<void> ecrireModelesFichesIntegres(const QString &dossier)
{
    KLUserDefaults &defaults = KLUserDefaults::standardUserDefaults();
    const QString cleUnite = QLatin1String(kKLMeasurementUnitsKey);
    // Noted separately because objectForKey() alone may not tell a value the user stored from a
    // default one.
    const bool uniteStockee = defaults.hasStoredValueForKey(cleUnite);
    const QVariant unite = defaults.objectForKey(cleUnite);
    // Whatever unit the user has chosen, this setting reads "Centimeters" while the models are
    // written.
    defaults.setObject(QStringLiteral("Centimeters"), cleUnite);

    KLResult<void> result;
    for (const KLModeleFicheIntegre &integre : modelesFichesIntegres()) {
        const QString sousDossier
            = dossier + QLatin1Char('/') + KLVTL_URL::pathSubDirResourcesImpressionsFiches(integre.typeFiche);
        if (!QDir().mkpath(sousDossier)) {
            // Breaks instead of returning, so that the user's unit is restored below.
            result = klError(
                KLErrorCode::ExportWriteFailed, {}, QStringLiteral("folder not made"), { sousDossier });
            break;
        }
        const QString base = sousDossier + QLatin1Char('/') + integre.nom;
        result = integre.modele->ecrireModele(base + QStringLiteral(".plist"));
        // The pictures of written cards (tools/apercus) are kept: a drawn
        // picture stands only for a model that has none.
        if (result && !QFileInfo::exists(base + QStringLiteral(".png")))
            result = ecrireApercu(base + QStringLiteral(".png"), apercu(*integre.modele));
        if (!result)
            break;
    }

    // Without a stored value the key is removed; writing the old reading back would turn it into a
    // user's choice.
    if (uniteStockee)
        defaults.setObject(unite, cleUnite);
    else
        defaults.removeObjectForKey(cleUnite);
    return result;
}
