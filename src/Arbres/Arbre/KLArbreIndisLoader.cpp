/*
 * Fills a tree with the boxes of the centre person's ancestors or descendants. Each load first
 * runs a search that copies its rows into a list, then walks the rows in order between
 * beginReading and endReading, making or filling boxes and grouping them by generation. Generation
 * 0 is the centre, ancestors count up from it and descendants count down. Cancelling or failing
 * during the walk empties the tree, so no half-built one remains. For a mixed tree the ascendancy
 * must load first: it clears the old generations and gives up its centre box, which the
 * descendancy then makes again and joins to the ancestors.
 */
#include "Arbres/Arbre/KLArbreIndisLoader.h"

#include "Application/KLAppController.h"
#include "Arbres/Arbre/KLArbre.h"
#include "Arbres/Arbre/KLArbreGeneration.h"
#include "Arbres/Arbre/KLArbreInfo.h"
#include "Arbres/Arbre/KLArbreProtocol.h"
#include "Arbres/Cases/KLArbreCaseIndividuView.h"
#include "Arbres/Cases/KLArbreTheme.h"
#include "Arbres/Cases/KLArbreTraitView.h"
#include "Database/Moteur SQL/KLTransaction.h"
#include "Database/Objets DB/KLIndividuArbre.h"
#include "Database/Objets DB/KLNameTextMemo.h"
#include "Database/Requetes/Requester/KLRequesterIndividu.h"
#include "MainDocument/KLCentrePersonNavigation.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Plateforme/KLProgressMonitor.h"
#include "Outils/Plateforme/KLUserDefaults.h"

#include <QHash>
#include <QLoggingCategory>

namespace
{

constexpr qint64 kProgressEvery = 100;
// The least time between two rounds of event handling. Rows that come sooner are processed without
// a pause.
constexpr qint64 kEventsEveryMs = 50;

// The options every load gives the search about hidden persons.
void addHiddenPersons(QVariantMap &options, const KLArbreInfo &infos)
{
    // An option is added only to leave persons out. When they are to be shown the key is absent
    // and the search keeps its own default.
    if (!infos.showSecondaire())
        options.insert(QStringLiteral("withIndiSecondaires"), false);
    if (!infos.showMarque())
        options.insert(QStringLiteral("withIndiMarques"), false);
    if (!infos.showConfidentiel())
        options.insert(QStringLiteral("withIndiConfidentiels"), false);
}

} // namespace

// One row of the search, as the loads read it.
struct KLArbreIndisLoader::Row {
    qint64 codeID = 0;
    // Counted from 1 at the centre person in both directions. The loads turn it into the tree's
    // number: 3 becomes 2 for a grandparent and -2 for a grandchild.
    qint64 generation = 0;
    qint64 numero = 0; // the Sosa number in this ascendancy, or the rank of the descendancy walk
    QString strSosa;
    QString strFirstNum;
    // A dotted number whose last part tells a child from its siblings, so cutting that part gives
    // the parent's. Like multiple, it is filled in only for a descendancy.
    QString numDesc;
    bool multiple = false;
};

namespace
{

bool isIllimite(int type)
{
    return KLArbre::isArbreIllimite(type);
}

// A number of "0" stands for no number and is shown as an empty text.
QString shownNumber(const QString &number)
{
    return number == QLatin1String("0") ? QString() : number;
}

} // namespace

// Runs one search and returns its rows in the order of tri. The rows are gathered by the sink, so
// the requester's own result serves only to tell success from failure.
KLResult<QList<KLArbreIndisLoader::Row>> KLArbreIndisLoader::search(MyDocument *document,
    const KLFiltre &filtre, const QList<KLColonne> &colonnes, const QList<KLColonneTri> &tri, bool ascendance)
{
    KLRequesterIndividu requester(document, true);
    requester.addFiltre(filtre);
    requester.addColonnes(colonnes);
    QList<Row> rows;
    KLColonnesLigne<7> names(ascendance
            ? std::array<QString, 7> { QStringLiteral("CodeID"), QStringLiteral("GenerationAsc"),
                QStringLiteral("SosaNumDansAscendance"), QStringLiteral("SosaAscNum"),
                QStringLiteral("FirstSosaNumAsc"), QString(), QString() }
            : std::array<QString, 7> { QStringLiteral("CodeID"), QStringLiteral("generationDesc"),
                QStringLiteral("codeIDDesc"), QStringLiteral("SosaNum"), QStringLiteral("firstNumDesc"),
                QStringLiteral("numDesc"), QStringLiteral("multipleDesc") });
    // The sink holds references to local variables, so it must not be called once this function
    // has returned.
    requester.setTypedRowSink([&](const KLRequesterLigne &ligne) {
        const auto &c = names.pour(ligne);
        Row row;
        row.codeID = ligne.entier(c[0]);
        row.generation = ligne.entier(c[1]);
        row.numero = ligne.entier(c[2]);
        row.strSosa = ligne.texte(c[3]);
        row.strFirstNum = ligne.texte(c[4]);
        // An ascendancy has no columns for these two fields: their names are empty and must not be
        // read.
        if (!ascendance) {
            row.numDesc = ligne.texte(c[5]);
            row.multiple = ligne.entier(c[6]) != 0;
        }
        rows.append(std::move(row));
    });
    const auto found = requester.results(tri, false);
    // Freed before the result is tested, so that the error path releases the requester too.
    requester.free();
    if (!found.ok())
        return found.error();
    return rows;
}

