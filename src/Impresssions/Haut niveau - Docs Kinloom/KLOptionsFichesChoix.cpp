/*
 * Holds the decisions behind choosing and producing a card or book, apart from any window. The row
 * tables and the switches from row to kind describe the same layout twice, so they must change
 * together. For a run, creerFiche picks the document class from the kind and preparerFiche then
 * gives it the model, page settings, ids and name. The other functions work from their arguments
 * and the user's settings to make titles, previews, cover images, measurements and alert texts.
 * Nothing is remembered here between calls: the one flag that lasts, didAlert, belongs to the
 * caller.
 */
#include "Impresssions/Haut niveau - Docs Kinloom/KLOptionsFichesChoix.h"

#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocDocx.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocTxt.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleDetail.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheCoupleSynth.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiCouple.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiRedac.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocFicheIndiSynth.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLDocLivreRedige.h"
#include "Impresssions/Haut niveau - Docs Kinloom/KLModeleLivre.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Categories/KLUnites.h"
#include "Outils/Plateforme/KLVTL_URL.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace KLOptionsFichesChoix
{

namespace
{

// Several callers fill the result with arg(), so each translation needs the placeholders that its
// caller supplies.
QString doc(const char *key)
{
    return KLStringCat::localizedStrDocForKey(QLatin1String(key));
}

// Headings also carry a kind, usually 0, which is a real kind too; test isRoot before relying on
// typeFiche.
std::shared_ptr<KLFicheTableModeleParams> ligne(const char *key, bool root, qint32 categorie, qint32 type)
{
    auto row = std::make_shared<KLFicheTableModeleParams>();
    row->setTexte(KLAttributedString(doc(key)));
    row->setIsRoot(root);
    row->setCategorieFiche(categorie);
    row->setTypeFiche(type);
    return row;
}

// Kinds 6 and 8 describe a couple, so the row choices below check for a union before taking them.
bool estCouple(qint32 type)
{
    return type == 6 || type == 8;
}

// The range test must come first, since at() may only be called with a valid index.
bool selectionnable(const Lignes &lignes, qint64 row)
{
    return row >= 0 && row < lignes.size() && !lignes.at(row)->isRoot();
}

// The position is the menu item and the value is the thickness; both conversions below read this
// array, so they stay inverse as long as no value is repeated.
constexpr std::array<qint64, 6> kEpaisseurs { 0, 1, 2, 4, 6, 8 };

// The text, short dates, numbers and Sosa generation of a person.
TitrePersonne titrePersonne(const KLIndividu &person, const QString &nom, bool withPrivate)
{
    TitrePersonne t;
    t.nom = nom;
    t.dates = person.strNaisDecesCourtWithPrivate(withPrivate);
    t.numeros = person.strNumerosFromPrefs();
    t.aSosa = !person.strSosa().isEmpty();
    // The generation is filled only when there is a Sosa number, so read it only after testing
    // aSosa.
    if (t.aSosa)
        t.generationSosa = person.strGenerationSosa();
    return t;
}

QString remplacerNumero(QString titre)
{
    // Runs once on the finished title, which covers both numbers of a couple. The title is taken
    // by value because replace edits it in place.
    return titre.replace(QStringLiteral("N°"), doc("KLLOC_DOC_NUMERO"));
}

} // namespace

// --- Tables of kinds --------------------------------------------------------------------------

Lignes typesDocsFiches()
{
    // Rows 0, 3 and 6 are headings. Row numbers are meaningful to typeDocFicheAtIndex and to the
    // remembered row, so inserting a line shifts both.
    return { ligne("KLLOC_DOC_CAT_FICHE_INDI", true, 0, 0), ligne("KLLOC_DOC_TYPE_FICHE_DETAIL", false, 0, 0),
        ligne("KLLOC_DOC_TYPE_FICHE_SYNTHESE", false, 0, 2), ligne("KLLOC_DOC_CAT_FICHE_COUPLE", true, 1, 0),
        ligne("KLLOC_DOC_TYPE_FICHE_DETAIL", false, 0, 6),
        ligne("KLLOC_DOC_TYPE_FICHE_SYNTHESE", false, 0, 8),
        ligne("KLLOC_DOC_TYPE_FICHE_REDACTION", true, 0, 0),
        ligne("KLLOC_DOC_NOM_FICHE_INDI_REDACTION", false, 0, 3) };
}

qint32 typeDocFicheAtIndex(qint64 row)
{
    // Mirrors the rows of typesDocsFiches, for example row 4 to kind 6. Headings and unknown rows
    // give kAucunType, as 0 would mean the detail card of row 1.
    switch (row) {
    case 1:
        return 0;
    case 2:
        return 2;
    case 4:
        return 6;
    case 5:
        return 8;
    case 7:
        return 3;
    default:
        return kAucunType;
    }
}

Lignes typesDocsLivres()
{
    return { ligne("KLLOC_DOC_TYPE_LIVRES", true, 0, 0), ligne("KLLOC_DOC_NOM_LIVRE_REDIGE_ASC", false, 0, 4),
        ligne("KLLOC_DOC_NOM_LIVRE_REDIGE_DESC", false, 0, 5) };
}

qint32 typeDocLivreAtIndex(qint64 row)
{
    // Same pairing with typesDocsLivres: row 0 is the heading, rows 1 and 2 are kinds 4 and 5.
    switch (row) {
    case 1:
        return 4;
    case 2:
        return 5;
    default:
        return kAucunType;
    }
}

// Row 1, the first selectable one, replaces a remembered row that is out of range, a heading, or a
// couple card without a union. A remembered 4 (kind 6) thus gives 1 when idUnion is 0, and stays 4
// otherwise.
qint64 ligneInitialeFiche(qint64 memorise, qint64 idUnion)
{
    const Lignes lignes = typesDocsFiches();
    if (!selectionnable(lignes, memorise))
        return 1;
    if (idUnion == 0 && estCouple(typeDocFicheAtIndex(memorise)))
        return 1;
    return memorise;
}

qint64 ligneInitialeLivre(qint64 memorise)
{
    return selectionnable(typesDocsLivres(), memorise) ? memorise : 1;
}

// Warns once, then gives way. Without a union, the first choice of row 4 sets didAlert and returns
// AlerteCouple; choosing a couple row again is accepted and clears the flag. Accepting any other
// row clears it too, so the next couple row warns again. A refused row leaves the flag as it was.
ChoixLigne choixLigne(const Lignes &lignes, qint64 row, qint64 idUnion, bool &didAlert)
{
    if (!selectionnable(lignes, row))
        return ChoixLigne::Refusee;
    if (idUnion == 0 && estCouple(lignes.at(row)->typeFiche()) && !didAlert) {
        didAlert = true;
        return ChoixLigne::AlerteCouple;
    }
    didAlert = false;
    return ChoixLigne::Acceptee;
}

// Steps over headings without wrapping round: in the card table, down from 2 skips heading 3 and
// lands on 4, while up from 1 meets only heading 0 and gives nullopt.
std::optional<qint64> ligneFleche(const Lignes &lignes, qint64 current, bool up)
{
    const qint64 step = up ? -1 : 1;
    for (qint64 row = current + step; row >= 0 && row < lignes.size(); row += step) {
        if (selectionnable(lignes, row))
            return row;
    }
    return std::nullopt;
}

// --- Border thickness -------------------------------------------------------------------------

qint64 epaisseurDeLItem(int item)
{
    // Item 4 gives 6; an index outside the array gives thickness 1.
    return item >= 0 && item < int(kEpaisseurs.size()) ? kEpaisseurs.at(item) : 1;
}

// A thickness that is not in the array, such as 3, selects item 1, which stands for thickness 1.
int itemDeLEpaisseur(qint64 epaisseur)
{
    for (int item = 0; item < int(kEpaisseurs.size()); ++item) {
        if (kEpaisseurs.at(item) == epaisseur)
            return item;
    }
    return 1;
}

// --- Card title -------------------------------------------------------------------------------

QString titreIndividu(const TitrePersonne &personne, bool withNumeros)
{
    // With number 12 and generation 5 the suffix is " - N° 12 (G5)"; either half may be absent.
    QString suffixe;
    if (withNumeros && !personne.numeros.isEmpty())
        suffixe = QStringLiteral(" - N° %1").arg(personne.numeros);
    if (personne.aSosa)
        suffixe += QStringLiteral(" (G%1)").arg(personne.generationSosa);
    // One arg() call with all three texts substitutes them together, so a "%2" inside a name is
    // not taken for a placeholder.
    return remplacerNumero(QStringLiteral("%1 %2%3").arg(personne.nom, personne.dates, suffixe));
}

QString titreCouple(const TitrePersonne &epoux, const TitrePersonne &epouse, bool withNumeros)
{
    QString titre = QStringLiteral("%1 & %2").arg(epoux.nom, epouse.nom);
    // An "x" holds the place of a missing number, keeping the order clear: 12 and 7 give "N° 12/N°
    // 7", 12 alone "N° 12/x", 7 alone "x/N° 7". With neither, the dash is left out as well.
    if (withNumeros && (!epoux.numeros.isEmpty() || !epouse.numeros.isEmpty())) {
        titre += QStringLiteral(" - ");
        if (!epoux.numeros.isEmpty() && !epouse.numeros.isEmpty())
            titre += QStringLiteral("N° %1/N° %2").arg(epoux.numeros, epouse.numeros);
        else if (!epoux.numeros.isEmpty())
            titre += QStringLiteral("N° %1/x").arg(epoux.numeros);
        else
            titre += QStringLiteral("x/N° %1").arg(epouse.numeros);
    }
    // Only one generation is shown, and that of epoux wins when both have one.
    if (epoux.aSosa)
        titre += QStringLiteral(" (G%1)").arg(epoux.generationSosa);
    else if (epouse.aSosa)
        titre += QStringLiteral(" (G%1)").arg(epouse.generationSosa);
    return remplacerNumero(titre);
}

QString titreFiche(const KLModeleFiche &modele, MyDocument *document, qint64 idIndi, qint64 idUnion)
{
    const bool prive = modele.donneesPrivees();
    // Category 1 works from idUnion and ignores idIndi; other categories do the reverse.
    if (modele.catFiche() == 1) {
        const KLUnion unionFiche(idUnion, document);
        const KLIndividu epoux(unionFiche.epouxID(), document);
        const KLIndividu epouse(unionFiche.epouseID(), document);
        // Of the name choices, only formatNomPrenom reaches a couple's title; the model's qualite,
        // suffixe, formatPrenoms and surnom settings act on the single-person title below.
        const auto nom = [&](const KLIndividu &person) {
            return person.strNomWithFormat(int(modele.formatNomPrenom()), false, false, 2, false);
        };
        return titreCouple(titrePersonne(epoux, nom(epoux), prive), titrePersonne(epouse, nom(epouse), prive),
            modele.withNumeros());
    }
    const KLIndividu person(idIndi, document);
    const QString nom = person.strNomWithFormat(int(modele.formatNomPrenom()), modele.withQualite(),
        modele.withSuffixe(), int(modele.formatPrenoms()), modele.withSurnom());
    return titreIndividu(titrePersonne(person, nom, prive), modele.withNumeros());
}

// --- Model previews ---------------------------------------------------------------------------

QList<QVariantMap> modelesDuType(qint32 typeFiche)
{
    const QString subDir = KLVTL_URL::pathSubDirResourcesImpressionsFiches(typeFiche);
    // Without this exit, an empty subfolder would make the listing run on the resources root
    // itself.
    if (subDir.isEmpty())
        return {};
    const QDir folder(KLVTL_URL::pathResourcesRoot() + QLatin1Char('/') + subDir);
    QList<QVariantMap> modeles;
    for (const QString &file : folder.entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name)) {
        QImageReader reader(folder.filePath(file));
        const QImage image = reader.read();
        // An image that cannot be decoded is left out, so the result may be shorter than the
        // folder's listing.
        if (image.isNull())
            continue;
        // Drops only the last extension ("a.b.png" gives "a.b"). The result is both the
        // translation key of the name and the code name returned, so renaming an image changes
        // both.
        const QString codeName = QFileInfo(file).completeBaseName();
        modeles << QVariantMap { { QStringLiteral("image"), image },
            { QStringLiteral("name"), KLStringCat::localizedStrDocForKey(codeName) },
            { QStringLiteral("codeName"), codeName } };
    }
    return modeles;
}

