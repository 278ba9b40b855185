/*
 * Builds the tree of a person's relatives: a row for the centre person, then eleven titled groups
 * holding the relatives and, under them, their links and event roles with the centre person. build
 * gets the identifiers from memberLists and calls addGroup for each group, which relies on
 * addLinkRows, addRoleBlock and addSpouses for the rows. The lists mix identifiers with the marker
 * kEndOfSubList, which separates families. A flag passed by reference through these methods
 * records whether a link or role was found, so that the group's title can show the marker icon.
 */
#include "MainDocument/Palettes/KLLiensTreeBuilder.h"

#include "Database/Objets DB/KLEvenement.h"
#include "Database/Objets DB/KLIndividu.h"
#include "Database/Objets DB/KLLienIndividu.h"
#include "Database/Objets DB/KLUnion.h"
#include "Database/Requetes/KLRequeteLiens.h"
#include "MainDocument/MyDocument.h"
#include "Outils/Categories/KLLocaleCat.h"
#include "Outils/Categories/KLStringCat.h"

namespace
{

// These values index the member lists, the table in groups() and the titles of the tree, and their
// order is the order on screen. Adding or moving one means changing the table and kGroupCount too.
enum GroupIndex {
    kGrandsParents,
    kParents,
    kBeauxParents,
    kOnclesTantes,
    kConjoints,
    kFreresSoeurs,
    kCousins,
    kEnfants,
    kNeveuxNieces,
    kPetitsEnfants,
    kAutresLiens,
};

const QString kSeparator = QStringLiteral("------------------");
const QString kSpouseIndent = QStringLiteral("     ");

QString localized(const char *key)
{
    // The keys are read as UTF-8 because one of them holds a letter outside ASCII, the "Œ" of the
    // siblings' title; read as Latin-1 it would no longer match.
    return KLStringCat::localizedStringForKey(QString::fromUtf8(key));
}

KLNode *addNode(KLNode *under, const QString &text, const QImage &icon, qint32 type, qint64 codeID,
    const QColor &colour, bool bold = false, bool italic = false)
{
    // The node is tied to its parent through the constructor, and the pointer returned is just for
    // adding rows below it or changing it. build keeps nothing but the topmost node in a
    // unique_ptr.
    return new KLNode(text, under, icon, type, codeID, colour, bold, italic);
}

} // namespace

// State of one build, passed from method to method instead of being stored in the builder, which
// lets those methods stay const.
struct KLLiensTreeBuilder::Context {
    KLNode *root = nullptr;
    KLIndividu centre;
    // " " before each colon in French, nothing in other languages.
    QString blank;
};

const std::array<KLLiensTreeBuilder::Group, KLLiensTreeBuilder::kGroupCount> &KLLiensTreeBuilder::groups()
{
    // Built once, on the first call, and shared afterwards, so the returned reference stays valid.
    // The entries must follow the order of GroupIndex, as build reads them by position.
    static const std::array<Group, kGroupCount> table { {
        { "KLLOC_GRANDS_PARENTS_CAP", "KLPrefsExpandNodeGrandsParents" },
        { "KLLOC_PARENTS_CAP", "KLPrefsExpandNodeParents" },
        { "KLLOC_BEAUX_PARENTS_CAP", "KLPrefsExpandNodeBeauxParents" },
        { "KLLOC_ONCLES_TANTES_CAP", "KLPrefsExpandNodeOnclesTantes" },
        { "KLLOC_CONJOINTS_CAP", "KLPrefsExpandNodeConjoints" },
        { "KLLOC_FRERES_SŒURS_CAP", "KLPrefsExpandNodeFreresSoeurs" },
        { "KLLOC_COUSINS_CAP", "KLPrefsExpandNodeCousins" },
        { "KLLOC_ENFANTS_CAP", "KLPrefsExpandNodeEnfants" },
        { "KLLOC_NEVEUX_NIECES_CAP", "KLPrefsExpandNodeNeveuxNieces" },
        { "KLLOC_PETITS_ENFANTS_CAP", "KLPrefsExpandNodePetitsEnfants" },
        { "KLLOC_AUTRES_LIENS_CAP", "KLPrefsExpandNodeAutresLiens" },
    } };
    return table;
}

