/*
 * Backs a chooser for new trees: it fills the fixed list of tree types, lists the theme models for
 * a selected row and applies the chosen theme to an options record. modelesDuType keeps the theme
 * names and one options record per kind, and the generation fields and the validation work on the
 * record of m_currentType. A usual pass goes from modelesForIndex to afficheModele, which settles
 * the current kind, theme and declinations, and ends in valider, which checks the centre person,
 * loads the theme and stores the options. Until afficheModele has shown a model, valider answers
 * SansModele.
 */
#include "Arbres/KLModeleArbreChoix.h"

#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/KLArbreWindowRules.h"
#include "Database/Objets DB/KLIndividu.h"
#include "MainDocument/KLIndiNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLStringCat.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QPainter>
#include <QPainterPath>

const QString KLModeleArbreChoix::kDefaultsTypeArbre = QStringLiteral("KLModeleArbreWindowTypeArbre");

namespace
{

QString loc(const QString &key)
{
    return KLStringCat::localizedStringForKey(key);
}

// One row of the type list.
struct Ligne {
    bool categorie;
    int numero; // the category of a category row, the kind of a type row
    const char *cle;
    const char *image;
};

// The row positions are part of the contract: isLigneCategorie, flecheListeTypes and
// modelesForIndex use hard-coded row numbers, and the remembered selection is stored as a row
// number. Moving or inserting a row means changing all of them, and gives stored selections
// another meaning.
const Ligne kLignes[KLModeleArbreChoix::kNombreLignes] = {
    { true, 0, "KLLOC_ARBRE_CATEGORIE_ASCENDANCE", nullptr },
    { false, 15, "KLLOC_ARBRE_TYPE_ASCENDANCE_GRAPHIQUE", "ArbreGraphique.png" },
    { false, 2, "KLLOC_ARBRE_TYPE_ASCENDANCE_TRAVAIL", "ArbreTravail.png" },
    { false, 8, "KLLOC_ARBRE_TYPE_ASCENDANCE_EVENTAIL", "ArbreEventail.png" },
    { false, 0, "KLLOC_ARBRE_TYPE_ASCENDANCE_COMPLET", "ArbreAscendanceComplet.png" },
    { true, 1, "KLLOC_ARBRE_CATEGORIE_DESCENDANCE", nullptr },
    { false, 17, "KLLOC_ARBRE_TYPE_DESCENDANCE_GROUPE", "ArbreGroupe.png" },
    { true, 2, "KLLOC_ARBRE_CATEGORIE_MIXTE", nullptr },
    { false, 6, "KLLOC_ARBRE_TYPE_MIXTE_COMPLET", "ArbreMixte.png" },
};

// A small drawing of a kind of tree: boxes joined by lines, growing up for
// ascendancies, down for descendancies, both ways for a mixed tree, and a
// half disc for a fan.
QImage dessinTypeArbre(int type)
{
    QImage image(66, 60, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels, so it has to be cleared before
    // drawing on it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor trait(110, 120, 135);
    const QColor boite(type == 15 ? QColor(158, 196, 132) : QColor(170, 196, 226));
    painter.setPen(QPen(trait, 1.5));
    const auto box = [&](qreal x, qreal y, qreal w = 14, qreal h = 9) {
        painter.setBrush(boite);
        painter.drawRoundedRect(QRectF(x - w / 2, y - h / 2, w, h), 2, 2);
    };
    // Draws an elbow in three segments that bends halfway up. From (33, 48) to (18, 30) the bend
    // is at y = 39: up to 39, across to x = 18, then up to 30.
    const auto link = [&](QPointF a, QPointF b) {
        const qreal mid = (a.y() + b.y()) / 2;
        painter.drawLine(a, QPointF(a.x(), mid));
        painter.drawLine(QPointF(a.x(), mid), QPointF(b.x(), mid));
        painter.drawLine(QPointF(b.x(), mid), b);
    };
    // In the box drawings the links come before the boxes, so that the filled boxes cover the line
    // ends.
    switch (type) {
    case 8: {
        painter.setBrush(boite);
        QPainterPath path;
        path.moveTo(33, 52);
        // The square centres the circle on (33, 52) with radius 28. Angles run counter-clockwise
        // from three o'clock, so 0 to 180 gives the upper half, and the spokes below end at about
        // its rim.
        path.arcTo(QRectF(5, 24, 56, 56), 0, 180);
        path.closeSubpath();
        painter.drawPath(path);
        painter.drawLine(QPointF(33, 52), QPointF(33, 24));
        painter.drawLine(QPointF(33, 52), QPointF(13, 32));
        painter.drawLine(QPointF(33, 52), QPointF(53, 32));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(33, 52), 8, 8);
        break;
    }
    case 17:
        link({ 33, 14 }, { 15, 44 });
        link({ 33, 14 }, { 51, 44 });
        link({ 33, 14 }, { 33, 44 });
        box(33, 12);
        box(15, 46, 12);
        box(33, 46, 12);
        box(51, 46, 12);
        break;
    case 6:
        link({ 33, 30 }, { 20, 10 });
        link({ 33, 30 }, { 46, 10 });
        link({ 33, 30 }, { 20, 50 });
        link({ 33, 30 }, { 46, 50 });
        box(20, 9);
        box(46, 9);
        box(33, 30);
        box(20, 51);
        box(46, 51);
        break;
    default: {
        // Three generations of an ascendancy.
        link({ 33, 48 }, { 18, 30 });
        link({ 33, 48 }, { 48, 30 });
        link({ 18, 30 }, { 10, 12 });
        link({ 18, 30 }, { 26, 12 });
        link({ 48, 30 }, { 40, 12 });
        link({ 48, 30 }, { 56, 12 });
        // The illustrated tree gets a trunk, drawn before the root box so that the box covers its
        // top. The pen must be restored for the outlines of the boxes that follow; the brush need
        // not be, since box sets its own.
        if (type == 15) {
            painter.setBrush(QColor(150, 110, 70));
            painter.setPen(Qt::NoPen);
            painter.drawRect(QRectF(30, 48, 6, 10));
            painter.setPen(QPen(trait, 1.5));
        }
        box(33, 48);
        box(18, 30);
        box(48, 30);
        for (qreal x : { 10, 26, 40, 56 })
            box(x, 12, 10, 8);
        break;
    }
    }
    // Painting ends before the image is returned, so that it is handed over with no painter active
    // on it.
    painter.end();
    return image;
}

QImage imageTypeArbre(const char *name, int type)
{
    // A resource that is absent or cannot be decoded leaves the QImage null, and the drawn picture
    // takes its place.
    QImage image(QStringLiteral(":/data/Images/") + QLatin1String(name));
    return image.isNull() ? dessinTypeArbre(type) : image;
}

} // namespace

