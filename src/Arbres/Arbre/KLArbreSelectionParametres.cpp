// The box parameters of a selection: a change applied to every selected box
// as one undo step, and the values the selected boxes share, which the tree
// window's box palette shows.
#include "Arbres/Arbre/KLArbreSelection.h"

#include "Application/KLUndoManager.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreCanvasHost.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseApparence.h"
#include "Arbres/Cases/KLArbreCaseContenu.h"
#include "Arbres/Cases/KLArbreCaseView.h"
#include "Arbres/Cases/KLArbreTraitView.h"

#include <QColor>

#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace
{

// The codes whose change drops the drawing caches of the boxes' rows.
bool dropsCaches(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 7:
    case 50:
    case 54:
    case 55:
    case 200:
    case 201:
    case 202:
    case 203:
    case 204:
    case 205:
    case 206:
    case 208:
    case 209:
    case 210:
    case 211:
    case 212:
    case 230:
    case 240:
    case 242:
    case 270:
    case 271:
    case 273:
        return true;
    default:
        return false;
    }
}

// The codes whose change lays the tree out again.
bool rebuilds(int code)
{
    switch (code) {
    case 0:
    case 1:
    case 7:
    case 100:
    case 200:
    case 201:
    case 202:
    case 203:
    case 204:
    case 205:
    case 206:
    case 208:
    case 209:
    case 210:
    case 211:
    case 212:
    case 230:
    case 240:
    case 242:
    case 270:
    case 271:
    case 273:
        return true;
    default:
        return false;
    }
}

// A value a box holds: none for an object it lacks (no appearance, an unset
// colour or name).
template <class T> using Valeur = std::optional<T>;

Valeur<QColor> couleur(const QColor &c)
{
    return c.isValid() ? Valeur<QColor>(c) : std::nullopt;
}

Valeur<QString> nom(const QString &s)
{
    return s.isNull() ? std::nullopt : Valeur<QString>(s);
}

// Floats compare and travel in single precision.
Valeur<float> flottant(double d)
{
    return float(d);
}

// The value all boxes share: the first box's, when every other box has one
// equal to it; the walk stops at the first that differs.
template <class Get> QVariant commun(const QList<KLArbreCaseView *> &cases, Get get)
{
    if (cases.isEmpty())
        return {};
    const auto premier = get(*cases.first());
    if (!premier)
        return {};
    for (qsizetype i = 1; i < cases.size(); ++i) {
        const auto valeur = get(*cases.at(i));
        if (!valeur || !(*valeur == *premier))
            return {};
    }
    return QVariant::fromValue(*premier);
}

// The same over the appearance of each box.
template <class Get> QVariant communApparence(const QList<KLArbreCaseView *> &cases, Get get)
{
    return commun(cases,
        [&get](const KLArbreCaseView &c) -> decltype(get(std::declval<const KLArbreCaseApparence &>())) {
            const KLArbreCaseApparence *a = c.apparenceLue();
            if (!a)
                return std::nullopt;
            return get(*a);
        });
}

template <class Get> QVariant communContenu(const QList<KLArbreCaseView *> &cases, Get get)
{
    return commun(
        cases, [&get](const KLArbreCaseView &c) -> decltype(get(std::declval<const KLArbreCaseContenu &>())) {
            const KLArbreCaseContenu *contenu = c.contenu().get();
            if (!contenu)
                return std::nullopt;
            return get(*contenu);
        });
}

template <class T> Valeur<T> v(T value)
{
    return value;
}

// The order in which the palette reads the codes of each family.
constexpr int kCodesApparence[] = { 0, 1, 2, 3, 4, 5, 7, 50, 51, 53, 52, 54, 55, 100, 110 };
constexpr int kCodesContenu[] = { 230, 242, 240, 241, 243, 270, 273, 271, 272, 274, 275, 276, 200, 201, 202,
    203, 204, 205, 206, 208, 209, 210, 211, 212 };
