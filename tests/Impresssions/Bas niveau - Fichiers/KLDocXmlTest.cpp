#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include "KLDocxReadBack.h"
#include "support/KLTestSupport.h"

#include <gtest/gtest.h>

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

TEST(KLDocXmlTest, NamesAreInternedAndElementsAreTargets)
{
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
