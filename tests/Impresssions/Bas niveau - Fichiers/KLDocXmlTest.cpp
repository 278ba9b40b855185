#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include "KLDocxReadBack.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace
{

QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text.append(QChar(code));
    return text;
}

TEST(KLDocXmlTest, ValidTextDropsWhatXmlForbids)
{
    const struct {
        const char *what;
        QString text;
        QString valid;
    } cases[] = {
        { "plain text", QStringLiteral("Jean Dupont"), QStringLiteral("Jean Dupont") },
        { "tab, line feed, carriage return", QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd") },
        { "NUL", units({ 0, u'x' }), QStringLiteral("x") },
        { "other C0 controls", units({ u'a', 0x01, 0x08, 0x0B, 0x0C, 0x1B, 0x1F, u'b' }),
            QStringLiteral("ab") },
        { "space, DEL and C1 controls", units({ 0x20, 0x7F, 0x85, 0x9F }),
            units({ 0x20, 0x7F, 0x85, 0x9F }) },
        { "edges of the allowed ranges", units({ 0xD7FF, 0xE000, 0xFDD0, 0xFFFD }),
            units({ 0xD7FF, 0xE000, 0xFDD0, 0xFFFD }) },
        { "U+FFFE and U+FFFF", units({ u'a', 0xFFFE, u'b', 0xFFFF, u'c' }), QStringLiteral("abc") },
        { "a pair of surrogates", units({ u'a', 0xD83D, 0xDE00, u'b' }),
            units({ u'a', 0xD83D, 0xDE00, u'b' }) },
        { "a high surrogate at the end", units({ u'a', 0xD83D }), QStringLiteral("a") },
        { "a high surrogate before a letter", units({ 0xD83D, u'b' }), QStringLiteral("b") },
        { "a lone low surrogate", units({ u'a', 0xDE00, u'b' }), QStringLiteral("ab") },
        { "two high surrogates and a low one", units({ 0xD83D, 0xD83D, 0xDE00 }), units({ 0xD83D, 0xDE00 }) },
        { "a low surrogate before a high one", units({ 0xDE00, 0xD83D }), QString() },
        { "empty", QString(), QString() },
    };
    for (const auto &c : cases)
        EXPECT_EQ(KLDocXml::validText(c.text), c.valid) << c.what;
}

// What a GEDCOM note may carry reaches the trees cleaned, so the part
// written is well formed.
TEST(KLDocXmlTest, TextsAndAttributesEnterTheTreeCleaned)
{
    KLDocXmlElement root("w:document");
    KLDocXmlElement *run = root.appendElement("w:r");
    KLDocXmlElement *text = run->appendElement("w:t");
    text->appendText(units({ u'a', 0x01, u'b', 0xFFFF, 0xD800 }));
    text->setAttribute("w:alias", units({ u'x', 0x02, u'y' }));
    EXPECT_EQ(text->text(), QStringLiteral("ab"));
    EXPECT_EQ(text->attribute("w:alias"), QStringLiteral("xy"));

    QString error;
    const auto parsed = klParseXml(KLDocXml::serialized(root), &error);
    ASSERT_NE(parsed, nullptr) << error.toStdString();
    EXPECT_EQ(parsed->firstChildElement("w:r")->firstChildElement("w:t")->text(), QStringLiteral("ab"));
}

TEST(KLDocXmlTest, SerializedWithTheDeclarationAndWithoutIndentation)
{
    KLDocXmlElement root("w:document");
    root.setAttribute(
        "xmlns:w", QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    KLDocXmlElement *body = root.appendElement("w:body");
    body->appendElement("w:p");
    KLDocXmlElement *text = body->appendElement("w:p")->appendElement("w:r")->appendElement("w:t");
    text->setAttribute("xml:space", QStringLiteral("preserve"));
    text->appendText(QStringLiteral(" <Dupont & \"fils\"> "));
    const QByteArray bytes = KLDocXml::serialized(root);
    EXPECT_EQ(QString::fromUtf8(bytes).trimmed(),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                       "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                       "<w:body><w:p/><w:p><w:r><w:t xml:space=\"preserve\"> &lt;Dupont &amp; "
                       "&quot;fils&quot;&gt; </w:t>"
                       "</w:r></w:p></w:body></w:document>"));

    const auto parsed = klParseXml(bytes);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->firstChildElement("w:body")
                  ->childElements()
                  .value(1)
                  ->firstChildElement("w:r")
                  ->firstChildElement("w:t")
                  ->text(),
        QStringLiteral(" <Dupont & \"fils\"> "));
    // Texts outside the Latin range come out in UTF-8.
    KLDocXmlElement accents("w:t");
    accents.appendText(QStringLiteral("Œuvre d’Élise"));
    EXPECT_TRUE(KLDocXml::serialized(accents).contains(QStringLiteral("Œuvre d’Élise").toUtf8()));
}