KLModeleArbreChoix::KLModeleArbreChoix(MyDocument *document, Stockage stockage, KLUserDefaults *defaults)
    : m_document(document)
    , m_stockage(std::move(stockage))
    , m_defaults(defaults)
{
    // This record is separate from the per-kind ones in m_infos, which modelesDuType makes without
    // setting a document.
    m_infosArbre.setMainDocument(document);
    for (const Ligne &ligne : kLignes) {
        auto row = std::make_shared<KLObjetArbreTableModeleParams>();
        row->setTexte(KLAttributedString(loc(QLatin1String(ligne.cle))));
        row->setIsRoot(ligne.categorie);
        // The number goes to a different field by row kind: 0 on the first row is a category,
        // while 0 on the fifth is a tree kind. Readers must test isRoot first, because the unused
        // field keeps its default of 0.
        if (ligne.categorie) {
            row->setCategorieArbre(ligne.numero);
        } else {
            row->setTypeArbre(ligne.numero);
            row->setImage(imageTypeArbre(ligne.image, ligne.numero));
        }
        m_listeArbres.append(row);
    }
}

KLModeleArbreChoix::~KLModeleArbreChoix() = default;

// Only the pointer is held, so a KLUserDefaults given to the constructor must outlive this object.
KLUserDefaults &KLModeleArbreChoix::defaults() const
{
    return m_defaults ? *m_defaults : KLUserDefaults::standardUserDefaults();
}

int KLModeleArbreChoix::ligneTypeMemorisee() const
{
    // The stored value comes back without a range check; peutSelectionnerLigne tells whether it is
    // a row that can be selected.
    return int(defaults().integerForKey(kDefaultsTypeArbre));
}

void KLModeleArbreChoix::setLigneTypeMemorisee(int row)
{
    defaults().setInteger(row, kDefaultsTypeArbre);
}

// Works from the row the key would reach. Up from 1 reaches the category at 0 and does nothing; up
// from 6 reaches the category at 5 and selects 4, while down from 4 selects 6.
KLModeleArbreChoix::Fleche KLModeleArbreChoix::flecheListeTypes(int selectedRow, bool haut)
{
    const int ligne = selectedRow + (haut ? -1 : 1);
    if (ligne == 0)
        return { Fleche::Rien, -1 };
    if (ligne == 5)
        return { Fleche::Selectionner, haut ? 4 : 6 };
    return { Fleche::Laisser, ligne };
}