constexpr int kCodesTraits[] = { 300, 301, 302, 303 };

} // namespace

bool KLArbreSelection::shouldCalculateArbreAfterParamChanged(int code)
{
    return rebuilds(code);
}

bool KLArbreSelection::shouldRemoveCacheAfterParamChanged(int code)
{
    return dropsCaches(code);
}

// --- Applying a change ------------------------------------------------------------------------

namespace
{

// The same value for an undo: of one type, equal, and a null text is not an
// empty one.
bool memeValeur(const QVariant &a, const QVariant &b)
{
    if (a.metaType() != b.metaType() || !(a == b))
        return false;
    if (a.metaType().id() == QMetaType::QString)
        return a.toString().isNull() == b.toString().isNull();
    return true;
}

template <class T> bool memeValeur(const T &a, const T &b)
{
    return a == b;
}

// Colours copied from one another, as a selection's mostly are, are the same
// bytes: that is checked first, without a call.
bool memeValeur(const QColor &a, const QColor &b)
{
    static_assert(std::is_trivially_copyable_v<QColor>);
    return std::memcmp(&a, &b, sizeof(QColor)) == 0 || a == b;
}

// Runs of former values in the making: the current run stays in hand until
// a different value ends it, and finir closes the last one.
template <class T> class Series
{
public:
    explicit Series(QList<std::pair<T, qsizetype>> &valeurs)
        : m_valeurs(valeurs)
    {
    }
    void ajouter(const T &ancien)
    {
        if (m_nombre > 0 && memeValeur(m_courant, ancien)) {
            ++m_nombre;
            return;
        }
        finir();
        m_courant = ancien;
        m_nombre = 1;
    }
    void finir()
    {
        if (m_nombre > 0)
            m_valeurs.append({ std::move(m_courant), m_nombre });
        m_nombre = 0;
    }

private:
    QList<std::pair<T, qsizetype>> &m_valeurs;
    T m_courant {};
    qsizetype m_nombre = 0;
};

// One box changed by the form of its kind, answering the former value. A
// colour the box has no object for is recorded as no colour, which is what
// the general form takes for none.
QColor changerUne(KLArbreCaseView &c, int code, const QColor &valeur)
{
    QColor ancien;
    c.changeParametreCouleur(code, valeur, ancien);
    return ancien;
}

float changerUne(KLArbreCaseView &c, int code, float valeur)
{
    return c.changeParametreFlottant(code, valeur);
}

int changerUne(KLArbreCaseView &c, int code, int valeur)
{
    return c.changeParametreEntier(code, valeur);
}

bool changerUne(KLArbreCaseView &c, int code, bool valeur)
{
    return c.changeParametreBooleen(code, valeur);
}

QVariant changerUne(KLArbreCaseView &c, int code, const QVariant &valeur)
{
    return c.changeParametreCode(code, valeur);
}

// Changes every selected box of the list to the value, in list order. The
// boxes a shared pointer holds (every box of a tree) keep their former value
// in anciens and a weak reference in cases; every changed box goes to
// changees when given. Answers the number of changed boxes.
template <class A, class T, class Faibles>
qsizetype changerSelection(const QList<KLArbreCaseView *> &toutes, int code, const T &valeur, A &anciens,
    Faibles &cases, QList<KLArbreCaseView *> *changees)
{
    qsizetype n = 0;
    Series series(anciens);
    for (KLArbreCaseView *caseView : toutes) {
        if (!caseView || !caseView->selected())
            continue;
        if (n++ == 0) {
            cases.reserve(size_t(toutes.size()));
            if (changees)
                changees->reserve(toutes.size());
        }
        auto ancien = changerUne(*caseView, code, valeur);
        if (changees)
            changees->append(caseView);
        std::weak_ptr<KLArbreCaseView> faible = caseView->weak_from_this();
        if (faible.expired())
            continue;
        series.ajouter(ancien);
        cases.push_back(std::move(faible));
    }
    series.finir();
    // A record kept on the undo stack holds no room for the boxes left out.
    if (cases.capacity() > 2 * cases.size())
        cases.shrink_to_fit();
    return n;
}

// Gives back to each box of a record that is still there its former value,
// keeping in inverse what undoes that; the same for changees.
template <class A, class Faibles>
qsizetype rejouerSelection(int code, const A &anciens, const Faibles &cases, A &inverse,
    Faibles &inverseCases, QList<KLArbreCaseView *> *changees)
{
    qsizetype n = 0;
    size_t i = 0;
    inverseCases.reserve(cases.size());
    Series series(inverse);
    for (const auto &[ancien, nombre] : anciens) {
        for (qsizetype k = 0; k < nombre && i < cases.size(); ++k, ++i) {
            const auto caseView = cases[i].lock();
            if (!caseView)
                continue;
            series.ajouter(changerUne(*caseView, code, ancien));
            inverseCases.push_back(cases[i]);
            if (changees)
                changees->append(caseView.get());
            ++n;
        }
    }
    series.finir();
    return n;
}

} // namespace