TEST(KLDocXmlTest, AttributesKeepTheirOrder)
{
    KLDocXmlElement element("Relationship");
    element.setAttribute("Target", QStringLiteral("styles.xml"));
    element.setAttribute("Id", QStringLiteral("docRId0"));
    element.setAttribute("Type", QStringLiteral("styles"));
    element.setAttribute("Id", QStringLiteral("docRId1"));
    EXPECT_EQ(klDescribe(&element), QStringLiteral("Relationship Target=styles.xml Id=docRId1 Type=styles"));
    EXPECT_TRUE(element.hasAttribute("Type"));
    EXPECT_FALSE(element.hasAttribute("TargetMode"));
    EXPECT_TRUE(element.attribute("TargetMode").isNull());
    // An empty value is a value.
    element.setAttribute("TargetMode", QString());
    EXPECT_TRUE(element.hasAttribute("TargetMode"));
}

TEST(KLDocXmlTest, ChildrenAreFoundByNameAndDetached)
{
    KLDocXmlElement body("w:body");
    KLDocXmlElement *first = body.appendElement("w:p");
    body.appendText(QStringLiteral("between"));
    KLDocXmlElement *table = body.appendElement("w:tbl");
    KLDocXmlElement *last = body.appendElement("w:p");
    EXPECT_EQ(body.childCount(), 4);
    EXPECT_EQ(body.firstChildElement("w:p"), first);
    EXPECT_EQ(body.firstChildElement("w:tbl"), table);
    EXPECT_EQ(body.firstChildElement("w:sectPr"), nullptr);
    EXPECT_EQ(klChildNames(&body), QStringList({ "w:p", "w:tbl", "w:p" }));
    EXPECT_EQ(body.lastChild(), last);

    // The last element out (an album of too few rows), then the first one.
    std::unique_ptr<KLDocXmlNoeud> removed = last->detach();
    EXPECT_EQ(removed.get(), last);
    EXPECT_EQ(last->parent(), nullptr);
    EXPECT_EQ(body.lastChild(), table);
    EXPECT_EQ(table->nextSibling(), nullptr);
    EXPECT_EQ(body.childCount(), 3);
    std::unique_ptr<KLDocXmlNoeud> removedFirst = body.removeChild(first);
    EXPECT_EQ(body.firstChildElement("w:p"), nullptr);
    EXPECT_EQ(body.firstChild()->isElement(), false);
    EXPECT_EQ(body.text(), QStringLiteral("between"));
    EXPECT_EQ(body.childCount(), 2);

    // A detached node can go elsewhere; a node that is not a child, or a
    // root, is not taken.
    KLDocXmlElement cell("w:tc");
    EXPECT_EQ(cell.appendChild(std::move(removed)), last);
    EXPECT_EQ(last->parent(), &cell);
    EXPECT_EQ(body.removeChild(last), nullptr);
    EXPECT_EQ(cell.detach(), nullptr);
    EXPECT_EQ(cell.childCount(), 1);
    // The middle child out: its neighbours join.
    body.appendChild(std::move(removedFirst));
    EXPECT_EQ(body.childCount(), 3);
    table->detach();
    EXPECT_EQ(body.firstChild()->nextSibling(), first);
    EXPECT_EQ(body.childCount(), 2);
    EXPECT_EQ(body.lastChild(), first);
}

