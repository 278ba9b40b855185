// The piecewise writer of the package's XML trees: the same bytes as Qt's
// XML stream writer gives for the tree, whatever the size of the pieces
// read, and again after a rewind.
#include "Impresssions/Bas niveau - Fichiers/KLDocXml.h"
#include "Impresssions/Bas niveau - Fichiers/KLDocXmlNoeud.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{

void writeWithQt(QXmlStreamWriter &writer, const KLDocXmlElement &element)
{
    if (element.childCount() == 0)
        writer.writeEmptyElement(element.name().toString());
    else
        writer.writeStartElement(element.name().toString());
    for (const KLDocXmlAttribut &attribute : element.attributes())
        writer.writeAttribute(attribute.name.toString(), attribute.value);
    if (element.childCount() == 0)
        return;
    for (const KLDocXmlNoeud *child = element.firstChild(); child; child = child->nextSibling()) {
        if (child->isElement())
            writeWithQt(writer, *static_cast<const KLDocXmlElement *>(child));
        else
            writer.writeCharacters(static_cast<const KLDocXmlTexte *>(child)->text());
    }
    writer.writeEndElement();
}

QByteArray withQt(const KLDocXmlElement &root)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(false);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writeWithQt(writer, root);
    writer.writeEndDocument();
    return bytes;
}

QByteArray inPieces(KLDocXmlWriter &writer, qsizetype piece)
{
    QByteArray bytes;
    QByteArray buffer(piece, '\0');
    for (qsizetype n; (n = writer.read(buffer.data(), piece)) > 0;)
        bytes += buffer.first(n);
    return bytes;
}

// Texts and values with every character that markup escapes, line ends
// and tabs, accents, a character outside the basic plane, empty elements,
// an empty text, deep nesting and long texts.
std::unique_ptr<KLDocXmlElement> sample()
{
    auto root = std::make_unique<KLDocXmlElement>("w:document");
    root->setAttribute(
        "xmlns:w", QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    KLDocXmlElement *body = root->appendElement("w:body");
    body->appendElement("w:p");
    for (int i = 0; i < 200; ++i) {
        KLDocXmlElement *run = body->appendElement("w:p")->appendElement("w:r");
        run->appendElement("w:rPr")->appendElement("w:sz")->setAttribute("w:val", QString::number(i));
        KLDocXmlElement *text = run->appendElement("w:t");
        text->setAttribute("xml:space", QStringLiteral("preserve"));
        text->setAttribute("w:alias", QStringLiteral("a\tb\nc\rd \"e\" <f> & g'h"));
        text->appendText(
            QStringLiteral("Œuvre d’Élise \U0001F600 <Dupont & \"fils\"> 'x'\ttab\nligne\rretour %1").arg(i));
        text->appendText(QString());
    }
    KLDocXmlElement *deep = body;
    for (int i = 0; i < 50; ++i)
        deep = deep->appendElement("w:sdt");
    deep->appendText(QStringLiteral("fond"));
    // A text and a value longer than any buffer of the writer.
    KLDocXmlElement *note = body->appendElement("w:t");
    note->setAttribute("w:val", QStringLiteral("é\t<x>&\U0001F600").repeated(300));
    note->appendText(QStringLiteral("Élise & \U0001F600 \"<Québec>\"\n").repeated(400));
    return root;
}

// The children of a cell as values: a paragraph per text, each run's text
// deferred again, or nothing at all for no texts.
struct Cell final : KLDocXmlContenuDiffere {
    struct Run final : KLDocXmlContenuDiffere {
        explicit Run(QString text)
            : text(std::move(text))
        {
        }
        void appendTo(KLDocXmlElement &run) const override
        {
            KLDocXmlElement *t = run.appendElement("w:t");
            t->setAttribute("xml:space", QStringLiteral("preserve"));
            t->appendText(text);
        }
        QString text;
    };
    explicit Cell(QStringList texts)
        : texts(std::move(texts))
    {
    }
    void appendTo(KLDocXmlElement &cell) const override
    {
        for (const QString &text : texts) {
            KLDocXmlElement *p = cell.appendElement("w:p");
            p->appendElement("w:pPr")->appendElement("w:jc")->setAttribute("w:val", QStringLiteral("left"));
            p->appendElement("w:r")->setDeferredChildren(std::make_unique<Run>(text));
        }
    }
    QStringList texts;
};

// A table whose cells are deferred (some with attributes of their own, one
// empty), between ordinary nodes.
std::unique_ptr<KLDocXmlElement> deferredTable()
{
    auto root = std::make_unique<KLDocXmlElement>("w:document");
    KLDocXmlElement *row = root->appendElement("w:tbl")->appendElement("w:tr");
    for (int i = 0; i < 30; ++i) {
        KLDocXmlElement *cell = row->appendElement("w:tc");
        if (i % 3 == 0)
            cell->setAttribute("w:id", QString::number(i));
        QStringList texts;
        for (int j = 0; j < i % 4; ++j)
            texts << QStringLiteral("Élise <%1> & \"%2\"").arg(i).arg(j);
        cell->setDeferredChildren(std::make_unique<Cell>(texts));
    }
    root->appendElement("w:sectPr");
    return root;
}

// Whether an element of the tree still holds deferred children.
bool holdsDeferred(const KLDocXmlElement &element)
{
    if (element.deferredChildren())
        return true;
    for (const KLDocXmlElement *child : element.childElements()) {
        if (holdsDeferred(*child))
            return true;
    }
    return false;
}

} // namespace