KLLiensTreeBuilder::KLLiensTreeBuilder(MyDocument *document, QImage marker)
    : KLLiensTreeBuilder(document, std::move(marker), Colours())
{
}

KLLiensTreeBuilder::KLLiensTreeBuilder(MyDocument *document, QImage marker, Colours colours)
    : m_document(document)
    , m_marker(std::move(marker))
    , m_colours(std::move(colours))
{
}

void KLLiensTreeBuilder::addMember(QList<qint64> &list, qint64 codeID)
{
    // An identifier of 0 means that the person is unknown, for example a father who was not
    // entered. The marker kEndOfSubList is appended directly and does not pass through here.
    if (codeID != 0)
        list << codeID;
}

QString KLLiensTreeBuilder::correctionDate(int year)
{
    // Year 0 means no known year and leaves the row without parentheses; 1850 gives " (1850)" with
    // its leading space, ready to be appended.
    return year == 0 ? QString() : QStringLiteral(" (%1)").arg(year);
}

int KLLiensTreeBuilder::groupIndexOfTitle(const Tree &tree, const KLNode *node)
{
    // Compares addresses, not texts, so a row with the same wording as a title is not taken for
    // one. A null node, or one that is no title, gives -1.
    for (int i = 0; node && i < kGroupCount; ++i) {
        if (tree.titles[size_t(i)] == node)
            return i;
    }
    return -1;
}

std::array<QList<qint64>, KLLiensTreeBuilder::kGroupCount> KLLiensTreeBuilder::memberLists(
    const KLIndividu &centre) const
{
    // The order of filling matters: cousins are read from the uncles and aunts, nephews from the
    // siblings and grandchildren from the children, so those lists must be complete first.
    std::array<QList<qint64>, kGroupCount> lists;
    const qint64 c = centre.codeID();
    const KLIndividu father(centre.codePere(), m_document);
    const KLIndividu mother(centre.codeMere(), m_document);

    addMember(lists[kGrandsParents], father.codePere());
    addMember(lists[kGrandsParents], father.codeMere());
    addMember(lists[kGrandsParents], mother.codePere());
    addMember(lists[kGrandsParents], mother.codeMere());
    addMember(lists[kParents], centre.codePere());
    addMember(lists[kParents], centre.codeMere());

    // A copy that is not const, used to call conjoints and enfants, since centre is const here.
    KLIndividu reader = centre;
    for (const qint64 spouseID : reader.conjoints()) {
        const KLIndividu spouse(spouseID, m_document);
        addMember(lists[kBeauxParents], spouse.codePere());
        addMember(lists[kBeauxParents], spouse.codeMere());
        // The spouse is listed along with the parents-in-law, in a single pass over the spouses.
        addMember(lists[kConjoints], spouse.codeID());
    }

    const auto addUncles = [&](const KLIndividu &parent) {
        // An unknown parent has no siblings to look up.
        if (parent.codeID() <= 0)
            return;
        // Both parents are left out on both sides. The parent may be among the siblings returned,
        // and if father and mother were siblings, neither may show up as an uncle or aunt.
        for (const KLIndividu &sibling : parent.fratrie()) {
            if (sibling.codeID() != father.codeID() && sibling.codeID() != mother.codeID())
                addMember(lists[kOnclesTantes], sibling.codeID());
        }
    };
    addUncles(father);
    // Separates the father's side from the mother's. It is added even when a side is empty, so the
    // marker can be first, last or alone in the list; addGroup allows for that.
    lists[kOnclesTantes] << kEndOfSubList;
    addUncles(mother);

    for (const KLIndividu &sibling : centre.fratrie()) {
        if (sibling.codeID() != c)
            addMember(lists[kFreresSoeurs], sibling.codeID());
    }

    // Children of each person of a list, the centre person left out, one
    // family after the other.
    const auto addChildrenOf = [&](const QList<qint64> &parents, QList<qint64> &into) {
        for (const qint64 parentID : parents) {
            // The uncles' list given here also holds the marker, so only positive identifiers are
            // read as persons.
            if (parentID <= 0)
                continue;
            KLIndividu parent(parentID, m_document);
            const QList<KLIndividu> children = parent.enfants();
            // The marker follows only a family that gave at least one member, so a childless uncle
            // leaves no trace. Uncles with two children and one child give: child, child, marker,
            // child, marker.
            bool any = false;
            for (const KLIndividu &child : children) {
                if (child.codeID() == c)
                    continue;
                addMember(into, child.codeID());
                any = true;
            }
            if (any)
                into << kEndOfSubList;
        }
    };
    // The centre person is skipped inside addChildrenOf, since a parent's sibling may also be a
    // parent of the centre person's half-siblings or of that person.
    addChildrenOf(lists[kOnclesTantes], lists[kCousins]);
    for (const KLIndividu &child : reader.enfants())
        addMember(lists[kEnfants], child.codeID());
    addChildrenOf(lists[kFreresSoeurs], lists[kNeveuxNieces]);
    addChildrenOf(lists[kEnfants], lists[kPetitsEnfants]);

    // The query needs a document and a saved person. Without them the group stays empty but keeps
    // its title.
    if (m_document && c > 0)
        lists[kAutresLiens] = KLRequeteLiens(m_document).arrayCodeIDLiensIndiForProprietaire(c);
    return lists;
}