// The attributes of an element stay in their order and keep their values
// however the element was made: on the stack, set right after it was made,
// set after other nodes were made, set in turns with another element's, or
// more of them than a small array holds.
TEST(KLDocXmlTest, AttributesKeepTheirOrderHoweverTheyWereSet)
{
    KLDocXmlElement root("w:document");
    KLDocXmlElement *first = root.appendElement("w:p");
    first->setAttribute("w:a", QStringLiteral("1"));
    KLDocXmlElement *second = root.appendElement("w:p");
    second->setAttribute("w:a", QStringLiteral("x"));
    second->appendElement("w:r")->setAttribute("w:b", QStringLiteral("y"));
    first->setAttribute("w:b", QStringLiteral("2"));
    second->setAttribute("w:c", QStringLiteral("z"));
    first->setAttribute("w:a", QStringLiteral("one"));
    first->setAttribute("w:c", QStringLiteral("3"));
    EXPECT_EQ(klDescribe(first), QStringLiteral("w:p w:a=one w:b=2 w:c=3"));
    EXPECT_EQ(klDescribe(second), QStringLiteral("w:p w:a=x w:c=z"));

    // The root of a part declares many namespaces.
    QString expected = QStringLiteral("w:document");
    for (int i = 0; i < 40; ++i) {
        const QString name = QStringLiteral("xmlns:n%1").arg(i);
        root.setAttribute(KLDocXmlNom(name), QString::number(i));
        expected += QLatin1Char(' ') + name + QLatin1Char('=') + QString::number(i);
    }
    root.setAttribute("xmlns:n7", QStringLiteral("seven"));
    expected.replace(QStringLiteral("xmlns:n7=7 "), QStringLiteral("xmlns:n7=seven "));
    EXPECT_EQ(klDescribe(&root), expected);
    EXPECT_EQ(root.attributes().size(), 40u);
    EXPECT_TRUE(KLDocXml::serialized(root).contains("<w:p w:a=\"one\" w:b=\"2\" w:c=\"3\"/>"));
}

// A node lives as long as its owner keeps it, wherever and on whichever
// thread it was made: a subtree detached from a tree made on a thread that
// has ended stays whole once that tree is deleted.
TEST(KLDocXmlTest, DetachedNodesOutliveTheirTreeAndTheThreadThatMadeIt)
{
    auto root = std::make_unique<KLDocXmlElement>("w:document");
    KLDocXmlElement *table = nullptr;
    std::thread maker([&] {
        KLDocXmlElement *body = root->appendElement("w:body");
        for (int i = 0; i < 20000; ++i)
            body->appendElement("w:p")->appendElement("w:r")->appendElement("w:t")->appendText(
                QString::number(i));
        table = body->appendElement("w:tbl");
        KLDocXmlElement *cell = table->appendElement("w:tr")->appendElement("w:tc");
        cell->setAttribute("w:w", QStringLiteral("5000"));
        cell->appendText(QStringLiteral("Dupont"));
    });
    maker.join();
    std::unique_ptr<KLDocXmlNoeud> detached = table->detach();
    root.reset();

    ASSERT_EQ(detached.get(), table);
    EXPECT_EQ(table->parent(), nullptr);
    EXPECT_EQ(table->nextSibling(), nullptr);
    KLDocXmlElement *cell = table->firstChildElement("w:tr")->firstChildElement("w:tc");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->attribute("w:w"), QStringLiteral("5000"));
    EXPECT_EQ(cell->text(), QStringLiteral("Dupont"));
    EXPECT_TRUE(KLDocXml::serialized(*table).endsWith(
        "<w:tbl><w:tr><w:tc w:w=\"5000\">Dupont</w:tc></w:tr></w:tbl>\n"));

    // The only child out and back: the element is empty in between.
    KLDocXmlElement *row = table->firstChildElement("w:tr");
    std::unique_ptr<KLDocXmlNoeud> onlyChild = table->removeChild(row);
    EXPECT_EQ(table->childCount(), 0);
    EXPECT_EQ(table->firstChild(), nullptr);
    EXPECT_EQ(table->lastChild(), nullptr);
    EXPECT_EQ(table->appendChild(std::move(onlyChild)), row);
    EXPECT_EQ(table->firstChild(), row);
    EXPECT_EQ(row->nextSibling(), nullptr);
}