void KLArbreSelection::changeParametreCase(const QVariantMap &change)
{
    // A change that names no parameter is not a change.
    if (!change.contains(KLArbreCaseView::kCleTypeParam))
        return;
    changeParametreCase(
        change.value(KLArbreCaseView::kCleTypeParam).toInt(), change.value(KLArbreCaseView::kCleNewValue));
}

void KLArbreSelection::changeParametreCase(int code, const QVariant &valeur)
{
    if (!m_arbre)
        return;
    ParametresUndo undo;
    undo.code = code;
    // One walk over the boxes: each selected box changes as it is met, and
    // keeps the value that undoes it. The value is read once, in the type
    // its code takes; the changed boxes are listed only for a code that
    // needs them afterwards.
    const QList<KLArbreCaseView *> toutes = m_arbre->arrayCases();
    QList<KLArbreCaseView *> cases;
    QList<KLArbreCaseView *> *changees = dropsCaches(code) || rebuilds(code) ? &cases : nullptr;
    auto changer = [&](auto &anciens, const auto &v) {
        return changerSelection(toutes, code, v, anciens, undo.cases, changees);
    };
    qsizetype n = 0;
    switch (KLArbreCaseView::genreParametre(code)) {
    case KLArbreCaseView::GenreParametre::Couleur:
        n = changer(undo.anciens.emplace<Anciens<QColor>>(), valeur.value<QColor>());
        break;
    case KLArbreCaseView::GenreParametre::Flottant:
        n = changer(undo.anciens.emplace<Anciens<float>>(), valeur.toFloat());
        break;
    case KLArbreCaseView::GenreParametre::Entier:
        n = changer(undo.anciens.emplace<Anciens<int>>(), valeur.toInt());
        break;
    case KLArbreCaseView::GenreParametre::Booleen:
        n = changer(undo.anciens.emplace<Anciens<bool>>(), valeur.toBool());
        break;
    case KLArbreCaseView::GenreParametre::Autre:
        n = changer(undo.anciens.emplace<Anciens<QVariant>>(), valeur);
        break;
    }
    if (n == 0)
        return;
    applyParametre(code, cases, std::move(undo));
}

void KLArbreSelection::rejouerParametres(const ParametresUndo &undo)
{
    if (!m_arbre)
        return;
    ParametresUndo inverse;
    inverse.code = undo.code;
    QList<KLArbreCaseView *> cases;
    QList<KLArbreCaseView *> *changees = dropsCaches(undo.code) || rebuilds(undo.code) ? &cases : nullptr;
    const qsizetype n = std::visit(
        [&](const auto &anciens) {
            auto &inverses = inverse.anciens.emplace<std::decay_t<decltype(anciens)>>();
            return rejouerSelection(undo.code, anciens, undo.cases, inverses, inverse.cases, changees);
        },
        undo.anciens);
    if (n == 0)
        return;
    applyParametre(undo.code, cases, std::move(inverse));
}