// --- Theme models ------------------------------------------------------------------------

QList<QVariantMap> KLModeleArbreChoix::modelesParams(const QStringList &noms, int type) const
{
    QList<QVariantMap> items;
    // Names before the null entry are text keys and those after it are shown as they are. The null
    // entry makes no item, so {A, null, B} gives two items and B has index 1: an index into the
    // items is not an index into the names.
    bool localise = true;
    for (const QString &nom : noms) {
        if (nom.isNull()) {
            // The user's themes follow: shown by their names.
            localise = false;
            continue;
        }
        QVariantMap item;
        item.insert(QStringLiteral("image"), KLArbreTheme::themePreviewOuSubstitut(nom, type));
        item.insert(QStringLiteral("name"), localise ? loc(nom) : nom);
        item.insert(QStringLiteral("typeArbre"), type);
        // The untranslated name is kept beside the shown one because loadOneTheme and the
        // declination lookup need it to find the theme.
        item.insert(QStringLiteral("codeName"), nom);
        items.append(item);
    }
    return items;
}

QList<QVariantMap> KLModeleArbreChoix::modelesDuType(int type)
{
    auto found = m_themes.find(type);
    if (found == m_themes.end()) {
        // Theme names and options record are made together, once per kind. Later calls skip this
        // block, so options changed in the record since then are not overwritten by stored ones.
        found = m_themes.emplace(type, KLArbreTheme::themesDisponibles(type, std::nullopt)).first;
        KLArbreInfo info;
        info.setTypeArbre(type);
        if (m_stockage.load)
            m_stockage.load(info);
        m_infos.insert_or_assign(type, info);
    }
    return modelesParams(found->second, type);
}

QList<QVariantMap> KLModeleArbreChoix::arrayAscendances()
{
    // Building this list also makes the records of the four kinds, which rows showing it rely on.
    // The kinds follow one another as 0, 2, 15, 8, and a cover-flow index on row 0 counts through
    // the joined list.
    if (!m_ascendances) {
        QList<QVariantMap> items;
        for (int type : { 0, 2, 15, 8 })
            items.append(modelesDuType(type));
        m_ascendances = items;
    }
    return *m_ascendances;
}

QList<QVariantMap> KLModeleArbreChoix::modelesForIndex(int row)
{
    switch (row) {
    case 0: {
        QList<QVariantMap> items = arrayAscendances();
        // Provisional: the joined list mixes four kinds, and afficheModele switches to the kind of
        // the model actually shown.
        m_currentType = 0;
        return items;
    }
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 8: {
        const int type = kLignes[row].numero;
        QList<QVariantMap> items = modelesDuType(type);
        m_currentType = type;
        return items;
    }
    // Reached by the category rows 5 and 7 and by rows out of range. They have no models, yet a
    // current record must exist for callers of currentInfos.
    default:
        // The complete ascendancy record is made with the ascendancy list.
        if (!infos(0))
            modelesDuType(0);
        m_currentType = 0;
        return {};
    }
}

// The records sit in a std::map, so a returned pointer stays valid while records of other kinds
// are added.
KLArbreInfo *KLModeleArbreChoix::infos(int type)
{
    const auto found = m_infos.find(type);
    return found == m_infos.end() ? nullptr : &found->second;
}

// --- The large preview -------------------------------------------------------------------

int KLModeleArbreChoix::ongletDuType(int type)
{
    // The tabs follow the order of the type rows with the categories left out: 15, 2, 8, 0, 17, 6
    // give 0 to 5.
    switch (type) {
    case 15:
        return 0;
    case 2:
        return 1;
    case 8:
        return 2;
    case 17:
        return 4;
    case 6:
        return 5;
    default:
        return 3;
    }
}

QString KLModeleArbreChoix::cleDeclinaison(int type)
{
    // Must cover the same kinds as hasDeclinaisons, because callers use the key without testing
    // whether it is empty.
    switch (type) {
    case 15:
        return QStringLiteral("KLModeleArbreWindowFormatArbreIllustre");
    case 2:
        return QStringLiteral("KLModeleArbreWindowFormatArbreTravail");
    case 8:
        return QStringLiteral("KLModeleArbreWindowFormatArbreEventail");
    default:
        return {};
    }
}