KLArbreIndisLoader::KLArbreIndisLoader() = default;
// Defined here, where KLTransaction and KLNameTextMemo are complete types, as destroying the
// std::unique_ptr members requires.
KLArbreIndisLoader::~KLArbreIndisLoader() = default;

// Opens the read transaction, the name memo and the event timer that shouldStop relies on. Every
// way out of a row loop must go through endReading, directly or by way of failed.
void KLArbreIndisLoader::beginReading(MyDocument *document)
{
    m_connexion = document->connection();
    if (m_connexion)
        m_lecture = std::make_unique<KLTransaction>(m_connexion, KLTransaction::Reading);
    // The display forms of first names, the same for every box of one
    // snapshot of the file.
    m_noms = std::make_unique<KLNameTextMemo>();
    m_sinceEvents.start();
}

void KLArbreIndisLoader::endReading()
{
    m_noms.reset();
    // The transaction is released before the connection it was opened on.
    m_lecture.reset();
    m_connexion.reset();
}

// Called once per row. It lets waiting events through when enough time has passed, then tells
// whether the user has cancelled. Without a progress monitor a load can't be cancelled.
bool KLArbreIndisLoader::shouldStop()
{
    if (m_sinceEvents.elapsed() >= kEventsEveryMs) {
        // The file and the name settings may change while events go
        // through: the next rows read a new snapshot.
        m_noms.reset();
        m_lecture.reset();
        KLAppController::processMessage();
        if (m_connexion)
            m_lecture = std::make_unique<KLTransaction>(m_connexion, KLTransaction::Reading);
        m_noms = std::make_unique<KLNameTextMemo>();
        // Restarted after the events, so the time their handlers took doesn't count towards the
        // next pause.
        m_sinceEvents.start();
    }
    return m_progress && m_progress->isCancelled();
}

// Links are invalidated before the boxes they point to, and both while the tree's lists still own
// them. Only then are the lists dropped.
void KLArbreIndisLoader::emptyTree()
{
    for (const auto &trait : m_arbre->arrCasesTrait())
        trait->invalidate();
    for (const auto &box : m_arbre->arrCasesIndi())
        box->invalidate();
    m_arbre->setArrCasesTrait({});
    m_arbre->setArrCasesIndi({});
    m_arbre->setArrayGenerations({});
    m_arbre->setDicIndividus({});
}

// Ends a load on an error met inside the row loop. The error passes through unchanged, so a caller
// can return this result directly.
KLError KLArbreIndisLoader::failed(const KLError &error)
{
    endReading();
    emptyTree();
    return error;
}

void KLArbreIndisLoader::reportProgress(qint64 nombreLignes)
{
    const qint64 cases = m_arbre->arrCasesIndi().size();
    // The test counts boxes, while the figure sent counts the entries of the dictionary of
    // persons. Zero is ruled out first because 0 % 100 is 0 as well.
    if (cases > 0 && cases % kProgressEvery == 0 && m_arbre->mainController())
        m_arbre->mainController()->didCreateCases(m_arbre->dicIndividus().size(), nombreLignes);
}

// The tree's list owns the new generation. The returned pointer is only borrowed and holds as long
// as that list keeps it.
KLArbreGeneration *KLArbreIndisLoader::appendGeneration(qint64 numero)
{
    auto generation = std::make_shared<KLArbreGeneration>();
    generation->setNumGeneration(numero);
    auto rows = m_arbre->arrayGenerations();
    rows.append(generation);
    m_arbre->setArrayGenerations(rows);
    return generation.get();
}