KLLiensTreeBuilder::Tree KLLiensTreeBuilder::build(qint64 centreID) const
{
    Tree tree;
    // The holder is an extra node above the visible root. It owns the tree for the caller, so the
    // pointers in titles and rootRow are usable only while the holder lives.
    tree.holder = std::make_unique<KLNode>(QString(), nullptr, QImage(), kTitle, 0, QColor(), false, false);
    const KLIndividu centre(centreID, m_document);
    // Without a person or a document the tree still has a root row, blank and without groups, so a
    // caller can use rootRow without a test. The titles are not filled in this case.
    if (centreID == 0 || !m_document) {
        tree.rootRow = addNode(tree.holder.get(), QString(), QImage(), kTitle, 0, QColor());
        return tree;
    }
    Context context;
    context.centre = centre;
    context.blank
        = KLLocaleCat::currentAppLanguage() == QLatin1String("fr") ? QStringLiteral(" ") : QString();
    context.root = addNode(tree.holder.get(), centre.strNomPrenomsDatesCourtes(false), QImage(), kPerson,
        centreID, m_colours.black);
    tree.rootRow = context.root;

    const auto lists = memberLists(centre);
    // A title is created even for an empty group, so each entry of tree.titles is set and
    // groupIndexOfTitle can find it.
    for (int i = 0; i < kGroupCount; ++i) {
        KLNode *title = addNode(context.root, localized(groups()[size_t(i)].titleKey), QImage(), kTitle, 0,
            m_colours.title, true, false);
        tree.titles[size_t(i)] = title;
        // Half-siblings are told apart in the siblings' group alone. Spouses are shown for uncles
        // and aunts, siblings, cousins, children, nephews and nieces, and grandchildren.
        const bool halfSiblings = i == kFreresSoeurs;
        const bool spouses = i != kGrandsParents && i != kParents && i != kBeauxParents && i != kConjoints
            && i != kAutresLiens;
        addGroup(context, title, lists[size_t(i)], halfSiblings, spouses);
    }
    return tree;
}