// --- Card run ---------------------------------------------------------------------------------

std::unique_ptr<KLDocFicheIndiCouple> creerFiche(qint32 typeFiche, int format)
{
    // The table of kind to creator.
    static const std::pair<qint32, CreateurFiche> createurs[] = {
        { 2, [](int f) { return std::make_unique<KLDocFicheIndiSynth>(f); } },
        { 3, [](int f) { return std::make_unique<KLDocFicheIndiRedac>(f); } },
        { 6, [](int f) { return std::make_unique<KLDocFicheCoupleDetail>(f); } },
        { 8, [](int f) { return std::make_unique<KLDocFicheCoupleSynth>(f); } },
        { 4, [](int f) { return std::make_unique<KLDocLivreRedige>(f); } },
        { 5, [](int f) { return std::make_unique<KLDocLivreRedige>(f); } },
    };
    // Kinds 4 and 5 create the same class.
    for (const auto &[type, createur] : createurs) {
        if (type == typeFiche)
            return createur(format);
    }
    // Kind 0 has no entry in the table and is served here, as is any unknown kind.
    return std::make_unique<KLDocFicheIndiCouple>(format);
}

QString nomDocument(const KLModeleFiche &modele, MyDocument *document, qint64 idIndi, qint64 idUnion)
{
    if (modele.catFiche() == 1) {
        const QString noms = KLUnion(idUnion, document).strNomsPrenoms();
        // Any couple kind other than 6 gets the synthesis wording.
        return doc(
            modele.typeFiche() == 6 ? "KLLOC_DOC_FICHIER_FICHE_DETAIL" : "KLLOC_DOC_FICHIER_FICHE_SYNTH")
            .arg(noms);
    }
    const QString nom = KLIndividu::initLightWithCodeID(idIndi, document).strNomPrenoms();
    switch (modele.typeFiche()) {
    case 0:
        return doc("KLLOC_DOC_FICHIER_FICHE_DETAIL").arg(nom);
    case 2:
        return doc("KLLOC_DOC_FICHIER_FICHE_SYNTH").arg(nom);
    case 4:
        return doc("KLLOC_DOC_FICHIER_LIVRE_ASC").arg(nom);
    case 5:
        return doc("KLLOC_DOC_FICHIER_LIVRE_DESC").arg(nom);
    // Kind 3 ends here, together with any kind not listed above.
    default:
        return doc("KLLOC_DOC_FICHIER_FICHE_BIO").arg(nom);
    }
}