// Children standing as the values they are made from: a run and its text,
// counting how often they are made and whether the content is gone.
struct CountedRun final : KLDocXmlContenuDiffere {
    CountedRun(QString text, int &makes, int &alive)
        : text(std::move(text))
        , makes(makes)
        , alive(alive)
    {
        ++alive;
    }
    ~CountedRun() override { --alive; }
    void appendTo(KLDocXmlElement &element) const override
    {
        ++makes;
        element.appendElement("w:rPr");
        element.appendElement("w:t")->appendText(text);
    }
    QString text;
    int &makes;
    int &alive;
};

// Deferred children are made once, by the first look at or change of the
// element's children, whichever it is, and are then ordinary children;
// an element whose children were never made drops their content with
// itself, or carries it where it is moved.
TEST(KLDocXmlTest, DeferredChildrenAreMadeOnceWhenFirstLookedAtOrChanged)
{
    const std::vector<std::pair<const char *, std::function<void(KLDocXmlElement &)>>> looks {
        { "childCount", [](KLDocXmlElement &e) { EXPECT_EQ(e.childCount(), 2); } },
        { "firstChild", [](KLDocXmlElement &e) { EXPECT_TRUE(e.firstChild()->isElement()); } },
        { "lastChild", [](KLDocXmlElement &e) { EXPECT_EQ(e.lastChild()->nextSibling(), nullptr); } },
        { "childElements", [](KLDocXmlElement &e) { EXPECT_EQ(e.childElements().size(), 2); } },
        { "firstChildElement", [](KLDocXmlElement &e) { EXPECT_TRUE(e.firstChildElement("w:t")); } },
        { "text", [](KLDocXmlElement &e) { EXPECT_EQ(e.text(), QString()); } },
        { "appendElement", [](KLDocXmlElement &e) { e.appendElement("w:tab"); } },
        { "appendText", [](KLDocXmlElement &e) { e.appendText(QStringLiteral("après")); } },
        { "appendChild",
            [](KLDocXmlElement &e) { e.appendChild(std::make_unique<KLDocXmlElement>("w:tab")); } },
    };
    for (const auto &[label, look] : looks) {
        SCOPED_TRACE(label);
        int makes = 0;
        int alive = 0;
        KLDocXmlElement paragraph("w:p");
        KLDocXmlElement *run = paragraph.appendElement("w:r");
        run->setAttribute("w:rsidR", QStringLiteral("00AB"));
        run->setDeferredChildren(std::make_unique<CountedRun>(QStringLiteral("Dupont"), makes, alive));
        ASSERT_TRUE(run->deferredChildren());
        // The element itself is there as it was made.
        EXPECT_EQ(klDescribe(run), QStringLiteral("w:r w:rsidR=00AB"));
        EXPECT_EQ(paragraph.firstChildElement("w:r"), run);
        EXPECT_EQ(makes, 0);

        look(*run);
        EXPECT_EQ(makes, 1);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(run->deferredChildren(), nullptr);
        // Whatever was added comes after the made children.
        const QStringList names = klChildNames(run);
        ASSERT_GE(names.size(), 2);
        EXPECT_EQ(names.mid(0, 2), QStringList({ "w:rPr", "w:t" }));
        EXPECT_EQ(run->firstChildElement("w:t")->text(), QStringLiteral("Dupont"));
        run->childCount();
        EXPECT_EQ(makes, 1);
    }

    int makes = 0;
    int alive = 0;
    {
        KLDocXmlElement paragraph("w:p");
        paragraph.appendElement("w:r")->setDeferredChildren(
            std::make_unique<CountedRun>(QStringLiteral("gone"), makes, alive));
        // Moved elsewhere with its content, still not made.
        KLDocXmlElement cell("w:tc");
        KLDocXmlElement *moved
            = static_cast<KLDocXmlElement *>(cell.appendChild(paragraph.firstChildElement("w:r")->detach()));
        EXPECT_EQ(paragraph.childCount(), 0);
        EXPECT_TRUE(moved->deferredChildren());
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(makes, 0);
    EXPECT_EQ(alive, 0);

    // An element that has children, or a content already, takes no other.
    KLDocXmlElement full("w:r");
    full.appendElement("w:t");
    full.setDeferredChildren(std::make_unique<CountedRun>(QStringLiteral("no"), makes, alive));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(full.deferredChildren(), nullptr);
    KLDocXmlElement waiting("w:r");
    waiting.setDeferredChildren(std::make_unique<CountedRun>(QStringLiteral("first"), makes, alive));
    waiting.setDeferredChildren(std::make_unique<CountedRun>(QStringLiteral("second"), makes, alive));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(waiting.text(), QString());
    EXPECT_EQ(waiting.firstChildElement("w:t")->text(), QStringLiteral("first"));
}

// Children kept with their markup: written from it, unmade; once their
// element's children are looked at or changed, written as they are then.
struct RunWithMarkup final : KLDocXmlContenuDiffere {
    explicit RunWithMarkup(int &makes)
        : makes(makes)
    {
    }
    void appendTo(KLDocXmlElement &element) const override
    {
        ++makes;
        element.appendElement("w:t")->appendText(QStringLiteral("made"));
    }
    QByteArrayView markup() const override { return "<w:t>kept &amp; written</w:t>"; }
    int &makes;
};

TEST(KLDocXmlTest, DeferredChildrenWithTheirMarkupAreWrittenFromIt)
{
    int makes = 0;
    KLDocXmlElement paragraph("w:p");
    KLDocXmlElement *run = paragraph.appendElement("w:r");
    run->setAttribute("w:rsidR", QStringLiteral("01"));
    run->setDeferredChildren(std::make_unique<RunWithMarkup>(makes));
    paragraph.appendElement("w:r");
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    EXPECT_EQ(KLDocXml::serialized(paragraph),
        declaration + "<w:p><w:r w:rsidR=\"01\"><w:t>kept &amp; written</w:t></w:r><w:r/></w:p>\n");
    EXPECT_EQ(KLDocXml::serializedChildren(paragraph),
        "<w:r w:rsidR=\"01\"><w:t>kept &amp; written</w:t></w:r><w:r/>");
    EXPECT_EQ(makes, 0);
    EXPECT_TRUE(run->deferredChildren());

    run->appendElement("w:tab");
    EXPECT_EQ(makes, 1);
    EXPECT_EQ(KLDocXml::serialized(paragraph),
        declaration + "<w:p><w:r w:rsidR=\"01\"><w:t>made</w:t><w:tab/></w:r><w:r/></w:p>\n");
}

TEST(KLDocXmlTest, NamesAreInternedAndElementsAreTargets)
{
    // A name is its text, even made again from the same place holding
    // another text.
    char text[8] = "w:p";
    const KLDocXmlNom first(text);
    std::strcpy(text, "w:r");
    const KLDocXmlNom second(text);
    EXPECT_EQ(first, KLDocXmlNom("w:p"));
    EXPECT_EQ(second, KLDocXmlNom("w:r"));
    EXPECT_EQ(second.utf8(), QByteArray("w:r"));

    EXPECT_EQ(KLDocXmlNom("w:p"), KLDocXmlNom(QStringView(u"w:p")));
    EXPECT_EQ(&KLDocXmlNom("w:p").toString(), &KLDocXmlNom(QStringLiteral("w:p")).toString());
    EXPECT_NE(KLDocXmlNom("w:p"), KLDocXmlNom("w:r"));
    EXPECT_EQ(KLDocXmlNom("w:p").toString(), QStringLiteral("w:p"));
    EXPECT_TRUE(KLDocXmlNom().isNull());
    EXPECT_EQ(KLDocXmlNom(""), KLDocXmlNom());
    EXPECT_TRUE(KLDocXmlNom().toString().isEmpty());

    KLDocXmlElement paragraph("w:p");
    const KLDocTarget target = &paragraph;
    EXPECT_EQ(KLDocXmlElement::fromTarget(target), &paragraph);
    EXPECT_EQ(KLDocXmlElement::fromTarget(nullptr), nullptr);
}

} // namespace