// Copies the theme's link, so that setting the ends doesn't alter the theme, or makes a plain one
// when the theme has none. The owner is the box of the younger generation in both uses here. The
// link is added to the tree, but the caller must still attach it to a box.
std::shared_ptr<KLArbreTraitView> KLArbreIndisLoader::newLink(
    KLArbreCaseIndividuView *owner, KLArbreCaseIndividuView *destination)
{
    const auto &theme = m_arbre->infos().defaultTheme();
    std::shared_ptr<KLArbreTraitView> link = theme && theme->caseTraitHomme()
        ? theme->caseTraitHomme()->copy()
        : std::make_shared<KLArbreTraitView>();
    link->setArbre(m_arbre);
    link->setCaseProprietaire(owner);
    link->setCaseDestination(destination);
    m_arbre->addCaseTrait(link);
    return link;
}

bool KLArbreIndisLoader::hasTree() const
{
    if (!m_arbre)
        qWarning("KLArbreIndisLoader: no tree to load");
    return m_arbre != nullptr;
}

// Returns true so that a load can end with it. The number sent is that of the rows found,
// including rows that gave no box.
bool KLArbreIndisLoader::reportEnd(qint64 nombreLignes)
{
    // Equal numbers: the boxes are made, placing them starts.
    if (m_arbre->mainController())
        m_arbre->mainController()->didCreateCases(nombreLignes, nombreLignes);
    return true;
}

// Returns true when the rows were walked, even if there were none, false when the load couldn't
// start or was cancelled, and an error when the search or a box failed.
KLResult<bool> KLArbreIndisLoader::loadCasesIndividusAscendance()
{
    if (!hasTree())
        return false;
    const KLArbreInfo &infos = m_arbre->infos();
    const int type = infos.typeArbre();
    const bool illimite = isIllimite(type);
    // These trees already hold their boxes, which are found by number and filled. The unlimited
    // ones get a new box for each row.
    const bool fixe = KLArbre::isArbreGraphique(type) || KLArbre::isArbreEventail(type);
    if (!illimite && !fixe) {
        qWarning("Le type d'arbre n'est pas encore implémenté");
        return false;
    }
    MyDocument *document = infos.mainDocument();
    if (!document) {
        qWarning("KLArbreIndisLoader: the tree has no family file");
        return false;
    }
    QVariantMap options { { QStringLiteral("indiDeCujus"), document->deCujusID() },
        { QStringLiteral("nombreMaxGeneration"), infos.etendue().ascendance },
        { QStringLiteral("typeAscendance"), 0 } };
    // A fixed layout has one place per ancestor number, so a person reached through two lines is
    // asked for once for each place.
    if (fixe)
        options.insert(QStringLiteral("repeatImplexe"), true);
    addHiddenPersons(options, infos);
    // The loop depends on the order of the rows: each generation in one run, with rising numbers,
    // so that a father comes directly before a mother.
    const auto found = search(document, KLFiltre(100, 2, centrePerson(document), options),
        { KLColonne(2, true), KLColonne(1, true), KLColonne(3, true), KLColonne(4, true) },
        { KLColonneTri(2, true), KLColonneTri(1, true) }, true);
    if (!found.ok())
        return found.error();
    const QList<Row> &rows = found.value();
    const qint64 nombreLignes = rows.size();

    // Cleared only now, so a failed search leaves the tree as it was. The list of boxes is kept,
    // because a fixed tree fills the ones it holds.
    m_arbre->setDicIndividus({});
    m_arbre->setArrayGenerations({});
    const int ordre = nameOrder();
    // The boxes a template or fan tree holds before loading, to be filled.
    QHash<KLArbreCaseIndividuView *, std::shared_ptr<KLArbreCaseIndividuView>> templateCases;
    // caseIndividuById gives a plain pointer, while loadCase and addCase are given a shared one.
    // This table leads from one to the other.
    if (fixe) {
        for (const auto &held : m_arbre->arrCasesIndi())
            templateCases.insert(held.get(), held);
    }
    beginReading(document);
    KLArbreGeneration *generation = nullptr;
    KLArbreCaseIndividuView *previous = nullptr;
    qint64 numGeneration = 0;
    for (const Row &row : rows) {
        if (shouldStop()) {
            endReading();
            emptyTree();
            return false;
        }
        // Too deep to be numbered in this ascendancy.
        if (row.numero < 1)
            continue;
        const qint64 g = row.generation - 1;
        // The null test opens the first generation: numGeneration starts at 0, which is also the
        // centre's number, so comparing numbers alone would miss it.
        if (!generation || g != numGeneration) {
            generation = appendGeneration(g);
            numGeneration = g;
            // A couple is never formed across two generations.
            previous = nullptr;
        }
        std::shared_ptr<KLArbreCaseIndividuView> box;
        if (illimite) {
            KLResult<std::shared_ptr<KLArbreCaseIndividuView>> made
                = m_arbre->createCaseForIndiId(row.codeID, row.numero, shownNumber(row.strSosa), g);
            if (!made)
                return failed(made.error());
            box = made.takeValue();
            if (!box)
                continue;
            if (box->mainIndi())
                box->mainIndi()->setStrFirstNum(row.strFirstNum);
            m_arbre->addCaseIndi(box);
        } else {
            KLArbreCaseIndividuView *existing = m_arbre->caseIndividuById(row.numero);
            // The layout has no box for this number, so the ancestor is left out.
            if (!existing)
                continue;
            box = templateCases.value(existing);
            if (!box)
                continue;
            if (const KLResult<void> filled = m_arbre->loadCase(box, row.codeID, g); !filled)
                return failed(filled.error());
        }
        if (ordre != 0)
            box->changeOrdreNomPrenoms(ordre);
        generation->addCase(box);
        // A father has an even number and the mother the next one. Boxes 4 and 5 form a couple,
        // but 5 and 6 don't, as 5 is odd. If 5 is missing, 6 follows 4 and no union is loaded.
        if (previous && previous->caseID() % 2 == 0 && box->caseID() == previous->caseID() + 1)
            m_arbre->loadUnionforCase1(previous, box.get());
        previous = box.get();
        reportProgress(nombreLignes);
    }

    endReading();
    if (KLArbre::isArbreMixte(type)) {
        // The descendancy brings the centre person back.
        KLArbreGeneration *racine = m_arbre->generationByNumber(0);
        KLArbreCaseIndividuView *centre = racine ? racine->caseAtIndex(0) : nullptr;
        if (racine && centre) {
            // The centre is taken out of the dictionary, the boxes and the generations alike, or
            // it would be there twice after the descendancy. Its person's code is read first;
            // after that the two pointers are only compared.
            auto individus = m_arbre->dicIndividus();
            if (centre->mainIndi())
                individus.remove(centre->mainIndi()->codeID());
            m_arbre->setDicIndividus(individus);
            auto cases = m_arbre->arrCasesIndi();
            cases.removeIf([centre](const auto &box) { return box.get() == centre; });
            m_arbre->setArrCasesIndi(cases);
            auto generations = m_arbre->arrayGenerations();
            generations.removeIf([racine](const auto &row) { return row.get() == racine; });
            m_arbre->setArrayGenerations(generations);
        }
    }
    return reportEnd(nombreLignes);
}