void KLArbreSelection::applyParametre(int code, const QList<KLArbreCaseView *> &cases, ParametresUndo undo)
{
    if (dropsCaches(code))
        removeCacheForCases(cases);
    if (rebuilds(code)) {
        QVariantList changements;
        changements.reserve(cases.size());
        for (KLArbreCaseView *caseView : cases)
            changements.append(QVariant::fromValue<KLArbreCaseView *>(caseView));
        m_arbre->construireArbreApresChangement(changements);
    } else {
        redisplay();
    }
    KLUndoManager *undoer = m_arbre->undoer();
    if (undoer && (undoer->isUndoing() || undoer->isRedoing())) {
        redisplay();
        if (m_arbre->mainController())
            m_arbre->mainController()->undoerArbreDidUndoOrRedo();
    }
    if (undoer && !undo.cases.empty())
        undoer->registerUndoWithTarget(this, &KLArbreSelection::rejouerParametres, std::move(undo));
}

// --- Common values --------------------------------------------------------------------------

QVariant KLArbreSelection::apparenceValeurCommuneForParametre(int code, const QList<KLArbreCaseView *> &cases)
{
    using A = KLArbreCaseApparence;
    switch (code) {
    case 0:
        return commun(cases, [](const KLArbreCaseView &c) { return flottant(c.tailleRelative()); });
    case 1:
        return communApparence(cases, [](const A &a) { return v(a.typeFond()); });
    case 2:
        return communApparence(cases, [](const A &a) { return couleur(a.couleurFond()); });
    case 3:
        return communApparence(cases, [](const A &a) { return couleur(a.couleurGradientUn()); });
    case 4:
        return communApparence(cases, [](const A &a) { return couleur(a.couleurGradientDeux()); });
    case 5:
        return communApparence(cases, [](const A &a) { return flottant(a.angleGradient()); });
    case 7:
        return communApparence(cases, [](const A &a) { return nom(a.modeleImageFond()); });
    case 50:
        return communApparence(cases, [](const A &a) { return v(a.typeBordure()); });
    case 51:
        return communApparence(cases, [](const A &a) { return v(a.typeLigneBordure()); });
    case 52:
        return communApparence(cases, [](const A &a) { return flottant(a.largeurBordure()); });
    case 53:
        return communApparence(cases, [](const A &a) { return couleur(a.couleurBordure()); });
    case 54:
        return communApparence(cases, [](const A &a) { return nom(a.modeleCadreVectoriel()); });
    case 55:
        return communApparence(cases, [](const A &a) { return flottant(a.largeurCadre()); });
    case 100:
        return communApparence(cases, [](const A &a) { return flottant(a.rotationAngle()); });
    case 110:
        return communApparence(cases, [](const A &a) { return v(a.decalageBranche()); });
    default:
        return {};
    }
}