void KLLiensTreeBuilder::addGroup(Context &context, KLNode *title, const QList<qint64> &list,
    bool halfSiblingColour, bool showConjoints) const
{
    const KLIndividu &centre = context.centre;
    // Starts at the size of the list and loses one per marker, so that the title counts persons:
    // with three cousins and two markers it goes from 5 to 3.
    qsizetype total = list.size();
    bool marked = false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const qint64 entry = list[i];
        if (entry == 0)
            continue;
        if (entry == kEndOfSubList) {
            // The marker is taken off the count even when no line is drawn. At the start or end of
            // the list it has no family on one side, so it shows nothing.
            --total;
            // Only between two families that both have members.
            if (i != list.size() - 1 && i != 0)
                addNode(title, kSeparator, QImage(), kTitle, 0, m_colours.black);
            continue;
        }
        const KLIndividu member(entry, m_document);
        // One differing parent is enough for gray: with the centre's parents 10 and 11, a sibling
        // of 10 and 14 is a half-sibling. The spouses of that sibling take the same colour.
        QColor colour = m_colours.black;
        if (halfSiblingColour
            && (member.codePere() != centre.codePere() || member.codeMere() != centre.codeMere()))
            colour = m_colours.gray;
        KLNode *row = addNode(
            title, member.strNomPrenomsDatesCourtes(false), member.iconSosa(), kPerson, entry, colour);
        addLinkRows(context, row, member, QString(), false, marked);
        // The roles are read in both directions: first the member as witness at the centre
        // person's events, then the centre person as witness at the member's. In both calls the
        // person named is the witness, and the union partner is looked up from the owner.
        addRoleBlock(context, row, centre, member, member, centre, QString(),
            QStringLiteral("- %1%2: %3%4%5"), false, marked);
        addRoleBlock(context, row, member, centre, centre, member, QString(),
            QStringLiteral("- %1%2: %3%4%5"), false, marked);
        addSpouses(context, title, member, showConjoints, marked, colour);
    }
    // Both parts are replaced in one call, so a "%" in the title cannot be taken for a place
    // holder. An empty group keeps its bare title, without "(0)".
    if (total != 0)
        title->setStringValue(QStringLiteral("%1 (%2)").arg(title->stringValue(), QString::number(total)));
    // Set after the loop, as a single link or role of any member or displayed spouse is enough to
    // mark the group.
    if (marked)
        title->setNodeIcon(m_marker);
    addNode(context.root, QString(), QImage(), kSpacer, 0, QColor());
}

void KLLiensTreeBuilder::addSpouses(Context &context, KLNode *title, const KLIndividu &member,
    bool showConjoints, bool &marked, const QColor &colour) const
{
    if (!showConjoints)
        return;
    const KLIndividu &centre = context.centre;
    KLIndividu reader = member;
    for (const qint64 spouseID : reader.conjoints()) {
        // The centre person can be the spouse of a relative, for instance of a cousin, and already
        // has the root row.
        if (spouseID == centre.codeID())
            continue;
        const KLIndividu spouse(spouseID, m_document);
        // The row goes under the title, next to the member and not below it, so the spaces and
        // italics alone show whose spouse it is. Spouses are not part of the count in the title.
        KLNode *row = addNode(title, kSpouseIndent + spouse.strNomPrenomsDatesCourtes(false), QImage(),
            kPerson, spouseID, colour, false, true);
        addRoleBlock(context, row, centre, spouse, spouse, centre, kSpouseIndent,
            kSpouseIndent + QStringLiteral("- %1%2:%3%4%5"), true, marked);
        addRoleBlock(context, row, spouse, centre, centre, spouse, kSpouseIndent,
            kSpouseIndent + QStringLiteral("- %1%2: %3%4%5"), true, marked);
        addLinkRows(context, row, spouse, kSpouseIndent, false, marked);
    }
}