std::optional<KLModeleArbreChoix::Apercu> KLModeleArbreChoix::afficheModele(int row, int index)
{
    // This already moves the current kind to that of the row, even when the index is then refused.
    const QList<QVariantMap> modeles = modelesForIndex(row);
    if (index < 0 || index >= modeles.size())
        return std::nullopt;
    Apercu apercu;
    // The saved selection has to be read here, before the end of this method overwrites it. With 3
    // stored and index 0 shown on row 1, selectionARestaurer is 3 and the record then holds 0.
    if (m_premierLancement) {
        m_premierLancement = false;
        if (KLArbreInfo *info = currentInfos())
            apercu.selectionARestaurer = info->indexOfSelectedModel();
    }
    apercu.modele = modeles.at(index);
    m_dicCurrentTheme = apercu.modele;
    const int type = apercu.modele.value(QStringLiteral("typeArbre")).toInt();
    apercu.typeArbre = type;
    // The shown kind's record becomes the current one.
    if (!infos(type))
        modelesDuType(type);
    // On row 0 the shown model may be of kind 15, 2 or 8, so the current kind comes from the model
    // and not from the row.
    m_currentType = type;
    if (hasDeclinaisons(type)) {
        const QStringList noms = KLArbreTheme::themesDisponibles(
            type, apercu.modele.value(QStringLiteral("codeName")).toString());
        // declinaisonSelectionnee and loadOneTheme resolve their row numbers against this list, so
        // it must be replaced whenever another theme is shown.
        m_declinaisons[type] = noms;
        apercu.declinaisons = true;
        // A remembered row the theme does not have falls back to the first.
        const qint64 memorise = defaults().integerForKey(cleDeclinaison(type));
        // The remembered row belongs to the kind, not to the theme. A remembered 5 with a theme of
        // three declinations gives row 0, and a theme without declinations gives -1.
        if (memorise >= 0 && memorise < noms.size())
            apercu.ligneDeclinaison = int(memorise);
        else
            apercu.ligneDeclinaison = noms.isEmpty() ? -1 : 0;
    }
    apercu.onglet = ongletDuType(type);
    currentInfos()->setIndexOfSelectedModel(index);
    return apercu;
}

// --- Declinations ------------------------------------------------------------------------

QStringList KLModeleArbreChoix::declinaisons(int type) const
{
    const auto found = m_declinaisons.find(type);
    return found == m_declinaisons.end() ? QStringList() : found->second;
}

// Reads the generation count from the prefix of the name: one starting with "KLLOC_ARBRE_5G" gives
// 5. Names without a count from 4 to 8 in that place give 8.
int KLModeleArbreChoix::generationsDeclinaison(const QString &name)
{
    for (int generations = 4; generations <= 8; ++generations) {
        if (name.startsWith(QStringLiteral("KLLOC_ARBRE_%1G").arg(generations)))
            return generations;
    }
    return 8;
}

// The declination fixes the number of ascending generations, and its row is remembered for the
// kind. Nothing changes unless the row is in the list last stored by afficheModele and the kind
// has a record.
void KLModeleArbreChoix::declinaisonSelectionnee(int type, int row)
{
    const QStringList noms = declinaisons(type);
    KLArbreInfo *info = infos(type);
    if (row < 0 || row >= noms.size() || !info)
        return;
    KLArbreEtendue etendue = info->etendue();
    etendue.ascendance = generationsDeclinaison(noms.at(row));
    info->setEtendue(etendue);
    defaults().setInteger(row, cleDeclinaison(type));
}

QString KLModeleArbreChoix::texteDeclinaison(const QString &name)
{
    return loc(name);
}

QString KLModeleArbreChoix::texteTableInconnue()
{
    return loc(QStringLiteral("KLLOC_ARBRE_CHOIX_EN_DEVELOPPEMENT"));
}

// --- Generation fields -------------------------------------------------------------------

void KLModeleArbreChoix::generationSaisie(qint64 value, bool champMixteDescendance)
{
    KLArbreInfo *info = currentInfos();
    if (!info)
        return;
    KLArbreEtendue etendue = info->etendue();
    // Kinds 2, 8 and 15 ignore typed values, since their count comes from the declination. The
    // flag matters for kind 6 alone, which has a field for each direction.
    switch (m_currentType) {
    case 0:
        etendue.ascendance = value;
        break;
    case 17:
        etendue.descendance = value;
        break;
    case 6:
        (champMixteDescendance ? etendue.descendance : etendue.ascendance) = value;
        break;
    default:
        return;
    }
    info->setEtendue(etendue);
}

// --- Validation --------------------------------------------------------------------------