void preparerFiche(KLDocFicheIndiCouple &fiche, std::shared_ptr<KLModeleFiche> modele, MyDocument *document,
    qint64 idIndi, qint64 idUnion)
{
    // The model must not be null. The parameter is passed on as a copy, not moved, so it keeps the
    // object behind this reference alive until the end.
    const KLModeleFiche &m = *modele;
    fiche.setModelProperties(modele);
    // Page layout, date, page number and title follow the model for a Docx writer only; with any
    // other writer they are turned off explicitly.
    if (auto *docx = dynamic_cast<KLDocDocx *>(fiche.printDoc())) {
        KLDocFicheIndiCouple::miseEnPageDocx(*docx, m);
        fiche.setShowDate(m.afficheDate());
        fiche.setShowNumPage(m.afficheNumPage());
        fiche.setShowTitre(m.afficheTitre());
        fiche.setTitrePage(m.titre());
    } else {
        if (auto *txt = dynamic_cast<KLDocTxt *>(fiche.printDoc())) {
            txt->setSeparateur(QStringLiteral("\t"));
            txt->setEncadrement(QString());
            txt->setEncoding(KLUTF8StringEncoding);
        }
        fiche.setShowDate(false);
        fiche.setShowNumPage(false);
        fiche.setShowTitre(false);
        fiche.setTitrePage(QString());
    }
    fiche.setIdIndi(idIndi);
    fiche.setIdUnion(idUnion);
    fiche.setMMainDocument(document);
    // Built from the same ids as those set above, so the name matches the persons in the document.
    fiche.setMDocName(nomDocument(m, document, idIndi, idUnion));
}