QVariant KLArbreSelection::contenuValeurCommuneForParametre(int code, const QList<KLArbreCaseView *> &cases)
{
    using C = KLArbreCaseContenu;
    switch (code) {
    case 200:
        return communContenu(cases, [](const C &c) { return v(c.ordreNomPrenoms()); });
    case 201:
        return communContenu(cases, [](const C &c) { return v(c.formatNom()); });
    case 202:
        return communContenu(cases, [](const C &c) { return v(c.showPrefixe()); });
    case 203:
        return communContenu(cases, [](const C &c) { return v(c.showSuffixe()); });
    case 204:
        return communContenu(cases, [](const C &c) { return v(c.formatPrenom()); });
    case 205:
        return communContenu(cases, [](const C &c) { return v(c.showSurnom()); });
    case 206:
        return communContenu(cases, [](const C &c) { return v(c.showNumero()); });
    case 208:
        return communContenu(cases, [](const C &c) { return v(c.formatIntitule()); });
    case 209:
        return communContenu(cases, [](const C &c) { return v(c.formatLieu()); });
    case 210:
        return communContenu(cases, [](const C &c) { return v(c.showSubdivision()); });
    case 211:
        return communContenu(cases, [](const C &c) { return v(c.formatDate()); });
    case 212:
        return communContenu(cases, [](const C &c) { return v(c.datesEnGregorien()); });
    case 230:
        return communContenu(cases, [](const C &c) { return nom(c.nomCaseContenu()); });
    case 240:
        return communContenu(cases, [](const C &c) { return flottant(c.tailleRelativePolice()); });
    case 241:
        return communContenu(cases, [](const C &c) { return couleur(c.couleurPolice()); });
    case 242:
        return communContenu(cases, [](const C &c) { return nom(c.nomPolice()); });
    case 243:
        return communContenu(cases, [](const C &c) { return v(int(c.alignement())); });
    case 270:
        return communContenu(cases, [](const C &c) { return v(c.hasPhoto()); });
    case 271:
        return communContenu(cases, [](const C &c) { return v(c.positionPhoto()); });
    case 272:
        return communContenu(cases, [](const C &c) { return v(c.typeCadrePhoto()); });
    case 273:
        return communContenu(cases, [](const C &c) { return flottant(c.taillePhoto()); });
    case 274:
        return communContenu(cases, [](const C &c) { return couleur(c.couleurBordureLignePhoto()); });
    case 275:
        return communContenu(cases, [](const C &c) { return flottant(c.largeurBordureLignePhoto()); });
    case 276:
        return communContenu(cases, [](const C &c) { return nom(c.modeleCadrePhoto()); });
    default:
        return {};
    }
}

QVariant KLArbreSelection::traitsValeurCommuneForParametre(int code, const QList<KLArbreCaseView *> &cases)
{
    // Only the boxes that carry a link view take part.
    QList<const KLArbreTraitView *> traits;
    for (const KLArbreCaseView *caseView : cases) {
        if (const KLArbreTraitView *trait = caseView->caseTrait().get())
            traits.append(trait);
    }
    if (traits.isEmpty())
        return {};
    auto communTrait = [&traits](auto get) -> QVariant {
        const auto premier = get(*traits.first());
        if (!premier)
            return {};
        for (qsizetype i = 1; i < traits.size(); ++i) {
            const auto valeur = get(*traits.at(i));
            if (!valeur || !(*valeur == *premier))
                return {};
        }
        return QVariant::fromValue(*premier);
    };
    using T = KLArbreTraitView;
    switch (code) {
    case 300:
        return communTrait([](const T &t) { return v(t.typeTrait()); });
    case 301:
        return communTrait([](const T &t) { return v(t.styleTrait()); });
    case 302:
        return communTrait([](const T &t) { return flottant(t.epaisseur()); });
    case 303:
        return communTrait([](const T &t) { return couleur(t.couleur()); });
    default:
        return {};
    }
}

QHash<int, QVariant> KLArbreSelection::dicValeursCommunes() const
{
    QHash<int, QVariant> out;
    const QList<KLArbreCaseView *> cases = selectedCases();
    if (cases.isEmpty())
        return out;
    out.insert(-1, QVariant(qint64(cases.size())));
    auto garder = [&out](int code, const QVariant &valeur) {
        if (valeur.isValid())
            out.insert(code, valeur);
    };
    for (int code : kCodesApparence)
        garder(code, apparenceValeurCommuneForParametre(code, cases));
    for (int code : kCodesContenu)
        garder(code, contenuValeurCommuneForParametre(code, cases));
    for (int code : kCodesTraits)
        garder(code, traitsValeurCommuneForParametre(code, cases));
    return out;
}