// Adds to what the tree holds and clears nothing beforehand, which is what keeps the ancestors of
// a mixed tree in place. Its results have the same meaning as those of the ascendancy.
KLResult<bool> KLArbreIndisLoader::loadCasesIndividusDescendance()
{
    if (!hasTree())
        return false;
    const KLArbreInfo &infos = m_arbre->infos();
    MyDocument *document = infos.mainDocument();
    if (!document) {
        qWarning("KLArbreIndisLoader: the tree has no family file");
        return false;
    }
    const qint64 centre = centrePerson(document);
    QVariantMap options { { QStringLiteral("indiRacineID"), centre },
        { QStringLiteral("numerotationPelissier"), false },
        { QStringLiteral("nombreMaxGeneration"), infos.etendue().descendance },
        { QStringLiteral("typeDescendance"), 0 } };
    addHiddenPersons(options, infos);
    // Parents must come before their children, since a child finds its parent among the boxes
    // already made.
    const auto found = search(document, KLFiltre(101, 2, centre, options),
        { KLColonne(6, true), KLColonne(1, true), KLColonne(5, true), KLColonne(7, true),
            KLColonne(8, true) },
        { KLColonneTri(6, true), KLColonneTri(5, true) }, false);
    if (!found.ok())
        return found.error();
    const QList<Row> &rows = found.value();
    const qint64 nombreLignes = rows.size();

    const bool mixte = KLArbre::isArbreMixte(infos.typeArbre());
    const int ordre = nameOrder();
    QHash<QString, KLArbreCaseIndividuView *> parBoxNumber;
    beginReading(document);
    KLArbreGeneration *generation = nullptr;
    qint64 numGeneration = 0;
    for (const Row &row : rows) {
        if (shouldStop()) {
            endReading();
            emptyTree();
            return false;
        }
        const qint64 g = 1 - row.generation;
        if (!generation || g != numGeneration) {
            generation = appendGeneration(g);
            numGeneration = g;
        }
        // Descendants get negative numbers to keep them apart from ancestors: the fifth person of
        // the walk becomes -5, while 5 stays free for the ancestor with that number.
        const qint64 idCase = g < 0 ? -row.numero : row.numero;
        KLResult<std::shared_ptr<KLArbreCaseIndividuView>> made
            = m_arbre->createCaseForIndiId(row.codeID, idCase, shownNumber(row.strSosa), g);
        if (!made)
            return failed(made.error());
        const std::shared_ptr<KLArbreCaseIndividuView> box = made.takeValue();
        if (!box)
            continue;
        KLIndividuArbre *person = box->mainIndi().get();
        if (person) {
            // Read first: the lazy reading of the Sosa number sets the flag.
            (void)person->sosaMultiple();
            person->setSosaMultiple(row.multiple);
            person->setStrFirstNum(row.strFirstNum);
            person->setStrNumDescArbre(row.numDesc);
            // Of the places where a repeated person appears, the first is the one with no earlier
            // number to refer to.
            person->setFirstImplexe(row.multiple && row.strFirstNum.isEmpty());
        }
        box->changeIndividusCaseIDPtr();
        parBoxNumber.insert(row.numDesc, box.get());
        // Emptied before any child is added. The children's rows come later and append themselves
        // to this list.
        box->setCasesEnfants({});
        m_arbre->addCaseIndi(box);

        if (g < 0) {
            // Number 1.2.3 leads to parent 1.2. Children of the centre look up the empty number,
            // which finds the centre when its own number is empty.
            const QString numParent = g == -1 ? QString() : numPelissierParentForNumEnfant(row.numDesc);
            // A child whose parent has no box finds nothing here. It stays in the tree without a
            // link.
            if (KLArbreCaseIndividuView *parent = parBoxNumber.value(numParent)) {
                parent->addCaseEnfant(box.get());
                box->setCaseTrait(newLink(box.get(), parent));
                box->setNumeroLit(unionRank(parent, person));
            }
        } else if (g == 0 && mixte) {
            // The two halves of a mixed tree meet at the centre person.
            for (const qint64 id : { 2, 3 }) {
                // Numbers 2 and 3 are the centre's father and mother, and either may be missing.
                // The link is kept on the parent's box, although the centre is its owner.
                if (KLArbreCaseIndividuView *parent = m_arbre->caseIndividuById(id))
                    parent->setCaseTrait(newLink(box.get(), parent));
            }
        }
        if (ordre != 0)
            box->changeOrdreNomPrenoms(ordre);
        generation->addCase(box);
        reportProgress(nombreLignes);
    }
    endReading();
    return reportEnd(nombreLignes);
}