std::optional<AlerteEchec> alerteEchec(const KLError &error)
{
    // value(0) gives an empty text when the error carries no argument, where at(0) would not be
    // allowed.
    const QString argument = error.arguments.value(0);
    switch (error.code) {
    case KLErrorCode::PrintNoFolder:
    case KLErrorCode::PrintCancelled:
    case KLErrorCode::None:
        return std::nullopt;
    case KLErrorCode::PrintNotWritable:
        return AlerteEchec { QStringLiteral("KLLOC_DOC_ECHEC_DOSSIER"), argument };
    // Any code not named above raises the general write alert, so a new code that should stay
    // silent must be added to the first group.
    default:
        return AlerteEchec { QStringLiteral("KLLOC_DOC_ECHEC_ECRITURE"), argument };
    }
}

QString nomUtilisateurComplet()
{
    std::array<char, 4096> buffer {};
    passwd entry {};
    passwd *found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry, leaving found null, so both are
    // tested. The fields of the entry point into buffer, hence the conversion to QString before
    // returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        // The field may hold comma-separated details after the name: "A B,Room 1,," gives "A B".
        const QString gecos
            = QString::fromLocal8Bit(found->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        // A login name is no author's name: none when no full name is known.
        return gecos;
    }
    return QString();
}

// --- Books ------------------------------------------------------------------------------------