// Deferred children are written as they would be once made, nested ones
// too, in pieces of any size; writing leaves them deferred, so that a
// written part keeps only their values.
TEST(KLDocXmlWriterTest, WritesDeferredChildrenAsTheyAreMadeWithoutKeepingThem)
{
    const std::unique_ptr<KLDocXmlElement> root = deferredTable();
    const std::unique_ptr<KLDocXmlElement> made = deferredTable();
    const QByteArray expected = withQt(*made);
    ASSERT_FALSE(holdsDeferred(*made));
    ASSERT_TRUE(expected.contains("<w:tc w:id=\"0\"/>"));
    ASSERT_TRUE(expected.contains(
        "<w:r><w:t xml:space=\"preserve\">Élise &lt;29&gt; &amp; &quot;0&quot;</w:t></w:r>"));

    for (const qsizetype piece : { 1, 7, 4096 }) {
        SCOPED_TRACE(piece);
        KLDocXmlWriter writer(*root);
        EXPECT_EQ(inPieces(writer, piece), expected);
        writer.rewind();
        EXPECT_EQ(inPieces(writer, piece), expected);
        const KLDocXmlElement *row = root->firstChildElement("w:tbl")->firstChildElement("w:tr");
        for (const KLDocXmlElement *cell : row->childElements())
            EXPECT_TRUE(cell->deferredChildren());
    }
    EXPECT_EQ(KLDocXml::serialized(*root), expected);
}

TEST(KLDocXmlWriterTest, GivesTheBytesOfQtsWriterInPiecesOfAnySize)
{
    const std::unique_ptr<KLDocXmlElement> root = sample();
    const QByteArray expected = withQt(*root);
    EXPECT_EQ(KLDocXml::serialized(*root), expected);
    for (const qsizetype piece : { 1, 3, 64, 4096, 1 << 20 }) {
        SCOPED_TRACE(piece);
        KLDocXmlWriter writer(*root);
        EXPECT_EQ(inPieces(writer, piece), expected);
        // At the end it gives nothing more, and after a rewind all again.
        char byte = 0;
        EXPECT_EQ(writer.read(&byte, 1), 0);
        writer.rewind();
        EXPECT_EQ(inPieces(writer, piece), expected);
    }
    // Pushed to a drain a piece at a time, after bytes already there; the
    // drain may keep the room of the array or not.
    for (const qsizetype piece : { 1, 64, 4096 }) {
        for (const bool keepRoom : { true, false }) {
            SCOPED_TRACE(testing::Message() << piece << (keepRoom ? " room kept" : " room dropped"));
            QByteArray drained;
            qsizetype largest = 0;
            QByteArray out("before:");
            const KLDocXml::Drain drain = [&](QByteArray &bytes) {
                largest = std::max(largest, bytes.size());
                drained += bytes;
                if (keepRoom)
                    bytes.resize(0);
                else
                    bytes = QByteArray();
                return true;
            };
            ASSERT_TRUE(KLDocXml::write(*root, out, piece, drain));
            EXPECT_EQ(drained + out, "before:" + expected);
            // What stays is less than a piece, and the line end.
            EXPECT_LE(out.size(), piece);
            EXPECT_EQ(largest > 0, expected.size() >= piece);
        }
    }
    // A drain that stops the writing stops it at once.
    int calls = 0;
    QByteArray out;
    EXPECT_FALSE(
        KLDocXml::write(*root, out, 16, [&calls](QByteArray &) { return ++calls > 1 ? false : true; }));
    EXPECT_EQ(calls, 2);
    // A lone element without children.
    const KLDocXmlElement empty("w:ftr");
    KLDocXmlWriter writer(empty);
    EXPECT_EQ(inPieces(writer, 5), withQt(empty));
}