// Tells which of the parent's unions a child comes from, counted from 1. It gives 0 when the other
// parent is unknown, and -1 when there is at most one spouse or the other parent isn't among them.
int KLArbreIndisLoader::unionRank(const KLArbreCaseIndividuView *parent, const KLIndividuArbre *child)
{
    const KLIndividuArbre *parentPerson = parent->mainIndi().get();
    if (!parentPerson || !child || !parentPerson->conjoints() || parentPerson->conjoints()->size() <= 1)
        return -1;
    // If the parent in the box isn't the child's father, it is taken to be the mother, and the
    // father is the one looked for.
    const qint64 autreParent
        = parentPerson->codeID() == child->codePere() ? child->codeMere() : child->codePere();
    if (autreParent == 0)
        return 0;
    int rank = 0;
    for (const KLIndividuArbre &conjoint : *parentPerson->conjoints()) {
        // Entries without a person don't count. With spouses 12, 0 and 30, a child whose other
        // parent is 30 gets rank 2.
        if (conjoint.codeID() <= 0)
            continue;
        ++rank;
        if (conjoint.codeID() == autreParent)
            return rank;
    }
    return -1;
}

// Cuts the number at its last dot. A number without a dot gives an empty text.
QString KLArbreIndisLoader::numPelissierParentForNumEnfant(const QString &numEnfant)
{
    const qsizetype point = numEnfant.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : numEnfant.left(point);
}

// Gives 0 when the document has no navigation, and the search then runs with that code.
qint64 KLArbreIndisLoader::centrePerson(MyDocument *document)
{
    KLCentrePersonNavigation *navigation = document->centrePersonNavigation();
    return navigation ? navigation->indiCentralCodeID() : 0;
}

// Each load reads this once before its first row, so its boxes share one order even if the setting
// changes while events are handled. Zero leaves the names as they were built.
int KLArbreIndisLoader::nameOrder()
{
    return int(KLUserDefaults::standardUserDefaults().integerForKey(QStringLiteral("KLPrefsOrderNomPrenom")));
}