QString raisonsExclusion(bool marque, bool confidentiel, bool secondaire, const KLModeleLivre &modele)
{
    QStringList raisons;
    if (marque && !modele.withIndisMarques())
        raisons << doc("KLLOC_DOC_MARQUE");
    // Level 3 excludes confidential persons even when the model includes them.
    if (confidentiel && (!modele.withIndisConfidentiels() || modele.lvlConfidentiels() == 3))
        raisons << doc("KLLOC_DOC_CONFIDENTIEL");
    if (secondaire && !modele.withIndisSecondaires())
        raisons << doc("KLLOC_DOC_SECONDAIRE");
    return raisons.join(QStringLiteral(", "));
}

QStringList extensionsCouverture()
{
    QStringList extensions;
    // Each extension is listed in lower and upper case, for users of the list that compare
    // exactly.
    for (const char *ext : { "jpg", "jpeg", "tif", "tiff", "png", "pdf", "gif", "bmp" })
        extensions << QString::fromLatin1(ext) << QString::fromLatin1(ext).toUpper();
    return extensions;
}

bool couvertureAcceptee(const QString &path)
{
    // Lower-casing the suffix also admits mixed case such as "Jpg". Only the name is looked at;
    // whether the file can be read shows in lireCouverture.
    return extensionsCouverture().contains(QFileInfo(path).suffix().toLower());
}

QImage lireCouverture(const QString &path)
{
    // A side of 0 means no reduction.
    return lireCouverture(path, 0);
}

QImage lireCouverture(const QString &path, qint64 maxSide)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {};
    QImageReader reader(path);
    // This is a static setting of QImageReader, in megabytes: it applies to every reader of the
    // program from here on, not just this one.
    reader.setAllocationLimit(256);
    // Applies the rotation recorded in a photo when it is read.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Shrinks but never enlarges: 4000 x 3000 with a maxSide of 800 is read at 800 x 600. The size
    // is the stored one, before rotation, which is harmless since the box is square. When the
    // format cannot tell its size, the image is read in full.
    if (maxSide > 0 && size.isValid() && std::max(size.width(), size.height()) > maxSide)
        reader.setScaledSize(size.scaled(int(maxSide), int(maxSide), Qt::KeepAspectRatio));
    return reader.read();
}