void KLLiensTreeBuilder::addLinkRows(Context &context, KLNode *under, const KLIndividu &person,
    const QString &prefix, bool italic, bool &marked) const
{
    const KLIndividu &centre = context.centre;
    const QList<qint64> links
        = KLRequeteLiens(m_document).arrayCodeIDLiensIndiIndiAndIndi(person.codeID(), centre.codeID());
    // Only ever set, never cleared, because the same flag has been through the group's earlier
    // members.
    if (!links.isEmpty())
        marked = true;
    for (const qint64 linkID : links) {
        const KLLienIndividu link(linkID, m_document);
        const qint64 type = link.typeLienIndividu();
        QString label;
        // A title typed by the user counts only for the "other" link type. For the rest, the label
        // depends on which end is the origin: a link starting from the centre person is worded in
        // direction 2, one starting from this person in direction 1.
        if (!link.titre().isEmpty() && type == KLLienIndividu::kAutreIndi)
            label = link.titre();
        else if (link.isXrefOrigine(centre.codeID()))
            label = person.lienIndiIndiSens2(type);
        else
            label = person.lienIndiIndiSens1(type);
        // The colon belongs to the comment, so a link without one ends after its label. In French
        // the result is " : text", elsewhere ": text".
        const QString comment = link.commentaire().isEmpty()
            ? QString()
            : QStringLiteral("%1: %2").arg(context.blank, link.commentaire());
        addNode(under, prefix + QStringLiteral("- %1%2").arg(label, comment), QImage(), kLink, linkID,
            m_colours.black, false, italic);
    }
}

void KLLiensTreeBuilder::addRoleBlock(Context &context, KLNode *under, const KLIndividu &owner,
    const KLIndividu &witness, const KLIndividu &named, const KLIndividu &unionPerson, const QString &prefix,
    const QString &rowFormat, bool italic, bool &marked) const
{
    const QList<qint64> roles
        = KLRequeteLiens(m_document)
              .arrayCodeIDLiensEvenementsForProprietaireAndTemoin(owner.codeID(), witness.codeID());
    // Returns before the heading is added, so a person without roles gets no empty block and the
    // flag keeps its value.
    if (roles.isEmpty())
        return;
    marked = true;
    addNode(under, prefix + localized("KLLOC_INDIVIDU_EST").arg(named.strPrenomWithFormat(0, false)),
        QImage(), kTitle, 0, m_colours.gray, false, italic);
    for (const qint64 roleID : roles) {
        // A role is stored as a link whose origin is the event, so the event has to be loaded from
        // the link to get its type, owner and year.
        const KLLienIndividu role(roleID, m_document);
        const KLEvenement event(role.xrefOrigine(), m_document);
        // The five parts fill rowFormat in one call, so the text of one part is not searched for
        // place holders. The last two bring their own leading space or are empty, which keeps the
        // row free of gaps.
        const QString text = rowFormat.arg(role.strType(), context.blank, event.strType(),
            unionSuffix(event.codeProprietaire(), unionPerson.codeID()),
            correctionDate(event.gregorianYear()));
        addNode(under, text, QImage(), kRole, roleID, m_colours.black, false, italic);
    }
}

QString KLLiensTreeBuilder::unionSuffix(qint64 ownerID, qint64 personID) const
{
    // The owner of an event may be a person or a union. Only a union has a partner to name, so for
    // another owner the suffix is empty.
    if (ownerID == 0 || !KLRequeteLiens(m_document).isCodeIDInTable(QStringLiteral("Unions"), ownerID))
        return {};
    const KLUnion couple(ownerID, m_document);
    // Stays unset when the person is neither of the two, which also gives an empty suffix. In a
    // union of 10 and 11, person 10 gets the name of 11, person 11 that of 10, and person 12
    // nothing.
    std::optional<KLIndividu> partner;
    if (couple.epouxID() == personID)
        partner = couple.epouse();
    else if (couple.epouseID() == personID)
        partner = couple.epoux();
    if (!partner)
        return {};
    return QStringLiteral(" %1 %2").arg(
        localized("KLLOC_INDIVIDU_MARIAGE_AVEC"), partner->strNomPrenomUsuel());
}