std::optional<KLAlertRequest> KLModeleArbreChoix::refusCreation(
    const KLIndividu *centre, const KLArbreInfo &infos)
{
    if (!centre)
        return std::nullopt;
    // The first matching reason wins, so a person both marked and confidential gets the marked
    // message, unless the options show marked people.
    QString cle;
    if (centre->marque() && !infos.showMarque())
        cle = QStringLiteral("KLLOC_ARBRE_ALERT_CREATION_MARQUE");
    else if (centre->confidentiel() && !infos.showConfidentiel())
        cle = QStringLiteral("KLLOC_ARBRE_ALERT_CREATION_CONFIDENTIEL");
    else if (centre->secondaire() && !infos.showSecondaire())
        cle = QStringLiteral("KLLOC_ARBRE_ALERT_CREATION_SECONDAIRE");
    else
        return std::nullopt;
    KLAlertRequest alert;
    alert.style = KLAlertRequest::Style::Warning;
    alert.messageText = loc(QStringLiteral("KLLOC_ARBRE_ALERT_CREATION_IMPOSSIBLE"));
    // One argument: a name holding "%1" stays as it is.
    alert.informativeText = loc(cle).arg(centre->strNomPrenomsDatesCourtes(true));
    return alert;
}

std::optional<KLAlertRequest> KLModeleArbreChoix::checkCanCreateArbre()
{
    const KLArbreInfo *info = currentInfos();
    // No refusal can also mean that nothing could be checked, as after invalidate, which drops the
    // document.
    if (!m_document || !m_document->navigation() || !info)
        return std::nullopt;
    const std::optional<KLIndividu> &centre = m_document->navigation()->indiCentral();
    return refusCreation(centre ? &*centre : nullptr, *info);
}

// Success does not imply that a theme was loaded: without a shown model, or with a declination row
// out of range, the record is left alone and valider still goes on to accept.
KLResult<void> KLModeleArbreChoix::loadOneTheme(int ligneDeclinaison)
{
    KLArbreInfo *info = currentInfos();
    if (!m_dicCurrentTheme || !info)
        return {};
    const QString nom = m_dicCurrentTheme->value(QStringLiteral("codeName")).toString();
    const int type = m_dicCurrentTheme->value(QStringLiteral("typeArbre")).toInt();
    KLResult<std::shared_ptr<KLArbreTheme>> read = std::shared_ptr<KLArbreTheme>();
    if (hasDeclinaisons(type)) {
        const QStringList noms = declinaisons(type);
        if (ligneDeclinaison < 0 || ligneDeclinaison >= noms.size())
            return {};
        // For these kinds the declination is the name to read and the theme's own name goes third;
        // the other kinds read the theme by its own name.
        read = KLArbreTheme::readThemeWithName(noms.at(ligneDeclinaison), type, nom);
    } else {
        read = KLArbreTheme::readThemeWithName(nom, type, std::nullopt);
    }
    if (!read)
        return read.error();
    const std::shared_ptr<KLArbreTheme> &theme = read.value();
    // The theme takes the chosen kind before the record loads it, so the order of these two steps
    // matters.
    if (theme && !hasDeclinaisons(type) && (type == 17 || type == 6))
        theme->setTypeArbre(type);
    if (theme)
        info->loadTheme(theme);
    return {};
}

void KLModeleArbreChoix::savePreferences()
{
    if (!m_stockage.save)
        return;
    // Kinds that were never listed have no record and are skipped, which leaves their stored
    // options untouched.
    for (int type : { 0, 2, 15, 8, 17, 6 }) {
        if (const KLArbreInfo *info = infos(type))
            m_stockage.save(*info);
    }
}

KLModeleArbreChoix::Validation KLModeleArbreChoix::valider(int ligneDeclinaison, KLAlertRequest *refus)
{
    if (!m_dicCurrentTheme || !currentInfos())
        return Validation::SansModele;
    // The check comes before the theme is loaded, so it judges the display options the record
    // holds at that point.
    if (std::optional<KLAlertRequest> alert = checkCanCreateArbre()) {
        if (refus)
            *refus = *alert;
        return Validation::Refusee;
    }
    if (const KLResult<void> loaded = loadOneTheme(ligneDeclinaison); !loaded) {
        if (refus)
            *refus = KLArbreWindowRules::modelUnreadableAlert(loaded.error());
        return Validation::Refusee;
    }
    // Reached only after both refusals are ruled out, so a refused validation stores nothing.
    savePreferences();
    return Validation::Acceptee;
}