QLocale localeNombres()
{
    const bool francais = KLLocaleCat::currentAppLanguage() == QLatin1String("fr");
    QLocale locale;
    // Keeps the user's own regional format where it suits the application's language: Canadian
    // French stays with French. In another language, any locale but French and C is kept, German
    // included; those two give way to United States English.
    const bool memeLangue = francais ? locale.language() == QLocale::French
                                     : locale.language() != QLocale::French && locale.language() != QLocale::C;
    if (!memeLangue)
        locale = francais ? QLocale(QLocale::French, QLocale::France)
                          : QLocale(QLocale::English, QLocale::UnitedStates);
    // Without group separators, 1234.5 reads "1234,5" in French rather than with a space inside
    // the number.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString texteLongueur(double valeur, bool centimetres, int decimales)
{
    return doc(centimetres ? "KLLOC_DOC_LONGUEUR_CM" : "KLLOC_DOC_LONGUEUR_INCH")
        .arg(localeNombres().toString(valeur, 'f', decimales));
}

QString libellePapier(const QString &nomPapier, const QSizeF &papierPoints, bool centimetres, bool paysage,
    const QString &separateur)
{
    const QLocale locale = localeNombres();
    const auto enUnite = [centimetres](double points) {
        // A point is 1/72 inch, so a 595 x 842 paper shows as 21.0 and 29.7 in centimetres.
        return centimetres ? points * 2.54 / 72.0 : points / 72.0;
    };
    const QString taille = doc(centimetres ? "KLLOC_DOC_TAILLE_PAPIER_CM" : "KLLOC_DOC_TAILLE_PAPIER_INCH")
                               .arg(locale.toString(enUnite(papierPoints.width()), 'f', 1),
                                   locale.toString(enUnite(papierPoints.height()), 'f', 1));
    QString texte = nomPapier.isEmpty() ? taille : nomPapier + QLatin1Char(' ') + taille;
    // The orientation is only named: the two sides are not swapped for landscape.
    return texte + separateur + doc(paysage ? "KLLOC_DOC_PAPER_PAYSAGE" : "KLLOC_DOC_PAPER_PORTRAIT");
}

std::optional<AlerteMarges> refusMarges(const KLModeleFiche &modele, double reliure)
{
    // The margins and binding are in the user's unit and are converted to points for the check;
    // nullopt means the text still has room.
    if (KLModeleFiche::margesLaissentLeTexte(modele.taillePapier(), modele.orientationPapier(),
            uniteLocaleEnPoints(modele.margeTop()), uniteLocaleEnPoints(modele.margeRight()),
            uniteLocaleEnPoints(modele.margeBottom()), uniteLocaleEnPoints(modele.margeLeft()),
            uniteLocaleEnPoints(reliure)))
        return std::nullopt;
    const bool cm = uniteLocaleEstCentimetre();
    const bool paysage = modele.orientationPapier() != 0;
    const QSizeF papier = modele.taillePapier();
    // Landscape swaps the sides, so a 595 x 842 paper is reported as 842 across and 595 down.
    const double across = paysage ? papier.height() : papier.width();
    const double down = paysage ? papier.width() : papier.height();
    AlerteMarges alerte;
    alerte.message = doc("KLLOC_DOC_MARGES_SANS_TEXTE");
    // The message receives the width, the height and the smallest text side, in that order, all
    // converted back to the user's unit.
    alerte.informations = doc("KLLOC_DOC_MARGES_SANS_TEXTE_INFOS")
                              .arg(texteLongueur(pointsEnUniteLocale(across), cm),
                                  texteLongueur(pointsEnUniteLocale(down), cm),
                                  texteLongueur(pointsEnUniteLocale(KLModeleFiche::kTexteCoteMin), cm));
    return alerte;
}

} // namespace KLOptionsFichesChoix
